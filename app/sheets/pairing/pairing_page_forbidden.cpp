/*
 * Lets the user choose two players and forbid their pairing, and lists the forbidden pairs for
 * removal. The choice lives in m_Choice and can be made by clicking rows or by typing pairing
 * numbers; the marks in the list, the two boxes and the Forbid button all follow from it. Clicks
 * go through ShowChoice, which redraws everything, while typing updates only the marks and the
 * button. FillLists reloads candidates and pairs and also redraws the choice, so m_Choice must be
 * up to date before it is called.
 */
#include "app/sheets/pairing/pairing_page_forbidden.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/core/commands/command_ids.h"
#include "app/core/pairing_sheet/pairing_sheet_columns.h"
#include "app/core/pairing_sheet/round_forbidden_pairs.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/pairing/pairing_player_list.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"
#include "tournament/tournament.h"

CForbiddenPairsPage::CForbiddenPairsPage(CVexilDoc& document, QWidget* parent)
    : CSheetPage(parent), m_Document(document), m_Columns{g_ForbidPlayerColumns.columns}
{
    SetPageHelpTopic(*this, "forbidden_pairings.html");
    m_Players = new CPairingPlayerList(m_Columns, true, this);
    m_Players->setObjectName(QStringLiteral("ctl_1018"));
    connect(m_Players, &CPairingPlayerList::RowClicked, this, &CForbiddenPairsPage::OnPlayerClicked);

    auto* group = new QGroupBox(QStringLiteral("Forbid a Pairing"), this);
    auto* hint = new QLabel(QStringLiteral("Select two players and press the button to forbid a pairing. Or enter the "
                                           "pairing numbers of the two player in the boxes below."),
                            group);
    hint->setWordWrap(true);
    m_First = new QLineEdit(group);
    m_First->setObjectName(QStringLiteral("ctl_1105"));
    m_Second = new QLineEdit(group);
    m_Second->setObjectName(QStringLiteral("ctl_1106"));
    m_Forbid = new QPushButton(QStringLiteral("&Forbid Pairing"), group);
    m_Forbid->setObjectName(QStringLiteral("ctl_1050"));
    m_Forbid->setAutoDefault(false);
    // textEdited reports only what the user types. With textChanged, the numbers that ShowChoice
    // writes into the boxes would come back here as input.
    connect(m_First, &QLineEdit::textEdited, this, [this] { OnNumberEdited(ChoiceSide::First); });
    connect(m_Second, &QLineEdit::textEdited, this, [this] { OnNumberEdited(ChoiceSide::Second); });
    connect(m_Forbid, &QPushButton::clicked, this, &CForbiddenPairsPage::OnForbid);
    auto* groupLayout = new QGridLayout(group);
    groupLayout->addWidget(hint, 0, 0, 1, 3);
    groupLayout->addWidget(m_First, 1, 0);
    groupLayout->addWidget(m_Second, 1, 1);
    groupLayout->addWidget(m_Forbid, 1, 2);

    m_Pairs = new QTreeWidget(this);
    m_Pairs->setObjectName(QStringLiteral("ctl_1115"));
    m_Pairs->setRootIsDecorated(false);
    // Lets several pairs be selected and removed in one step.
    m_Pairs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_Pairs->setHeaderLabels({"Nrs", "Name", "Opponent"});
    auto* remove = new QPushButton(QStringLiteral("&Remove"), this);
    remove->setObjectName(QStringLiteral("ctl_1057"));
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &CForbiddenPairsPage::OnRemove);

    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addWidget(new QLabel(QStringLiteral("Registered forbidden pairings:"), this));
    right->addWidget(m_Pairs, 1);
    right->addWidget(remove, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_Players, 1);
    layout->addLayout(right, 1);
    FollowLayoutTabOrder(*this);
}

void CForbiddenPairsPage::OnSetActive()
{
    FillLists();
}

