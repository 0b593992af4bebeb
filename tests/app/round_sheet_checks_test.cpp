// The checks and pages of the round sheets in the real windows: the Ranking Order page,
// the round date's range, the refusals of Edit Pairings and the round robin's tables.
#include "round_windows_fixture.h"

#include <algorithm>
#include <vector>

#include "app/core/rounds/round_road.h"

namespace {

using platform::MessageAnswer;

// Copies the global ranking order up to its first zero, which ends the list: 3, 5, 0 gives 3, 5. A
// completely filled array has no zero and ends at its size.
std::vector<int> RankingOrderNow()
{
    std::vector<int> codes;
    for (int k = 0; k < RANKING_ORDER_SIZE && g_RankingOrder[k] != 0; ++k)
        codes.push_back(g_RankingOrder[k]);
    return codes;
}

// Reads the code each item carries as user data, in row order, so that a list on the page can be
// compared directly with RankingOrderNow.
std::vector<int> ListCodes(const QListWidget& list)
{
    std::vector<int> codes;
    for (int row = 0; row < list.count(); ++row)
        codes.push_back(list.item(row)->data(Qt::UserRole).toInt());
    return codes;
}

// A click on the row, with the focus moving to the list as it does for the arbiter.
void Select(QListWidget& list, int row)
{
    list.setFocus();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

// Several clicks on one row in quick succession would make a double click.
void SelectOnly(QTreeWidget& list, int row)
{
    // Cleared first so that no row chosen earlier is still selected when a button acts on the
    // selection.
    list.clearSelection();
    list.setCurrentItem(list.topLevelItem(row));
}

// Adds the steps the tests repeat on an open Edit Pairings sheet: taking a pair back, giving a bye
// and trying to close.
class RoundSheetChecks : public RoundWindowsTest {
protected:
    // The pair at a table row of the Force Pairing page, taken back with Yes.
    void RemovePairAt(QWidget& forcePage, int row)
    {
        SelectOnly(Child<QTreeWidget>(forcePage, "ctl_1045"), row);
        // Registered before the click, because the question is asked while the click is being
        // handled.
        ui.ExpectMessage("Are you sure you want to remove the selected pairing(s)?", MessageAnswer::Yes);
        QTest::mouseClick(&Child<QPushButton>(forcePage, "ctl_1057"), Qt::LeftButton);
    }

    // Takes row 0 on each call, which relies on a player leaving the candidates once the bye is
    // given. Three calls in a row therefore serve three different players.
    static void GiveFirstCandidateALossBye(CPairingSheet& sheet)
    {
        // The page has to be the current one before its controls can be clicked.
        sheet.Tabs().setCurrentIndex(1);
        QWidget& byes = *sheet.Tabs().widget(1);
        SelectOnly(Child<QTreeWidget>(byes, "ctl_1124"), 0);
        QTest::mouseClick(&Child<QPushButton>(byes, "ctl_1047"), Qt::LeftButton);
    }

    // Edit Pairings has only Close, which checks the round as OK would.
    static void CloseSheet(CPairingSheet& sheet)
    {
        QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Cancel), Qt::LeftButton);
    }
};

