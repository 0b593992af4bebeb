/*
 * Gives players a win, loss or draw as a bye result for the current round, and removes such
 * results. The left list offers the candidates and the right one shows the registered byes; both
 * are rebuilt from the round's data on activation and after each change. The three result buttons
 * share OnGive and differ only in the result they pass, while OnRemove works on the selection in
 * the right list.
 */
#include "app/sheets/pairing/pairing_page_byes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/commands/command_ids.h"
#include "app/core/pairing_sheet/pairing_sheet_columns.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/pairing/pairing_player_list.h"
#include "app/qt/tab_order.h"
#include "tournament/tournament.h"

CByeResultsPage::CByeResultsPage(CVexilDoc& document, QWidget* parent) : CSheetPage(parent), m_Document(document)
{
    SetPageHelpTopic(*this, "default_results2.html");
    m_Players = new CPairingPlayerList(g_ByePlayerColumns, true, this);
    m_Players->setObjectName(QStringLiteral("ctl_1124"));
    m_Byes = new CPairingPlayerList(g_ByeResultColumns, true, this);
    m_Byes->setObjectName(QStringLiteral("ctl_1045"));

    auto* group = new QGroupBox(QStringLiteral("Bye Result"), this);
    auto* hint = new QLabel(QStringLiteral("Select a player and press the required result to apply a bye result."), group);
    hint->setWordWrap(true);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(hint);
    const struct {
        const char* text;
        const char* name;
        ByeResult result;
    } buttons[] = {{"&Win", "ctl_1046", ByeResult::Win}, {"&Loss", "ctl_1047", ByeResult::Loss},
                   {"&Draw", "ctl_1048", ByeResult::Draw}};
    for (const auto& entry : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.text), group);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setAutoDefault(false);
        // The handler runs long after this loop and the local table are gone, so it captures its
        // own copy of the result and not a reference to the table entry.
        const ByeResult result = entry.result;
        connect(button, &QPushButton::clicked, this, [this, result] { OnGive(result); });
        groupLayout->addWidget(button);
    }
    groupLayout->addStretch(1);
    auto* remove = new QPushButton(QStringLiteral("&Remove"), this);
    remove->setObjectName(QStringLiteral("ctl_1057"));
    // Keeps Enter in a dialog from pressing the button unasked.
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &CByeResultsPage::OnRemove);

    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addWidget(new QLabel(QStringLiteral("Registered bye results:"), this));
    right->addWidget(m_Byes, 1);
    right->addWidget(remove, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_Players, 3);
    layout->addLayout(right, 2);
    FollowLayoutTabOrder(*this);
}

// Refilling on each activation picks up a changed round or changes made on other pages.
void CByeResultsPage::OnSetActive()
{
    FillLists();
}

void CByeResultsPage::FillLists()
{
    const int r = g_CurrentRound;
    m_Players->Fill(ByeCandidates(r), true);
    m_Byes->Fill(RegisteredByes(r), false);
}

void CByeResultsPage::OnGive(ByeResult result)
{
    // The row numbers are needed after the refill, when the selection is gone. With rows 2, 3 and
    // 5 chosen, 5 - 3 + 1 = 3 is selected at the end: old row 6 moves up by three once those
    // players have left the list. This relies on ascending rows and on every player given a bye
    // leaving the candidates.
    const std::vector<int> rows = m_Players->SelectedRows();
    if (rows.empty())
        return;
    // The message informs only; the byes are given afterwards in any case. It appears once per
    // click, however many players are selected.
    if (result == ByeResult::Win && m_Document.Tournament().m_StrictFide)
        m_Document.Ui().Message("Full score byes are deprecated by FIDE. Use them with extreme care.");
    for (CPlayer* const player : m_Players->SelectedPlayers())
        GiveBye(*player, g_CurrentRound, result);
    m_Document.SetModifiedFlag();
    FillLists();
    // The player after the last one given a bye, so that byes can be given down the list.
    m_Players->SelectRow(rows.back() - static_cast<int>(rows.size()) + 1);
}

void CByeResultsPage::OnRemove()
{
    const std::vector<CPlayer*> players = m_Byes->SelectedPlayers();
    // Returns before the flag and the view update, so a click without a selection has no effect.
    if (players.empty())
        return;
    for (CPlayer* const player : players)
        RemoveBye(*player, g_CurrentRound);
    m_Document.SetModifiedFlag();
    // The other views are told only after all byes are removed, so that they do not draw a
    // half-finished state.
    m_Document.UpdateAllViews(HINT_ROUND_CHOSEN);
    FillLists();
}
