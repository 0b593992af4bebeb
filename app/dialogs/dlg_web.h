#pragma once
// "Website Generation": the site folder, style sheet, caption language, start page and
// the parts of the published site.
#include <QDialog>

#include "app/core/web_dialog_values.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class CDlgWeb : public QDialog {
    Q_OBJECT
public:
    CDlgWeb(const sWebDialogValues& values, QWidget* parent);

    sWebDialogValues Values() const;

    void accept() override;

private:
    void BrowseFolder();
    void BrowseStyleSheet();
    // Pairing and Ranking free the cross-table box; the cross table as start page keeps it checked.
    void StartPageChosen(int page);
    QCheckBox* AddCheck(QWidget* parent, const QString& text, int id, int value);

    sWebDialogValues m_Values;
    QLineEdit* m_Folder = nullptr;
    QLineEdit* m_StyleSheet = nullptr;
    QListWidget* m_Languages = nullptr;
    QRadioButton* m_StartPages[3] = {};
    QCheckBox* m_Federation = nullptr;
    QCheckBox* m_Flags = nullptr;
    QCheckBox* m_Females = nullptr;
    QCheckBox* m_CrossTable = nullptr;
    QLineEdit* m_CrossTableSize = nullptr;
    QCheckBox* m_Pgn = nullptr;
    QCheckBox* m_PlayerFlags = nullptr;
    QCheckBox* m_Absent = nullptr;
    QCheckBox* m_LinkId = nullptr;
    QCheckBox* m_Floats = nullptr;
    QCheckBox* m_Pictures = nullptr;
};
