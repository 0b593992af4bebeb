#pragma once
// The pages "Default File Locations" and "Excel Templates": one row per folder or
// template with its current value; Modify and Default change the row's edited value.
#include <QWidget>

#include "app/core/options_edit.h"

class IUi;
class QPushButton;
class QTreeWidget;

class COptionsListPage : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Folders, Templates };
    COptionsListPage(Kind kind, CVexilSession& session, IUi& ui, sOptionsEdits& edits, QWidget* parent);

private:
    void SelectionChanged();
    int ChosenRow() const;
    void Modify();
    void Default();
    void SetEdited(int row, const std::string& value);

    Kind m_Kind;
    CVexilSession& m_Session;
    IUi& m_Ui;
    sOptionsEdits& m_Edits;
    QTreeWidget* m_List = nullptr;
    QPushButton* m_Modify = nullptr;
    QPushButton* m_Default = nullptr;
};
