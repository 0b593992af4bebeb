/*
 * Puts the option pages into tabs and applies their edits on OK. Both list pages write into the
 * same m_Edits, which accept hands to ApplyOptionsEdits before the dialog closes; on Cancel it is
 * not applied. The rating lists page is given no edits object, as it works on the session
 * directly.
 */
#include "app/sheets/options/options_sheet.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/qt/named_controls.h"
#include "app/sheets/options/options_list_page.h"
#include "app/sheets/options/options_rating_lists_page.h"

COptionsSheet::COptionsSheet(CVexilSession& session, IUi& ui, ISettingsStore& store, QWidget* parent)
    : QDialog(parent), m_Session(session), m_Store(store)
{
    setObjectName("sheet_options");
    setWindowTitle("Options");
    auto* layout = new QVBoxLayout(this);
    m_Tabs = new QTabWidget(this);
    m_Tabs->addTab(new COptionsListPage(COptionsListPage::Kind::Folders, session, ui, m_Edits, m_Tabs),
                   "Default File Locations");
    m_Tabs->addTab(new COptionsListPage(COptionsListPage::Kind::Templates, session, ui, m_Edits, m_Tabs),
                   "Excel Templates");
    m_Tabs->addTab(new COptionsRatingListsPage(session, ui, m_Tabs), "Rating Lists");
    layout->addWidget(m_Tabs);
    layout->addWidget(NewOkCancelButtons(*this));
}

void COptionsSheet::accept()
{
    ApplyOptionsEdits(m_Session, m_Store, m_Edits);
    QDialog::accept();
}