TEST_F(RoundSheetChecks, RankingOrderPageWritesEveryChangeAtOnceAndCloseKeepsIt)
{
    const std::vector<int> start = RankingOrderNow();
    // Cleared so that the later checks show the page itself marking the document as modified.
    frame->Document().SetModifiedFlag(false);
    // The expectation is changed step by step inside the sheet and read again after it has closed.
    // Capturing it by reference works because Trigger does not return before the actions have run.
    std::vector<int> expected = start;
    WhenShown<CTournamentSheet>([this, &expected](CTournamentSheet& sheet) {
        sheet.Tabs().setCurrentIndex(2);
        EXPECT_EQ(sheet.Tabs().tabText(2), QStringLiteral("Ranking Order"));
        // Select moves the keyboard focus, which takes effect only in an active window, so the
        // test waits for the activation.
        sheet.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
        auto& optional = Child<QListWidget>(sheet, "ctl_1132");
        auto& order = Child<QListWidget>(sheet, "ctl_1089");
        auto& add = Child<QPushButton>(sheet, "ctl_1021");
        auto& remove = Child<QPushButton>(sheet, "ctl_1133");
        auto& up = Child<QPushButton>(sheet, "ctl_1134");
        auto& down = Child<QPushButton>(sheet, "ctl_1135");
        EXPECT_EQ(ListCodes(order), expected);
        // Every criterion is in exactly one of the two lists, so their counts add up to the same
        // total however many are chosen.
        EXPECT_EQ(static_cast<std::size_t>(optional.count() + order.count()), 12u);

        // Without a selection the buttons do nothing.
        for (QPushButton* button : {&add, &remove, &up, &down})
            QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(RankingOrderNow(), expected);
        EXPECT_FALSE(frame->Document().IsModified());

        for (int k = 0; k < 2; ++k) {
            // Read before the click, because afterwards row 0 holds another criterion. The added
            // one goes to the end of the order.
            const int added = optional.item(0)->data(Qt::UserRole).toInt();
            Select(optional, 0);
            QTest::mouseClick(&add, Qt::LeftButton);
            expected.push_back(added);
            EXPECT_EQ(RankingOrderNow(), expected);
            EXPECT_TRUE(frame->Document().IsModified());
        }

        // Choosing in the ranking list clears the other list's selection.
        Select(optional, 0);
        Select(order, order.count() - 1);
        EXPECT_TRUE(optional.selectedItems().isEmpty());
        QTest::mouseClick(&up, Qt::LeftButton);
        // The same move on the expected codes: the last two change places, so a, b at the end
        // becomes b, a.
        std::iter_swap(expected.end() - 1, expected.end() - 2);
        EXPECT_EQ(RankingOrderNow(), expected);
        // The selection moves along with the item, which is why the clicks on the down button need
        // no new selection.
        EXPECT_EQ(order.currentRow(), order.count() - 2);
        QTest::mouseClick(&down, Qt::LeftButton);
        QTest::mouseClick(&down, Qt::LeftButton);
        // One swap stands for two clicks: the first brings the item back to the end and the second
        // finds nothing below it.
        std::iter_swap(expected.end() - 1, expected.end() - 2);
        EXPECT_EQ(RankingOrderNow(), expected) << "the last item stays last";

        Select(order, 0);
        QTest::mouseClick(&up, Qt::LeftButton);
        EXPECT_EQ(RankingOrderNow(), expected) << "the first item stays first";
        QTest::mouseClick(&remove, Qt::LeftButton);
        // A removed criterion is appended to the optional list. The check comes before the erase,
        // while the front of the expected codes is still the removed one.
        EXPECT_EQ(optional.item(optional.count() - 1)->data(Qt::UserRole).toInt(), expected.front());
        expected.erase(expected.begin());
        EXPECT_EQ(RankingOrderNow(), expected);
        Screenshot(sheet, "ranking_order");
        QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Trigger(ID_TOURNAMENT_INFO);
    // Two codes were added and one removed, so the order must have grown by one; without this
    // check an untouched order could pass the next line.
    EXPECT_NE(expected, start);
    EXPECT_EQ(RankingOrderNow(), expected);
    EXPECT_TRUE(frame->Document().IsModified());
}

TEST_F(RoundSheetChecks, ARoundDateOutsideTheTournamentKeepsTheSheetOpenWithItsPages)
{
    EnterTournamentInfo();
    pairing_road::EnterPlayers();
    ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
    // One complaint for each of the two dates tried below, in the order in which they appear.
    ui.ExpectMessage("Date of round must be between start date (01-03-2026) and end date(05-03-2026).");
    ui.ExpectMessage("Date of round must be between start date (01-03-2026) and end date(05-03-2026).");
    WhenShown<CPairingSheet>([](CPairingSheet& sheet) {
        sheet.Tabs().setCurrentIndex(1);
        QWidget& byes = *sheet.Tabs().widget(1);
        // Row 19 is the twentieth candidate, the player in slot 20 who is checked at the end.
        ClickRow(Child<QTreeWidget>(byes, "ctl_1124"), 19);
        QTest::mouseClick(&Child<QPushButton>(byes, "ctl_1048"), Qt::LeftButton);
        // The day before the start and the day after the end, the nearest dates that have to be
        // refused.
        for (const CDate& outside : {CDate(2026, 2, 28), CDate(2026, 3, 6)}) {
            SetDate(sheet, "ctl_1071", outside);
            QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
            EXPECT_TRUE(sheet.isVisible());
        }
        EXPECT_EQ(g_RoundsPaired, 0);
        // The bye given before the refusals is still listed, so the sheet kept its pages and was
        // not built anew.
        EXPECT_EQ(Child<QTreeWidget>(byes, "ctl_1045").topLevelItemCount(), 1);
        // The end date itself belongs to the allowed range.
        SetDate(sheet, "ctl_1071", CDate(2026, 3, 5));
        QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Trigger(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_RoundsPaired, 1);
    EXPECT_EQ(session.m_Tournament.GetRoundDate(0), CDate(2026, 3, 5));
    EXPECT_EQ(g_Players[20]->GetGameType(0), GAME_BYE);
    // The bye was given with the button that scores it as a draw, and it has survived both
    // refusals and the pairing.
    EXPECT_EQ(g_Players[20]->GetResultCode(0), RESULT_DRAW);
}

TEST_F(RoundSheetChecks, EditPairingsRefusesToCloseOnAnIncompleteRound)
{
    EnterTournamentInfo();
    pairing_road::EnterPlayers();
    MakeRound(0);
    // Updates the commands to the newly paired round before the edit command is triggered.
    frame->RefreshCommandStates();
    // Two pairs taken back leave four players open; three byes leave one, who may take
    // the pairing-allocated bye.
    WhenShown<CPairingSheet>([this](CPairingSheet& sheet) {
        QWidget& force = *sheet.Tabs().widget(0);
        ASSERT_EQ(Child<QTreeWidget>(force, "ctl_1045").topLevelItemCount(), 10);
        RemovePairAt(force, 0);
        RemovePairAt(force, 1);
        // Two pairs of two players each are open now.
        EXPECT_EQ(CountUnpairedPlayers(0), 4);
        ui.ExpectMessage("More than 1 player is not paired. Please return to the Edit Pairings dialog to either pair "
                         "them or assign Bye Results");
        CloseSheet(sheet);
        ASSERT_TRUE(sheet.isVisible());

        // Three of the four open players get a bye, which leaves one and so leads to the question
        // about the pairing-allocated bye.
        for (int k = 0; k < 3; ++k)
            GiveFirstCandidateALossBye(sheet);
        ui.ExpectMessage("One player remains unpaired and receives the pairing-allocated bye. OK to accept this or "
                         "Cancel to return to Edit Pairings.",
                         MessageAnswer::Cancel);
        CloseSheet(sheet);
        ASSERT_TRUE(sheet.isVisible()) << "Cancel on the question returns to the sheet";
        // Merely asking must not assign the bye; it is given only after the answer Ok.
        EXPECT_EQ(CountPairingAllocatedByes(0), 0);
        // The same question again, named by its opening words and answered with Ok this time, so
        // the sheet can close.
        ui.ExpectMessage("One player remains unpaired", MessageAnswer::Ok);
        CloseSheet(sheet);
    });
    Trigger(ID_EDIT_PAIRINGS);
    EXPECT_EQ(CountPairingAllocatedByes(0), 1);
    EXPECT_EQ(CountUnpairedPlayers(0), 0);

    // With the pairing-allocated bye given, one more open player is refused.
    WhenShown<CPairingSheet>([this](CPairingSheet& sheet) {
        // Taking back one pair opens two players. One loss bye leaves a single player, who cannot
        // have the pairing-allocated bye because the first part of the test has already given it.
        RemovePairAt(*sheet.Tabs().widget(0), 2);
        GiveFirstCandidateALossBye(sheet);
        ui.ExpectMessage("There is 1 player still not paired while the pairing-allocated bye is already assigned to "
                         "another player. Please return to the Edit Pairings dialog to either assign a Bye Result or "
                         "make more pairings.");
        CloseSheet(sheet);
        ASSERT_TRUE(sheet.isVisible());
        // The last open player gets a bye too, so the next close meets no complaint and needs no
        // scripted answer.
        GiveFirstCandidateALossBye(sheet);
        CloseSheet(sheet);
    });
    Trigger(ID_EDIT_PAIRINGS);
    EXPECT_EQ(CountUnpairedPlayers(0), 0);
    EXPECT_EQ(CountPairingAllocatedByes(0), 1);
}

TEST_F(RoundSheetChecks, RoundRobinTablesAreRenumberedInManualMode)
{
    WhenShown<CTournamentSheet>([](CTournamentSheet& sheet) {
        SetDate(sheet, "ctl_1261", CDate(2026, 3, 1));
        SetDate(sheet, "ctl_1073", CDate(2026, 3, 5));
        // Six players need five rounds of three games to meet each other once.
        TypeInto(Child<QSpinBox>(sheet, "ctl_1002"), QStringLiteral("6"));
        TypeInto(Child<QSpinBox>(sheet, "ctl_1003"), QStringLiteral("5"));
        sheet.accept();
    });
    Trigger(ID_TOURNAMENT_INFO);
    ASSERT_EQ(g_PlayerCount, 6);
    ui.ExpectMessage("Pairing type = Round Robin", MessageAnswer::Ok);
    Trigger(ID_MAKE_NEW_PAIRING);
    // A single run of the command pairs all the rounds of the round robin.
    ASSERT_EQ(g_RoundsPaired, 5);
    frame->RefreshCommandStates();

    // The white player of each table, by table, before and after.
    const auto whites = [] {
        // A table without a white player keeps -1, which the check after the first call rules out
        // for all three.
        std::vector<int> atTable(3, -1);
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            const CPlayer& player = *g_Players[slot];
            // Tables are numbered from 1 and the vector from 0, so table 3 is stored at index 2.
            const int table = player.GetTable(0) - 1;
            if (player.GetColor(0) == COLOR_WHITE && table >= 0 && table < 3)
                atTable[table] = slot;
        }
        return atTable;
    };
    const std::vector<int> before = whites();
    ASSERT_EQ(std::count(before.begin(), before.end(), -1), 0);
    WhenShown<CPairingSheet>([this](CPairingSheet& sheet) {
        sheet.Tabs().setCurrentIndex(2);
        QWidget& page = *sheet.Tabs().widget(2);
        EXPECT_TRUE(Child<QRadioButton>(page, "ctl_1009").isChecked());
        EXPECT_FALSE(Child<QRadioButton>(page, "ctl_1005").isEnabled());
        auto& rows = Child<QTreeWidget>(page, "ctl_1018");
        ASSERT_EQ(rows.topLevelItemCount(), 3);
        // The first table goes to the third place, then the new last moves up one.
        ClickRow(rows, 0);
        // The rows change from 1, 2, 3 to 2, 3, 1. Column 0 shows the new number and column 1 the
        // old one, so the last row reads 3 and 1. Moving that row up then gives 2, 1, 3.
        TypeInto(Child<QLineEdit>(page, "ctl_1053"), QStringLiteral("3"));
        QTest::mouseClick(&Child<QPushButton>(page, "ctl_1060"), Qt::LeftButton);
        EXPECT_EQ(rows.topLevelItem(2)->text(1), QStringLiteral("1"));
        EXPECT_EQ(rows.topLevelItem(2)->text(0), QStringLiteral("3"));
        ClickRow(rows, 2);
        QTest::mouseClick(&Child<QPushButton>(page, "ctl_1134"), Qt::LeftButton);
        Screenshot(sheet, "round_robin_tables");
        // This button writes the new numbers to the tournament. The Cancel click that follows only
        // closes the sheet and does not take them back.
        QTest::mouseClick(&Child<QPushButton>(page, "ctl_1143"), Qt::LeftButton);
        EXPECT_TRUE(frame->Document().IsModified());
        QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Trigger(ID_EDIT_PAIRINGS);
    // The final row order 2, 1, 3 means that the first two tables have changed places and the
    // third is as before.
    EXPECT_EQ(whites(), (std::vector<int>{before[1], before[0], before[2]}));
    // Both players of every pair share the new table; the other rounds keep theirs.
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        EXPECT_EQ(player.GetTable(0), player.GetOpponent(0)->GetTable(0)) << slot;
    }
}

}  // namespace
