// The actions of the pairing sheet's pages on the round being prepared.
#include <gtest/gtest.h>

#include "app/core/pairing_sheet/pairing_sheet_choice.h"
#include "app/core/pairing_sheet/round_absences.h"
#include "app/core/pairing_sheet/round_byes.h"
#include "app/core/pairing_sheet/round_forbidden_pairs.h"
#include "app/core/pairing_sheet/round_force_pairing.h"
#include "app/core/pairing_sheet/round_forced_pairs.h"
#include "app/core/pairing_sheet/round_table_numbers.h"
#include "support/tournament_fixture.h"

namespace {

// Sets up six players with falling ratings, 2000 down to 1950, one finished round and a second one
// without any pairs. Player(k) counts from zero, while the numbers shown to the user count from
// one, so Player(3) is number 4.
class PairingSheetPagesTest : public TournamentFixture {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i)
            AddPlayer("Player " + std::to_string(i + 1), 2000 - 10 * i);
        g_RoundCount = 5;
        // Round 1 is over: 0-1, 2-3, 4-5, each won by white; round 2 is being prepared.
        for (int w = 0; w < 6; w += 2) {
            // The even player has white and wins. Tables follow from w: 0, 2 and 4 give tables 1,
            // 2 and 3, written to both players because each record holds its own table.
            Play(0, w, w + 1, RESULT_WIN);
            Player(w).SetTable(0, w / 2 + 1);
            Player(w + 1).SetTable(0, w / 2 + 1);
        }
        g_RoundsPaired = 1;
        // Index 1 is round 2, the round on which most of the tests below act.
        g_CurrentRound = 1;
    }
};

// A click on a chosen player empties only his side and leaves the other alone. After a, b, a the
// white side is empty and b still has black, so a click on c makes the pair c and b.
TEST(PlayerChoiceTest, ClicksFillTheFreeSideAndUnchooseAChosenPlayer)
{
    CPlayer a(0, nullptr), b(1, nullptr), c(2, nullptr);
    struct sCase {
        std::vector<CPlayer*> clicks;
        CPlayer* first;
        CPlayer* second;
    };
    const sCase cases[] = {
        {{&a}, &a, nullptr},
        {{&a, &b}, &a, &b},
        {{&a, &a}, nullptr, nullptr},
        {{&a, &b, &b}, &a, nullptr},
        {{&a, &b, &a}, nullptr, &b},
        {{&a, &b, &a, &c}, &c, &b},  // the free white side is filled first
        {{&a, &b, &c}, &c, nullptr},  // both taken: a new white, black unchosen
    };
    for (const sCase& test : cases) {
        sPlayerChoice choice;
        for (CPlayer* const click : test.clicks)
            choice.Pick(click);
        EXPECT_EQ(choice.first, test.first) << test.clicks.size();
        EXPECT_EQ(choice.second, test.second) << test.clicks.size();
    }
}

TEST_F(PairingSheetPagesTest, NumberBoxesChooseListedPlayersOnly)
{
    // Nobody is paired in round 2 yet, so all six players are listed and the numbers 1 to 6 can be
    // found.
    const std::vector<CPlayer*> listed = ForcePairingCandidates(1);
    struct sCase {
        const char* text;
        const char* other;
        NumberBoxOutcome outcome;
        CPlayer* chosen;
    };
    const sCase cases[] = {
        {"3", "", NumberBoxOutcome::Chosen, &Player(2)},
        {" 6 ", "", NumberBoxOutcome::Chosen, &Player(5)},
        {"", "", NumberBoxOutcome::Cleared, nullptr},
        {"x", "", NumberBoxOutcome::NotANumber, nullptr},
        {"3a", "", NumberBoxOutcome::NotANumber, nullptr},
        {"7", "", NumberBoxOutcome::NotFound, nullptr},
        {"0", "", NumberBoxOutcome::NotFound, nullptr},
        {"4", "4", NumberBoxOutcome::SameAsOther, &Player(0)},
    };
    for (const sCase& test : cases) {
        sPlayerChoice choice;
        // Each case starts with a player already chosen, so a null afterwards shows that the box
        // emptied the side. Only the number already used in the other box leaves the old choice
        // standing.
        choice.first = &Player(0);
        EXPECT_EQ(ApplyNumberBox(choice, ChoiceSide::First, test.text, test.other, listed), test.outcome) << test.text;
        EXPECT_EQ(choice.first, test.chosen) << test.text;
    }
    sPlayerChoice choice;
    choice.second = &Player(3);
    // Number 4 is Player(3), who is already on that side, so the answer is Unchanged and not
    // Chosen.
    EXPECT_EQ(ApplyNumberBox(choice, ChoiceSide::Second, "4", "", listed), NumberBoxOutcome::Unchanged);
}

