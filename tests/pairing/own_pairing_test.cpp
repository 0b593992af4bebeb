/*
 * Drives the own engine through small hand-built positions, each made to force one decision: a
 * bye, a backtrack, a forced pair or a failure. A test adds players, plays or sets earlier rounds,
 * moves the round counters on and then pairs, mostly through PairWithOwnEngine. Expectations name
 * players by their position from 0. The last two tests go below that level and call a bracket and
 * the level reset directly, so they must fill the sort arrays themselves.
 */
#include <gtest/gtest.h>

#include "own_pairing_helper.h"
#include "pairing/own_pairing_status.h"
#include "pairing/score_bracket.h"
#include "support/tournament_fixture.h"

namespace {

class OwnPairingTest : public TournamentFixture {
protected:
    // The second argument drops by 10 with each player present, 2400 for the first and 2390 for
    // the next, so that the order is fixed without ties.
    void AddPlayers(int count)
    {
        for (int k = 0; k < count; ++k)
            AddPlayer("P" + std::to_string(g_PlayerCount + 1), 2400 - 10 * g_PlayerCount);
    }
    // Positions count from 0, while the slots of g_Players start at 1.
    const CPlayer* OpponentOf(int position) const { return g_Players[position + 1]->GetOpponent(g_CurrentRound); }
    int PabCount() const
    {
        int count = 0;
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            count += g_Players[slot]->HasPairingAllocatedBye(g_CurrentRound) ? 1 : 0;
        return count;
    }
};

TEST_F(OwnPairingTest, FirstRoundPairsTheHalvesAndGivesOneBye)
{
    AddPlayers(7);
    tournament.m_FirstColor = FIRST_COLOR_WHITE;
    ASSERT_NE(PairWithOwnEngine(tournament), 0);
    // The seventh player is left over for the bye, and the other six split into halves: 0 to 2
    // meet 3 to 5 in order.
    EXPECT_EQ(OpponentOf(0), &Player(3));
    EXPECT_EQ(OpponentOf(1), &Player(4));
    EXPECT_EQ(OpponentOf(2), &Player(5));
    EXPECT_TRUE(Player(6).HasPairingAllocatedBye(0));
    EXPECT_EQ(Player(6).GetResultCode(0), PAB_SCORE_WIN);
}

// Two leaders who have not met, and two players below who have: the bottom level
// cannot be completed until the leaders float down.
TEST_F(OwnPairingTest, BacktrackingFloatsTheLeadersWhenTheBottomCannotBePaired)
{
    AddPlayers(4);
    PlayBacktrackingExampleRoundOne();
    ASSERT_NE(PairWithOwnEngine(tournament), 0);
    for (const int leader : {0, 1}) {
        ASSERT_NE(OpponentOf(leader), nullptr);
        // Pairing the leaders together would leave the two below, who have met. Each leader must
        // therefore get an opponent from position 2 or later.
        EXPECT_GE(OpponentOf(leader)->GetListPosition(), 2);
    }
    EXPECT_EQ(PabCount(), 0);
}

// The leader has met one of the two players a point below him; the player next to them
// has met all three players of the score below. The leader is paired in the next
// bracket rather than floated past it.
TEST_F(OwnPairingTest, PlayerFromAboveIsPairedInTheNextBracketThatCanTakeHim)
{
    AddPlayers(6);
    g_RoundCount = 4;
    Play(0, 0, 2, RESULT_WIN);
    Play(0, 1, 5, RESULT_WIN);
    Play(0, 3, 4, RESULT_WIN);
    Play(1, 5, 0, RESULT_LOSS);
    Play(1, 4, 1, RESULT_DRAW);
    Play(1, 2, 3, RESULT_WIN);
    Play(2, 0, 4, RESULT_DRAW);
    Play(2, 1, 3, RESULT_DRAW);
    Play(2, 5, 2, RESULT_LOSS);
    g_CurrentRound = 3;
    g_RoundsPaired = 3;
    // Rematches leave two complete pairings: 0-1, 2-4, 3-5 and 0-3, 1-2, 4-5. The leader's
    // opponent tells them apart, since player 1 stands in the next score bracket and player 3 one
    // further down.
    ASSERT_NE(PairWithOwnEngine(tournament), 0);
    EXPECT_EQ(OpponentOf(0), &Player(1));
    EXPECT_EQ(OpponentOf(2), &Player(4));
    EXPECT_EQ(OpponentOf(3), &Player(5));
    EXPECT_EQ(Player(1).GetColor(3), COLOR_WHITE);
}

TEST_F(OwnPairingTest, ForcedPairsStayPairedThroughTheWalk)
{
    AddPlayers(6);
    PlayBacktrackingExampleRoundOne();
    Play(0, 4, 5, RESULT_DRAW);
    // Players 4 and 5 have met already, yet the arbiter forces them, black first.
    Player(5).PairWith(Player(4));
    // The colours are set by hand along with the pair, and the checks below expect the engine to
    // leave them as they are.
    Player(5).SetColor(1, COLOR_WHITE);
    Player(4).SetColor(1, COLOR_BLACK);
    // Forced pairs are stored by pairing number, not by position in the array.
    g_ForcedPairs[0] = {Player(5).GetPairingNumber(), Player(4).GetPairingNumber()};
    g_ForcedPairCount = 1;
    ASSERT_NE(PairWithOwnEngine(tournament), 0);
    EXPECT_EQ(OpponentOf(4), &Player(5));
    EXPECT_EQ(Player(5).GetColor(1), COLOR_WHITE);
    EXPECT_EQ(Player(4).GetColor(1), COLOR_BLACK);
    // Players 2 and 3 met in round one. With 4 and 5 tied to each other, both need an opponent
    // among the two leaders.
    EXPECT_NE(OpponentOf(2), &Player(3));
}

TEST_F(OwnPairingTest, ImpossibleRoundFailsWithoutBye)
{
    AddPlayers(4);
    // A complete round robin: nobody may meet anybody again.
    Play(0, 0, 3, RESULT_WIN);
    Play(0, 1, 2, RESULT_WIN);
    Play(1, 3, 1, RESULT_DRAW);
    Play(1, 2, 0, RESULT_LOSS);
    Play(2, 0, 1, RESULT_DRAW);
    Play(2, 2, 3, RESULT_WIN);
    g_CurrentRound = 3;
    g_RoundsPaired = 3;
    // Three rounds have used up all six possible pairs of four players. The engine must return 0,
    // give the reason and leave no bye behind.
    EXPECT_EQ(PairWithOwnEngine(tournament), 0);
    EXPECT_EQ(LastOwnPairingFailure(), OwnPairingFailure::NoPairing);
    EXPECT_EQ(PabCount(), 0);
}

TEST_F(OwnPairingTest, ImpossibleRoundOfManyScoresEnds)
{
    AddPlayers(30);
    // Forbids number 1 to meet each of the numbers 2 to 30. The 30 players are even in number, so
    // he cannot be left over, and no complete pairing exists.
    for (int k = 1; k < 30; ++k) {
        tournament.m_ForbiddenPairs[k - 1][0] = 1;
        tournament.m_ForbiddenPairs[k - 1][1] = k + 1;
    }
    g_ForbiddenPairCount = 29;
    // Scores spread over many levels, so that the walk has far to go.
    for (int k = 0; k < 30; ++k)
        Bye(0, k, GAME_BYE, k % 3);
    g_CurrentRound = 1;
    g_RoundsPaired = 1;
    EXPECT_EQ(PairWithOwnEngine(tournament), 0);
    EXPECT_EQ(LastOwnPairingFailure(), OwnPairingFailure::NoPairing);
}

TEST_F(OwnPairingTest, TeamByeGivesMatchPoints)
{
    g_TeamTournament = 1;
    g_BoardsPerMatch = 4;
    for (const int pab : {PAB_SCORE_WIN, PAB_SCORE_DRAW}) {
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            g_Players[slot]->ClearPairing(0);
        // Players are added in the first pass only; the second pairs the same five again, after
        // the loop above has cleared their round.
        if (g_PlayerCount == 0)
            AddPlayers(5);
        tournament.m_PabScore = pab;
        // Takes back the count from the pass before, so that the round is again paired as a new
        // one.
        g_RoundsPaired = 0;
        ASSERT_NE(PairWithOwnEngine(tournament), 0);
        EXPECT_EQ(PabCount(), 1);
        // On 4 boards a won bye has result code 8 and a drawn one 4, while the points are match
        // points, 2 or 1.
        EXPECT_EQ(Player(4).GetResultCode(0), pab == PAB_SCORE_WIN ? 8 : 4);
        EXPECT_EQ(Player(4).GetPoints(0), pab == PAB_SCORE_WIN ? 2 : 1);
    }
}

TEST_F(OwnPairingTest, AbsentPlayersGetNoBye)
{
    AddPlayers(5);
    // One withdrawal turns five players into four, so nobody is left over and no bye is due.
    Player(1).SetWithdrawn(1);
    ASSERT_NE(PairWithOwnEngine(tournament), 0);
    EXPECT_EQ(PabCount(), 0);
    EXPECT_EQ(OpponentOf(1), nullptr);
    EXPECT_EQ(Player(1).GetGameType(0), GAME_NONE);
}

TEST_F(OwnPairingTest, BuchholzTypeLeavesTheOddPlayerUnpairedWithoutBye)
{
    g_BuchholzSystem = 1;
    AddPlayers(5);
    Play(0, 0, 1, RESULT_WIN);
    Play(0, 2, 3, RESULT_WIN);
    Bye(0, 4, GAME_PAB, RESULT_WIN);
    g_CurrentRound = 1;
    g_RoundsPaired = 1;
    tournament.FillSortArrays(1);
    ++g_RoundsPaired;
    EXPECT_EQ(tournament.MakeBuchholzPairing(), 1);
    int unpaired = 0;
    for (int k = 0; k < 5; ++k) {
        unpaired += OpponentOf(k) == nullptr ? 1 : 0;
        // Holds for the player left over too: he gets no game type that would mark a bye.
        EXPECT_EQ(Player(k).GetGameType(1), GAME_NONE);
    }
    EXPECT_EQ(unpaired, 1);
    EXPECT_NE(OpponentOf(0), &Player(1));
}

TEST_F(OwnPairingTest, ProgressNamesTheBracketOnceAndCountsEveryImprovement)
{
    AddPlayers(8);
    std::vector<std::pair<int, std::string>> lines;
    tournament.m_Progress.enabled = true;
    tournament.m_Progress.callback = [&](int level, const std::string& text) { lines.emplace_back(level, text); };
    tournament.FillSortArrays(0);
    CScoreBracket& bracket = RemainderBracketAt(0);
    bracket.SetOwner(&tournament);
    bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER);
    ASSERT_EQ(bracket.WeightedMatching(true), 1);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(PROGRESS_LEVEL_BRACKET, std::string("homogenous score group with score 0.0")));
    for (size_t k = 1; k < lines.size(); ++k)
        EXPECT_EQ(lines[k].first, PROGRESS_LEVEL_STEPS);
    // rfind from position 0 tests for a prefix, so what follows "made in " is left open. Eight
    // players make the 4 pairings.
    EXPECT_EQ(lines.back().second.rfind("4 pairings made in ", 0), 0u) << lines.back().second;

    // With everybody paired the bracket is empty: success at once and no report.
    bracket.ApplyAllPairs();
    lines.clear();
    bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER);
    ASSERT_EQ(bracket.ivm, 0);
    EXPECT_EQ(bracket.WeightedMatching(true), 1);
    EXPECT_TRUE(lines.empty());
    // The brackets outlive this test's tournament.
    bracket.SetOwner(nullptr);
}

