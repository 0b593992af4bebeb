/*
 * Lets the user pick a white and a black player, by clicking in a list or typing pairing numbers,
 * and pairs them after a prompt if there are warnings. Both ways of picking write to the same
 * m_Choice, and the list marks and the Force button follow from it. FillLists reloads the
 * candidates and the registered pairs, and it runs on activation and after a pair was forced or
 * removed. Swapping colours rewrites the affected rows in place instead.
 */
#include "app/sheets/pairing/pairing_page_force.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/core/commands/command_ids.h"
#include "app/core/pairing_sheet/pairing_sheet_columns.h"
#include "app/core/pairing_sheet/round_force_pairing.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/pairing/pairing_player_list.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"
#include "tournament/tournament.h"

CForcePairingPage::CForcePairingPage(CVexilDoc& document, QWidget* parent) : CSheetPage(parent), m_Document(document)
{
    SetPageHelpTopic(*this, "force_pairing2.html");
    m_Players = new CPairingPlayerList(g_PairingPlayerColumns, false, this);
    m_Players->setObjectName(QStringLiteral("ctl_1124"));
    connect(m_Players, &CPairingPlayerList::RowClicked, this, &CForcePairingPage::OnPlayerClicked);

    auto* group = new QGroupBox(QStringLiteral("Force Pairing"), this);
    auto* hint = new QLabel(QStringLiteral("Select two players and press the button to force a pairing.  Or enter the "
                                           "pairing numbers of the two players in the boxes below."),
                            group);
    hint->setWordWrap(true);
    m_White = new QLineEdit(group);
    m_White->setObjectName(QStringLiteral("ctl_1105"));
    m_Black = new QLineEdit(group);
    m_Black->setObjectName(QStringLiteral("ctl_1106"));
    m_Force = new QPushButton(QStringLiteral("&Force Pairing"), group);
    m_Force->setObjectName(QStringLiteral("ctl_1049"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter may then press one of
    // them. With this off, Enter in a number box does not force a pairing.
    m_Force->setAutoDefault(false);
    // textEdited reports typing by the user but not setText, so ShowChoice can write to the boxes
    // without running the edit handlers again.
    connect(m_White, &QLineEdit::textEdited, this, &CForcePairingPage::OnWhiteEdited);
    connect(m_Black, &QLineEdit::textEdited, this, &CForcePairingPage::OnBlackEdited);
    connect(m_Force, &QPushButton::clicked, this, &CForcePairingPage::OnForce);
    auto* groupLayout = new QGridLayout(group);
    groupLayout->addWidget(hint, 0, 0, 1, 3);
    groupLayout->addWidget(new QLabel(QStringLiteral("White:"), group), 1, 0);
    groupLayout->addWidget(m_White, 1, 1);
    groupLayout->addWidget(new QLabel(QStringLiteral("Black:"), group), 2, 0);
    groupLayout->addWidget(m_Black, 2, 1);
    groupLayout->addWidget(m_Force, 1, 2, 2, 1);

    m_Remarks = new QPlainTextEdit(this);
    m_Remarks->setObjectName(QStringLiteral("ctl_1107"));
    m_Remarks->setReadOnly(true);
    m_Remarks->setStyleSheet(QStringLiteral("color: red"));
    m_Remarks->setMaximumHeight(70);

    m_Registered = new QTreeWidget(this);
    m_Registered->setObjectName(QStringLiteral("ctl_1045"));
    m_Registered->setRootIsDecorated(false);
    m_Registered->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_Registered->setHeaderLabels({"Table", "Nrs", "White", "Black", "Status"});
    auto* remove = new QPushButton(QStringLiteral("&Remove"), this);
    remove->setObjectName(QStringLiteral("ctl_1057"));
    remove->setAutoDefault(false);
    auto* swap = new QPushButton(QStringLiteral("&Swap Colors"), this);
    swap->setObjectName(QStringLiteral("ctl_1056"));
    swap->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &CForcePairingPage::OnRemove);
    connect(swap, &QPushButton::clicked, this, &CForcePairingPage::OnSwap);

    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addWidget(new QLabel(QStringLiteral("Remarks:"), this));
    right->addWidget(m_Remarks);
    right->addWidget(new QLabel(QStringLiteral("Registered Pairings:"), this));
    right->addWidget(m_Registered, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(remove);
    buttons->addWidget(swap);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_Players, 1);
    layout->addLayout(right, 1);

    // At this point the lists are still empty; OnSetActive fills them.
    m_Document.UpdateAllViews(HINT_ROUND_CHOSEN);
    // Comes last, when all widgets and layouts that decide the tab order are in place.
    FollowLayoutTabOrder(*this);
}

// The pairings may have changed while another page was in front, so everything is reloaded on each
// activation.
void CForcePairingPage::OnSetActive()
{
    FillLists();
    m_Force->setEnabled(m_Choice.IsComplete());
}

// The order of steps matters: the candidates are loaded first, the choice is checked against them,
// the list is filled, and only then does ShowChoice mark the rows. If the first player has dropped
// out and the second has not, the white box empties, the second player stays chosen and the Force
// button goes off.
void CForcePairingPage::FillLists()
{
    m_Candidates = ForcePairingCandidates(g_CurrentRound);
    // A chosen player that another page paired or gave a bye is no longer a candidate.
    const auto keepListed = [this](CPlayer*& chosen) {
        // The parameter is a reference to the pointer, so clearing it clears the field in m_Choice
        // itself. A choice that was null before stays null.
        if (std::find(m_Candidates.begin(), m_Candidates.end(), chosen) == m_Candidates.end())
            chosen = nullptr;
    };
    keepListed(m_Choice.first);
    keepListed(m_Choice.second);
    // False keeps the order in which the candidates were delivered instead of applying the list's
    // sort state.
    m_Players->Fill(m_Candidates, false);
    ShowChoice();
    FillRegistered();
}

// Builds m_RowWhites in step with the rows of m_Registered: entry i is the white player of row i,
// or null. OnSwap and OnRemove find their players by row number, so a row added to one and not to
// the other would make them act on the wrong pair.
void CForcePairingPage::FillRegistered()
{
    const CTournament& tournament = m_Document.Tournament();
    m_RowWhites.clear();
    std::vector<std::vector<std::string>> rows;
    for (const sPairRow& row : RegisteredPairRows(tournament, g_CurrentRound)) {
        const sPairRowTexts texts = PairRowTexts(tournament, row, true);
        rows.push_back({texts.table, texts.numbers, texts.white, texts.black, texts.status});
        m_RowWhites.push_back(row.white);
    }
    FillTextRows(*m_Registered, rows);
    WidenToShowColumns(*m_Registered);
}

void CForcePairingPage::ShowChoice()
{
    // The list's own selection highlight would cover the white and black marks, so it is removed
    // first.
    m_Players->clearSelection();
    m_Players->SetMarks(m_Choice.first, m_Choice.second, CPairingPlayerList::MarkStyle::WhiteAndBlack);
    m_Force->setEnabled(m_Choice.IsComplete());
    const auto showNumber = [](QLineEdit& box, const CPlayer* player) {
        // Pairing numbers are stored from zero and shown from one: a stored 11 appears as 12.
        // Without a player the box is emptied.
        const QString number = player != nullptr ? QString::number(player->GetPairingNumber() + 1) : QString();
        // setText moves the cursor to the end, so a box that already shows the right number is
        // left alone.
        if (box.text() != number)
            box.setText(number);
    };
    showNumber(*m_White, m_Choice.first);
    showNumber(*m_Black, m_Choice.second);
}

// The list itself turns the row into a player, so the row need not match an index in m_Candidates.
void CForcePairingPage::OnPlayerClicked(int row)
{
    m_Choice.Pick(m_Players->PlayerAt(row));
    ShowChoice();
}

// Runs on every keystroke, so a number is tried while it grows: typing 12 tries 1 first and then
// 12. ApplyNumberBox updates m_Choice and is also given the text of the black box, to notice the
// same number on both sides. The boxes are not rewritten here, which leaves the user's typing
// undisturbed; for that reason this does not go through ShowChoice.
void CForcePairingPage::OnWhiteEdited(const QString& text)
{
    const NumberBoxOutcome outcome =
        ApplyNumberBox(m_Choice, ChoiceSide::First, FromQString(text), FromQString(m_Black->text()), m_Candidates);
    m_Players->SetMarks(m_Choice.first, m_Choice.second, CPairingPlayerList::MarkStyle::WhiteAndBlack);
    switch (outcome) {
    case NumberBoxOutcome::SameAsOther:
        // Leaves early with the button off, because the last line of the method looks only at
        // m_Choice and not at the outcome.
        m_Force->setEnabled(false);
        m_Remarks->setPlainText(QStringLiteral("Same number as black"));
        return;
    case NumberBoxOutcome::NotFound:
        m_Remarks->setPlainText(QStringLiteral("Wrong white player number"));
        break;
    case NumberBoxOutcome::Chosen:
        m_Players->scrollToItem(m_Players->topLevelItem(m_Players->RowOf(m_Choice.first)));
        m_Remarks->setPlainText(ToQString(ForceRemarks(m_Choice)));
        break;
    default:
        break;
    }
    m_Force->setEnabled(m_Choice.IsComplete());
}

// The counterpart of OnWhiteEdited: it sets the second player and compares with the text of the
// white box.
void CForcePairingPage::OnBlackEdited(const QString& text)
{
    const NumberBoxOutcome outcome =
        ApplyNumberBox(m_Choice, ChoiceSide::Second, FromQString(text), FromQString(m_White->text()), m_Candidates);
    m_Players->SetMarks(m_Choice.first, m_Choice.second, CPairingPlayerList::MarkStyle::WhiteAndBlack);
    switch (outcome) {
    case NumberBoxOutcome::SameAsOther:
        m_Force->setEnabled(false);
        m_Remarks->setPlainText(QStringLiteral("Same number as white"));
        return;
    case NumberBoxOutcome::NotANumber:
        m_Remarks->setPlainText(QStringLiteral("Please enter a pairing number"));
        break;
    case NumberBoxOutcome::NotFound:
        m_Remarks->setPlainText(QStringLiteral("Black pairing number is not available"));
        break;
    case NumberBoxOutcome::Chosen:
        m_Players->scrollToItem(m_Players->topLevelItem(m_Players->RowOf(m_Choice.second)));
        // Choosing a player and emptying the box both work out the remarks anew from the choice;
        // only choosing also scrolls to a row.
        [[fallthrough]];
    case NumberBoxOutcome::Cleared:
        m_Remarks->setPlainText(ToQString(ForceRemarks(m_Choice)));
        break;
    default:
        break;
    }
    m_Force->setEnabled(m_Choice.IsComplete());
}

// Empty warnings mean that the pair is made without a question. Otherwise only OK goes on, and any
// other answer leaves the choice as it was, so that the user can correct it.
void CForcePairingPage::OnForce()
{
    // The two pointers are dereferenced right below, so an incomplete choice has to stop here.
    if (!m_Choice.IsComplete())
        return;
    CPlayer& white = *m_Choice.first;
    CPlayer& black = *m_Choice.second;
    const std::string warnings = ForceWarnings(white, black);
    if (!warnings.empty() &&
        m_Document.Ui().Message("This pairing is invalid\n\n" + warnings + "\nDo you still want to make this pairing?",
                                platform::MessageIcon::Warning, platform::MessageButtons::OkCancel,
                                "Pairing Error") != platform::MessageAnswer::Ok)
        return;
    ForcePair(m_Document.Tournament(), white, black);
    // The boxes and marks still show the old pair after this; they are emptied when FillLists ends
    // in ShowChoice.
    m_Choice.Clear();
    m_Remarks->clear();
    // Puts the cursor where the number of the next white player can be typed at once.
    m_White->setFocus();
    Changed(HINT_FORCED_PAIR);
    FillLists();
}

// Changes the cells of the selected rows without refilling the list, so the selection survives and
// the button can be pressed again for the same rows.
void CForcePairingPage::OnSwap()
{
    const CTournament& tournament = m_Document.Tournament();
    bool swapped = false;
    for (int row = 0; row < m_Registered->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_Registered->topLevelItem(row);
        if (!item->isSelected() || m_RowWhites[row] == nullptr)
            continue;
        // Read before the swap, while this player still has white, and used again for the new row
        // texts.
        const int table = m_RowWhites[row]->GetTable(g_CurrentRound);
        // Null means that there is nothing to show for this row; it keeps its texts and does not
        // count as a change.
        CPlayer* const newWhite = SwapPairColors(*m_RowWhites[row]);
        if (newWhite == nullptr)
            continue;
        // The entry must go on naming the white player of the row, or the next swap or removal
        // would start from the black one.
        m_RowWhites[row] = newWhite;
        const sPairRowTexts texts = PairRowTexts(tournament, {table, newWhite}, false);
        const std::string cells[] = {texts.table, texts.numbers, texts.white, texts.black, texts.status};
        for (int c = 0; c < 5; ++c)
            item->setText(c, ToQString(cells[c]));
        swapped = true;
    }
    if (swapped)
        m_Document.SetModifiedFlag();
}

// Collects the white players of the selected rows, leaving out rows without one. If there is no
// pair among them, the method ends before asking anything.
void CForcePairingPage::OnRemove()
{
    std::vector<CPlayer*> whites;
    for (int row = 0; row < m_Registered->topLevelItemCount(); ++row)
        if (m_Registered->topLevelItem(row)->isSelected() && m_RowWhites[row] != nullptr)
            whites.push_back(m_RowWhites[row]);
    if (!AnyPair(whites, g_CurrentRound))
        return;
    if (m_Document.Ui().Message("Are you sure you want to remove the selected pairing(s)?",
                                platform::MessageIcon::Warning, platform::MessageButtons::YesNo,
                                "Remove Pairing") != platform::MessageAnswer::Yes)
        return;
    const auto last = RemovePairs(whites, g_CurrentRound);
    Changed(HINT_FORCED_PAIR);
    // A pair handed back by RemovePairs becomes the choice again, ready to be forced anew. This
    // has to happen before FillLists, which keeps the two players only if they are candidates and
    // then shows them.
    if (last)
        m_Choice = {last->first, last->second};
    FillLists();
}

// The common ending of forcing and removing; the hint tells the views what kind of change took
// place.
void CForcePairingPage::Changed(int hint)
{
    m_Document.SetModifiedFlag();
    m_Document.UpdateAllViews(hint);
}