TEST_F(PairingSheetPagesTest, ForcingAPairThatMetBeforeWarnsAndPairsTheFirstAsWhite)
{
    // The two met in round 1. The warning and the remark are separate texts for the same fact and
    // end their lines differently, so one cannot replace the other.
    EXPECT_EQ(ForceWarnings(Player(1), Player(0)), "Rule B1 : players have already played against each other\n");
    sPlayerChoice choice{&Player(1), &Player(0)};
    EXPECT_EQ(ForceRemarks(choice), "Players have already played against each other.\r\n");

    // Player 2 had black in round 1, colour allocation would give him white: he is forced to black.
    ForcePair(tournament, Player(0), Player(3));
    EXPECT_EQ(Player(0).GetColor(1), COLOR_WHITE);
    EXPECT_EQ(Player(3).GetColor(1), COLOR_BLACK);
    EXPECT_EQ(Player(0).GetOpponent(1), &Player(3));
    // No table of round 2 is in use, so the pair gets the first one, and both records must carry
    // it.
    EXPECT_EQ(Player(0).GetTable(1), 1);
    EXPECT_EQ(Player(3).GetTable(1), 1);
    ASSERT_EQ(g_ForcedPairCount, 1);
    // Forced pairs are stored as zero-based numbers, 0 and 3 here, unlike the forbidden pairs
    // further down, which are stored counting from one.
    EXPECT_EQ(g_ForcedPairs[0].white, 0);
    EXPECT_EQ(g_ForcedPairs[0].black, 3);
    EXPECT_EQ(ForcePairingCandidates(1).size(), 4u);
}

TEST_F(PairingSheetPagesTest, FreeTableSearchFreesStaleTables)
{
    Player(4).SetTable(1, 1);  // a stale table without opponent
    ForcePair(tournament, Player(0), Player(3));
    EXPECT_EQ(Player(0).GetTable(1), 1);
    // The search frees table 1 from a player who has no opponent, then gives it to the new pair.
    // Otherwise the stale entry would block the table and the numbering would start at 2.
    EXPECT_EQ(Player(4).GetTable(1), 0);
    ForcePair(tournament, Player(1), Player(2));
    ForcePair(tournament, Player(4), Player(5));
    // The pairs before took tables 1 and 2, so the third pair gets 3, which shows that the numbers
    // run on without a gap.
    EXPECT_EQ(Player(4).GetTable(1), 3);
}

TEST_F(PairingSheetPagesTest, SwapTwiceRestoresColoursAndTheForcedEntry)
{
    ForcePair(tournament, Player(0), Player(3));
    // The swap returns the player who now has white, which lets the caller swap again from the
    // same side. The forced entry turns with the colours: its white goes from 0 to 3 and back to
    // 0.
    CPlayer* const newWhite = SwapPairColors(Player(0));
    ASSERT_EQ(newWhite, &Player(3));
    EXPECT_EQ(g_ForcedPairs[0].white, 3);
    EXPECT_EQ(Player(0).GetColor(1), COLOR_BLACK);
    EXPECT_EQ(SwapPairColors(*newWhite), &Player(0));
    EXPECT_EQ(g_ForcedPairs[0].white, 0);
    EXPECT_EQ(g_ForcedPairs[0].black, 3);
    EXPECT_EQ(Player(0).GetColor(1), COLOR_WHITE);
}