TEST_F(OwnPairingTest, ResetKeepsPairsWithLowerPlayers)
{
    AddPlayers(4);
    Bye(0, 0, GAME_BYE, RESULT_WIN);
    Bye(0, 1, GAME_BYE, RESULT_WIN);
    g_CurrentRound = 1;
    tournament.FillSortArrays(1);
    Player(0).PairBoth(1, COLOR_WHITE, Player(1));
    Player(2).PairBoth(1, COLOR_WHITE, Player(3));
    // The byes put players 0 and 1 on the same score, so their pair is dissolved. The pair 2-3
    // lies below and stays.
    EXPECT_EQ(tournament.ResetBracketLevel(4), 2);
    EXPECT_EQ(OpponentOf(0), nullptr);
    EXPECT_EQ(OpponentOf(2), &Player(3));

    Player(0).PairBoth(1, COLOR_WHITE, Player(2));
    // Player 0 now has an opponent from a lower score, and that pair survives the reset.
    EXPECT_EQ(tournament.ResetBracketLevel(4), 1);
    EXPECT_EQ(OpponentOf(0), &Player(2));
    // The same pair that the argument 4 left alone is dissolved with the argument 1.
    EXPECT_EQ(tournament.ResetBracketLevel(1), 1);
    EXPECT_EQ(OpponentOf(0), nullptr);
}

}  // namespace