void CForbiddenPairsPage::FillLists()
{
    // The candidates are kept as a member because OnNumberEdited looks typed numbers up in them.
    // They are renewed together with the list, so both know the same players.
    m_Candidates = ForbiddenPairCandidates(g_CurrentRound);
    m_Players->Fill(m_Candidates, true);
    ShowChoice();
    const CTournament& tournament = m_Document.Tournament();
    std::vector<std::vector<std::string>> rows;
    // The clamp bounds the global count by the size limit: a negative count gives no rows, and one
    // above MAX_FORBIDDEN_PAIRS stops there.
    for (int k = 0; k < std::clamp<int>(g_ForbiddenPairCount, 0, MAX_FORBIDDEN_PAIRS); ++k) {
        const sForbiddenPairTexts texts = ForbiddenPairTexts(tournament, k);
        rows.push_back({texts.numbers, texts.name, texts.opponent});
    }
    FillTextRows(*m_Pairs, rows);
    WidenToShowColumns(*m_Pairs);
}

void CForbiddenPairsPage::ShowChoice()
{
    // The chosen players are shown by marks in selection style, so the list's real selection is
    // cleared to avoid highlighting a row that is not part of the choice.
    m_Players->clearSelection();
    m_Players->SetMarks(m_Choice.first, m_Choice.second, CPairingPlayerList::MarkStyle::Selection);
    m_Forbid->setEnabled(m_Choice.IsComplete());
    const auto showNumber = [](QLineEdit& box, const CPlayer* player) {
        // Pairing numbers count from 0 inside and from 1 on screen, so a player with number 11
        // appears as 12. A side without a player gets an empty box.
        const QString number = player != nullptr ? QString::number(player->GetPairingNumber() + 1) : QString();
        // Setting the same text again would still move the cursor to the end and drop the undo
        // history, so an unchanged box is left alone.
        if (box.text() != number)
            box.setText(number);
    };
    showNumber(*m_First, m_Choice.first);
    showNumber(*m_Second, m_Choice.second);
}

void CForbiddenPairsPage::OnPlayerClicked(int row)
{
    m_Choice.Pick(m_Players->PlayerAt(row));
    ShowChoice();
}

// Does not call ShowChoice, as that would rewrite the boxes during typing: a number that matches
// no candidate would vanish at once. Only the marks and the button are brought up to date.
void CForbiddenPairsPage::OnNumberEdited(ChoiceSide side)
{
    QLineEdit& box = side == ChoiceSide::First ? *m_First : *m_Second;
    const QLineEdit& other = side == ChoiceSide::First ? *m_Second : *m_First;
    const NumberBoxOutcome outcome =
        ApplyNumberBox(m_Choice, side, FromQString(box.text()), FromQString(other.text()), m_Candidates);
    m_Players->SetMarks(m_Choice.first, m_Choice.second, CPairingPlayerList::MarkStyle::Selection);
    // A number equal to that in the other box keeps the button off even if the choice still counts
    // as complete.
    m_Forbid->setEnabled(outcome != NumberBoxOutcome::SameAsOther && m_Choice.IsComplete());
}

void CForbiddenPairsPage::OnForbid()
{
    // Both pointers are dereferenced below, so an incomplete choice must stop here.
    if (!m_Choice.IsComplete())
        return;
    // The document counts as modified only if the call reports success; the choice is cleared
    // either way.
    if (ForbidPair(m_Document.Tournament(), *m_Choice.first, *m_Choice.second))
        m_Document.SetModifiedFlag();
    // Must come before FillLists, which draws the choice again and would otherwise bring back the
    // old marks and numbers.
    m_Choice.Clear();
    m_Document.UpdateAllViews(HINT_ROUND_CHOSEN);
    FillLists();
}

void CForbiddenPairsPage::OnRemove()
{
    std::vector<int> indices;
    // The index of a pair is read from the item's user data, not taken from the row. All indices
    // are gathered first and removed in one call, so none is used after an earlier removal could
    // have shifted the pairs.
    for (int row = 0; row < m_Pairs->topLevelItemCount(); ++row)
        if (m_Pairs->topLevelItem(row)->isSelected())
            indices.push_back(m_Pairs->topLevelItem(row)->data(0, Qt::UserRole).toInt());
    if (indices.empty())
        return;
    RemoveForbiddenPairs(m_Document.Tournament(), indices);
    m_Document.SetModifiedFlag();
    FillLists();
    m_Document.UpdateAllViews(HINT_ROUND_CHOSEN);
}