TEST_F(PairingSheetPagesTest, RemovingSeveralPairsUndoesExactlyThoseAndTheirForcedEntries)
{
    ForcePair(tournament, Player(0), Player(3));
    ForcePair(tournament, Player(1), Player(4));
    ForcePair(tournament, Player(2), Player(5));
    // Removed in an order other than the entries', each entry is found by its players.
    const std::vector<CPlayer*> whites{&Player(2), &Player(0)};
    // The result is the pair removed last, white first, and it follows the order of the argument
    // and not that of the forced list.
    const auto last = RemovePairs(whites, 1);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->first, &Player(0));
    EXPECT_EQ(last->second, &Player(3));
    // The entries were 0-3, 1-4 and 2-5. After two removals the list closes up, so 1-4 moves from
    // index 1 to index 0.
    ASSERT_EQ(g_ForcedPairCount, 1);
    EXPECT_EQ(g_ForcedPairs[0].white, 1);
    EXPECT_EQ(g_ForcedPairs[0].black, 4);
    for (const int k : {0, 2, 3, 5}) {
        EXPECT_EQ(Player(k).GetOpponent(1), nullptr) << k;
        EXPECT_EQ(Player(k).GetTable(1), 0) << k;
        EXPECT_TRUE(Player(k).CanBePaired(1)) << k;
    }
    EXPECT_EQ(Player(1).GetOpponent(1), &Player(4));
    // A pair the engine made (not forced) leaves the forced list alone.
    EXPECT_TRUE(RemovePairs(std::vector<CPlayer*>{&Player(5)}, 1) == std::nullopt);
    EXPECT_EQ(g_ForcedPairCount, 1);
}

TEST_F(PairingSheetPagesTest, RegisteredRowsShowAWhiteWithoutOpponentWithAnEmptyBlackSide)
{
    ForcePair(tournament, Player(0), Player(3));
    Player(4).SetTable(1, 2);
    Player(4).SetColor(1, COLOR_WHITE);
    const std::vector<sPairRow> rows = RegisteredPairRows(tournament, 1);
    ASSERT_EQ(rows.size(), 3u);
    const sPairRowTexts paired = PairRowTexts(tournament, rows[0], true);
    // Numbers are shown counting from one, so players 0 and 3 appear as 1 and 4.
    EXPECT_EQ(paired.numbers, "1 - 4");
    EXPECT_EQ(paired.black, "Player 4");
    const sPairRowTexts alone = PairRowTexts(tournament, rows[1], true);
    EXPECT_EQ(alone.white, "Player 5");
    EXPECT_EQ(alone.black, "");
    EXPECT_EQ(alone.status, "");
    // A row may have no white at all, so code that reads the rows must test the pointer first.
    EXPECT_EQ(rows[2].white, nullptr);
}

TEST_F(PairingSheetPagesTest, ByesAreGivenAndTakenBack)
{
    GiveBye(Player(0), 1, ByeResult::Win);
    GiveBye(Player(1), 1, ByeResult::Draw);
    GiveBye(Player(2), 1, ByeResult::Loss);
    // Result codes count half points, so a won bye gives 2 and a drawn one 1.
    EXPECT_EQ(Player(0).GetResultCode(1), 2);
    EXPECT_EQ(Player(1).GetResultCode(1), 1);
    EXPECT_EQ(Player(2).GetFloat(1), FLOAT_NONE);
    EXPECT_EQ(Player(1).GetFloat(1), FLOAT_DOWN);
    EXPECT_EQ(ByeCandidates(1).size(), 3u);
    // A pairing-allocated bye and a forfeit without opponent are registered too.
    Bye(1, 3, GAME_PAB, 2);
    EXPECT_EQ(RegisteredByes(1).size(), 4u);
    RemoveBye(Player(3), 1);
    RemoveBye(Player(0), 1);
    EXPECT_TRUE(Player(3).IsUnpaired(1));
    EXPECT_TRUE(Player(0).IsUnpaired(1));
    // Two players never had a bye and two have theirs taken back, which makes four candidates
    // again.
    EXPECT_EQ(ByeCandidates(1).size(), 4u);
}

