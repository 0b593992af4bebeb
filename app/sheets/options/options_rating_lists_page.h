#pragma once
// The page "Rating Lists": the registered lists with their type and file; Add tries the
// file before it registers it, Delete asks, Modify changes the entry.
#include <QWidget>

#include "app/core/session.h"

class IUi;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class COptionsRatingListsPage : public QWidget {
    Q_OBJECT
public:
    COptionsRatingListsPage(CVexilSession& session, IUi& ui, QWidget* parent);

private:
    void SelectionChanged();
    int SelectedRow() const;
    void Add();
    void Delete();
    void Modify();
    void ShowEntry(QTreeWidgetItem& item, const sRatinglistInfo& info) const;

    CVexilSession& m_Session;
    IUi& m_Ui;
    QTreeWidget* m_List = nullptr;
    QPushButton* m_Delete = nullptr;
    QPushButton* m_Modify = nullptr;
};
