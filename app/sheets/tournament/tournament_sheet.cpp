/*
 * Gathers five tab pages in one dialog and returns the edited values as a single sTournamentInfo.
 * Values starts from the info given at construction and lets two pages write over their own
 * fields. Dates are checked on leaving the first page and on OK pressed there, and a caller's
 * check can still refuse OK. m_ShownPage remembers which page was left, as the tab signal reports
 * just the new one.
 */
#include "app/sheets/tournament/tournament_sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/pairing/pairing_page_absent.h"
#include "app/qt/sheet_page.h"
#include "app/sheets/pairing/pairing_page_forbidden.h"
#include "app/sheets/tournament/tournament_page_info.h"
#include "app/sheets/tournament/tournament_page_options.h"
#include "app/sheets/tournament/tournament_page_ranking.h"

CTournamentSheet::CTournamentSheet(CVexilDoc& document, const sTournamentInfo& info, QWidget* parent)
    : QDialog(parent), m_Document(document), m_Info(info)
{
    setWindowTitle(QStringLiteral("Tournament Info"));
    m_Tabs = new QTabWidget(this);
    ConnectSheetHelp(*this, *m_Tabs, document.Session());
    m_InfoPage = new CTournamentInfoPage(document, info, this);
    m_OptionsPage = new CPairingOptionsPage(document, info, this);
    m_Tabs->addTab(m_InfoPage, QStringLiteral("Tournament"));
    m_Tabs->addTab(m_OptionsPage, QStringLiteral("Pairing Options"));
    m_Tabs->addTab(new CTournamentRankingPage(document, this), QStringLiteral("Ranking Order"));
    auto* forbidden = new CForbiddenPairsPage(document, this);
    m_Tabs->addTab(forbidden, forbidden->Title());
    auto* absent = new CAbsentPlayersPage(document, this);
    m_Tabs->addTab(absent, absent->Title());
    WidenToShowTabs(*m_Tabs);
    // Connected after the tabs are added, so that adding them does not run this handler.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Leaving the Tournament page checks its dates.
        if (m_ShownPage == 0 && index != 0 && !DatesAreValid()) {
            // Comes back into this handler with index 0, where the test above fails and
            // m_ShownPage stays 0.
            m_Tabs->setCurrentIndex(0);
            return;
        }
        m_ShownPage = index;
        // Pages that are not a CSheetPage, such as the first two, are skipped.
        if (auto* page = qobject_cast<CSheetPage*>(m_Tabs->widget(index)))
            page->OnSetActive();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Close"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs, 1);
    layout->addWidget(buttons);
}

sTournamentInfo CTournamentSheet::Values() const
{
    // Fields that neither page edits keep the values passed in.
    sTournamentInfo info = m_Info;
    m_InfoPage->ReadInto(info);
    m_OptionsPage->ReadInto(info);
    return info;
}

bool CTournamentSheet::DatesAreValid()
{
    const std::string fault = CheckTournamentDates(Values());
    if (fault.empty())
        return true;
    m_Document.Ui().Message(fault, platform::MessageIcon::Error);
    m_InfoPage->FocusDates();
    return false;
}

void CTournamentSheet::accept()
{
    // On another page the dates were already checked when the first page was left.
    if (m_ShownPage == 0 && !DatesAreValid())
        return;
    // Without a check set, OK goes through.
    if (m_AcceptCheck && !m_AcceptCheck(Values()))
        return;
    QDialog::accept();
}