TEST_F(PairingSheetPagesTest, AWonByeInATeamTournamentIsWorthEveryBoard)
{
    g_TeamTournament = 1;
    g_BoardsPerMatch = 4;
    GiveBye(Player(0), 1, ByeResult::Win);
    GiveBye(Player(1), 1, ByeResult::Draw);
    // The code counts half points over the whole match: 2 for each of 4 boards gives 8. GetResult
    // must still read this as a win, so the raw code cannot simply be compared with 2.
    EXPECT_EQ(Player(0).GetResultCode(1), 8);
    EXPECT_EQ(Player(0).GetResult(1), RESULT_WIN);
    EXPECT_EQ(Player(1).GetResult(1), RESULT_DRAW);
}

TEST_F(PairingSheetPagesTest, ForbiddenPairsAreStoredOnceAndRemovedByIndex)
{
    EXPECT_TRUE(ForbidPair(tournament, Player(4), Player(1)));
    EXPECT_FALSE(ForbidPair(tournament, Player(1), Player(4)));
    // The lower number is stored first, counting from one, so players 4 and 1 become 2 and 5. This
    // fixed order is what makes the reversed pair above count as a duplicate.
    EXPECT_EQ(tournament.m_ForbiddenPairs[0][0], 2);
    EXPECT_EQ(tournament.m_ForbiddenPairs[0][1], 5);
    EXPECT_TRUE(ForbidPair(tournament, Player(0), Player(2)));
    EXPECT_TRUE(ForbidPair(tournament, Player(3), Player(5)));
    EXPECT_TRUE(ForbidPair(tournament, Player(2), Player(3)));
    // Two selected rows at once, listed lowest first: exactly those two go.
    RemoveForbiddenPairs(tournament, std::vector<int>{0, 2});
    ASSERT_EQ(g_ForbiddenPairCount, 2);
    EXPECT_EQ(ForbiddenPairTexts(tournament, 0).numbers, "1 - 3");
    EXPECT_EQ(ForbiddenPairTexts(tournament, 1).numbers, "3 - 4");
    EXPECT_EQ(ForbiddenPairTexts(tournament, 1).opponent, "Player 4");

    // The filler numbers match no player here and differ from each other, so the refusal below
    // comes from the full list and not from a duplicate.
    for (int k = g_ForbiddenPairCount; k < MAX_FORBIDDEN_PAIRS; ++k) {
        tournament.m_ForbiddenPairs[k][0] = 100 + k;
        tournament.m_ForbiddenPairs[k][1] = 200 + k;
    }
    g_ForbiddenPairCount = MAX_FORBIDDEN_PAIRS;
    EXPECT_FALSE(ForbidPair(tournament, Player(0), Player(5)));
    EXPECT_EQ(g_ForbiddenPairCount, MAX_FORBIDDEN_PAIRS);
}

