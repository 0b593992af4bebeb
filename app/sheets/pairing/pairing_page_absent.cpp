/*
 * Marks players absent from the current round on and takes such marks back. The page keeps no
 * state of its own about absences: the left list shows the present players, the right one the
 * absent ones, and both are read anew for g_CurrentRound when the page is activated and after each
 * change. OnAbsent takes the players from the left list and the rounds from the mode buttons and
 * the text box; OnRemove takes its players from the right list.
 */
#include "app/sheets/pairing/pairing_page_absent.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/core/pairing_sheet/pairing_sheet_columns.h"
#include "app/core/pairing_sheet/round_absences.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/pairing/pairing_player_list.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"
#include "tournament/tournament.h"

CAbsentPlayersPage::CAbsentPlayersPage(CVexilDoc& document, QWidget* parent) : CSheetPage(parent), m_Document(document)
{
    SetPageHelpTopic(*this, "absent_players.html");
    auto* modes = new QGroupBox(this);
    auto* modesLayout = new QVBoxLayout(modes);
    const char* const texts[] = {"Current round only", "All remaining rounds", "Rounds:"};
    const char* const names[] = {"ctl_1150", "ctl_1052", "ctl_1054"};
    // The button's index is cast to and from AbsentMode, so the order of texts and names must
    // follow the values of that enum.
    for (int k = 0; k < 3; ++k) {
        m_Modes[k] = new QRadioButton(QString::fromLatin1(texts[k]), modes);
        m_Modes[k]->setObjectName(QString::fromLatin1(names[k]));
        modesLayout->addWidget(m_Modes[k]);
    }
    m_Modes[static_cast<int>(AbsentMode::RemainingRounds)]->setChecked(true);
    m_Rounds = new QLineEdit(modes);
    m_Rounds->setObjectName(QStringLiteral("ctl_1151"));
    // Entering rounds chooses the matching mode, so the text is not ignored because another button
    // was still checked. Buttons with the same parent exclude each other, which unchecks the old
    // one.
    connect(m_Rounds, &QLineEdit::textChanged, this,
            [this] { m_Modes[static_cast<int>(AbsentMode::Rounds)]->setChecked(true); });
    modesLayout->addWidget(m_Rounds);
    auto* hint = new QLabel(
        QStringLiteral("Enter round numbers and/or round ranges separated by commas. For example, 1,3,5-12"), modes);
    hint->setWordWrap(true);
    modesLayout->addWidget(hint);

    m_Present = new CPairingPlayerList(g_AbsentPlayerColumns, true, this);
    m_Present->setObjectName(QStringLiteral("ctl_1018"));
    m_Absent = new CPairingPlayerList(g_AbsentListColumns, true, this);
    m_Absent->setObjectName(QStringLiteral("ctl_1045"));
    auto* absent = new QPushButton(QStringLiteral("&Absent Player"), this);
    absent->setObjectName(QStringLiteral("ctl_1055"));
    // In a dialog, push buttons are auto-default, and Enter in the rounds box could then press
    // this one and mark players by accident.
    absent->setAutoDefault(false);
    auto* remove = new QPushButton(QStringLiteral("&Remove"), this);
    remove->setObjectName(QStringLiteral("ctl_1057"));
    remove->setAutoDefault(false);
    connect(absent, &QPushButton::clicked, this, &CAbsentPlayersPage::OnAbsent);
    connect(remove, &QPushButton::clicked, this, &CAbsentPlayersPage::OnRemove);

    auto* right = new QVBoxLayout;
    right->addWidget(modes);
    right->addWidget(absent, 0, Qt::AlignRight);
    right->addWidget(new QLabel(QStringLiteral("Registered absent players:"), this));
    right->addWidget(m_Absent, 1);
    right->addWidget(remove, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_Present, 3);
    layout->addLayout(right, 2);
    FollowLayoutTabOrder(*this);
}

// The lists are filled here and not in the constructor, so each visit shows the current round and
// any changes made elsewhere.
void CAbsentPlayersPage::OnSetActive()
{
    FillLists();
}

void CAbsentPlayersPage::FillLists()
{
    m_Present->Fill(PresentPlayers(g_CurrentRound), true);
    m_Absent->Fill(AbsentPlayers(g_CurrentRound), false);
}

void CAbsentPlayersPage::OnAbsent()
{
    const std::vector<CPlayer*> players = m_Present->SelectedPlayers();
    // Nothing selected means nothing to do, and the document must not be flagged as modified.
    if (players.empty())
        return;
    const int r = g_CurrentRound;
    // This value stands only if no button is checked; otherwise the loop replaces it with the
    // checked one.
    AbsentMode mode = AbsentMode::RemainingRounds;
    for (int k = 0; k < 3; ++k)
        if (m_Modes[k]->isChecked())
            mode = static_cast<AbsentMode>(k);
    std::vector<sAbsenceNotice> notices;
    std::optional<std::vector<bool>> rounds;
    if (mode == AbsentMode::Rounds) {
        // The text is read once, before any player is touched. If it gives no rounds, the method
        // ends with all players and the modified flag unchanged.
        rounds = AbsentRoundsFromText(FromQString(m_Rounds->text()), r, notices);
        if (!rounds)
            return;
    }
    // Only the Rounds mode has a rounds vector; the other modes pass an empty one.
    for (CPlayer* const player : players)
        MarkAbsent(*player, r, mode, rounds.value_or(std::vector<bool>{}), notices);
    for (const sAbsenceNotice& notice : notices)
        m_Document.Ui().Message(notice.text, platform::MessageIcon::Warning,
                                notice.question ? platform::MessageButtons::OkCancel : platform::MessageButtons::Ok);
    m_Document.SetModifiedFlag();
    // Both lists are rebuilt, as a player may have moved from one to the other.
    FillLists();
}

void CAbsentPlayersPage::OnRemove()
{
    const std::vector<CPlayer*> players = m_Absent->SelectedPlayers();
    if (players.empty())
        return;
    // The pointers were copied out of the list first, so the loop does not depend on the list's
    // rows, which are rebuilt only afterwards.
    for (CPlayer* const player : players)
        RemoveAbsence(*player, g_CurrentRound);
    m_Document.SetModifiedFlag();
    FillLists();
}