TEST_F(PairingSheetPagesTest, AbsenceModes)
{
    g_RoundCount = 12;
    g_CurrentRound = 3;
    std::vector<sAbsenceNotice> notices;
    const auto rounds = AbsentRoundsFromText("1,3,5-12", 3, notices);
    // Index 3 is round 4, so rounds 1 and 3 of the text are already over. That raises a question
    // for the user, but the text is still accepted.
    ASSERT_TRUE(rounds.has_value());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].question);
    Player(0).SetResult(6, 2, GAME_BYE, false);  // a bye already standing in round 7
    notices.clear();
    MarkAbsent(Player(0), 3, AbsentMode::Rounds, *rounds, notices);
    ASSERT_EQ(notices.size(), 1u);
    std::string text;
    Player(0).GetAbsentRoundsText(text);
    // Rounds 1 and 3 fall away as past, and round 7 is left out because of its bye. This turns
    // 5-12 into 5,6 and 8-12, with one notice for the bye.
    EXPECT_EQ(text, "5,6,8-12");

    EXPECT_FALSE(AbsentRoundsFromText("", 3, notices).has_value());
    EXPECT_FALSE(AbsentRoundsFromText("1,x", 3, notices).has_value());

    notices.clear();
    Pair(3, 1, 2);
    MarkAbsent(Player(1), 3, AbsentMode::CurrentRound, {}, notices);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "This player already has an opponent this round");
    EXPECT_FALSE(Player(1).IsAbsent(3));

    // All remaining rounds while a forced opponent stands: the absence starts next round.
    notices.clear();
    MarkAbsent(Player(1), 3, AbsentMode::RemainingRounds, {}, notices);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FALSE(Player(1).IsUnavailable(3));
    EXPECT_TRUE(Player(1).IsAbsent(4));
    notices.clear();
    // This player has no opponent in round 4, so all remaining rounds can be taken at once: he
    // becomes withdrawn and no notice is needed.
    MarkAbsent(Player(3), 3, AbsentMode::RemainingRounds, {}, notices);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(Player(3).IsWithdrawn());
    // Players 0, 1 and 3 have an absence now or in a later round and are not listed, which leaves
    // three of the six.
    EXPECT_EQ(PresentPlayers(3).size(), 3u);
}

TEST_F(PairingSheetPagesTest, RemovingAnAbsenceKeepsThePastRounds)
{
    g_CurrentRound = 2;
    Absent(0, 4);
    for (int r = 2; r < 5; ++r)
        Player(4).SetAbsent(r, true);
    // Only the rounds from index 2 on are cleared. The absence in round 1 is history and stays.
    RemoveAbsence(Player(4), 2);
    std::string text;
    Player(4).GetAbsentRoundsText(text);
    EXPECT_EQ(text, "1");
    // Absent only in the past: listed as present, so that new absences can be entered.
    EXPECT_EQ(PresentPlayers(2).size(), 6u);
    EXPECT_TRUE(AbsentPlayers(2).empty());
}

TEST_F(PairingSheetPagesTest, ManualTableOrderGoAndReassign)
{
    // Back to round 1, the only one whose three tables are all filled.
    g_CurrentRound = 0;
    std::vector<CPlayer*> rows = TableRows(tournament, 0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], &Player(4));
    // Table numbers are valid from 1 to the number of rows, so 3 is found while 4 and 0 are not.
    ASSERT_TRUE(TablePositionFromNumber(tournament, 3).has_value());
    EXPECT_FALSE(TablePositionFromNumber(tournament, 4).has_value());
    EXPECT_FALSE(TablePositionFromNumber(tournament, 0).has_value());
    // Go to table first + 2 with the first pair selected.
    EXPECT_TRUE(MoveTableRow(rows, 0, 2));
    // The rows led by players 0, 2, 4 are now in the order 2, 4, 0. Tables are numbered along that
    // order, so player 0 and his opponent both move to table 3.
    ReassignTables(tournament, 0, TableOrderMode::Manual, rows);
    EXPECT_EQ(Player(0).GetTable(0), 3);
    EXPECT_EQ(Player(1).GetTable(0), 3);
    EXPECT_EQ(Player(2).GetTable(0), 1);
    EXPECT_EQ(Player(4).GetTable(0), 2);
    // A move that would leave the list at either end is refused.
    EXPECT_FALSE(MoveTableRow(rows, 0, -1));
    EXPECT_FALSE(MoveTableRow(rows, 2, 3));
}

TEST_F(PairingSheetPagesTest, ATableSharedByTwoPlayersWithoutColoursIsOneRow)
{
    g_CurrentRound = 0;
    Player(4).ClearPairing(0);  // a team forfeit undone: the table stays
    const std::vector<CPlayer*> rows = TableRows(tournament, 0);
    // Neither player at the table has white now, so the row is led by the first of them. Looking
    // only for whites would lose the table, and listing each player would show it twice.
    EXPECT_EQ(rows[2], &Player(4));
    // The numbers are joined by an ampersand, not the dash of a real pair.
    EXPECT_EQ(TableRowTexts(tournament, rows[2], 2, 0, true).numbers, "5 & 6");
}

}  // namespace
