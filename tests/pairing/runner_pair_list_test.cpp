/*
 * Feeds scripted pair lists through the bbpPairings runner and checks which ones are entered into
 * the round. RunWithReply installs a new fake engine, runs round index 0 and keeps the printed
 * text in m_Stdout. The tournament itself persists between calls within a test, so rejected lists
 * are checked by comparing snapshots of the round, and accepted ones need the round cleared before
 * the next run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_engines.h"
#include "pairing/bbp_pairings_runner.h"
#include "pairing/engine_result.h"
#include "round_snapshot.h"
#include "support/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;

// Five players: in round 1 the fifth is absent, so four are to be paired.
class PairListTest : public TournamentFixture {
protected:
    void SetUp() override
    {
        for (const char* name : {"Ann", "Bob", "Cid", "Dan", "Eve"})
            AddPlayer(name, 2400 - 100 * g_PlayerCount);
        // The absent player keeps a valid number, 5, which lets a list name someone who exists but
        // may not be paired.
        Player(4).SetAbsent(0, true);
        tournament.m_FirstColor = FIRST_COLOR_WHITE;
    }

    int RunWithReply(const std::string& reply)
    {
        const CFakeEngines engines;
        engines.SetReply(engines.InstallBbpPairings(), reply);
        CBbpPairingsRunner runner(tournament);
        testing::internal::CaptureStdout();
        const int result = runner.Run(0, false);
        m_Stdout = testing::internal::GetCapturedStdout();
        return result;
    }

    std::string m_Stdout;
};

TEST_F(PairListTest, ListsThatAreNotAPairingOfTheRoundChangeNothing)
{
    struct sCase {
        const char* label;
        const char* reply;
    };
    // Several lists begin with the good pair "1 2" and go wrong later. They show that a list is
    // accepted or refused as a whole: nothing of the first pair may remain when the second is bad.
    // In "3\n1 2\n3 4\n2 0\n" the count is right, but player 2 is in a pair and also gets the bye,
    // written as opponent 0.
    const sCase cases[] = {
        {"empty", ""},
        {"count only", "2\n"},
        {"truncated pair", "2\n1 2\n3"},
        {"not a number", "2\n1 2\n3 x\n"},
        {"count not a number", "two\n1 2\n3 4\n"},
        {"negative count", "-1\n1 2\n"},
        {"more pairs than players", "6\n1 2\n3 4\n"},
        {"white out of range", "2\n1 2\n6 3\n"},
        {"black out of range", "2\n1 2\n3 6\n"},
        {"white zero", "2\n1 2\n0 3\n"},
        {"negative number", "2\n1 2\n3 -4\n"},
        {"number too large for an int", "2\n1 2\n3 99999999999\n"},
        {"self-pair", "2\n1 2\n3 3\n"},
        {"player in two pairs", "2\n1 2\n2 3\n"},
        {"player paired and given the bye", "3\n1 2\n3 4\n2 0\n"},
        {"absent player", "2\n1 2\n3 5\n"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.label);
        // No case resets the round, so this comparison also ensures that the next case starts from
        // the same state.
        const std::vector<sRoundEntry> before = SnapshotRound(0);

        EXPECT_EQ(RunWithReply(c.reply), ENGINE_FAILED);

        EXPECT_EQ(m_Stdout, "Error reading pairing output file\nProblem reading pairing\n");
        EXPECT_EQ(SnapshotRound(0), before);
    }
}

TEST_F(PairListTest, ACountOfZeroFailsWithoutAReadError)
{
    // Zero is a readable count, so only the general message appears, without the line about the
    // output file.
    EXPECT_EQ(RunWithReply("0\n"), ENGINE_FAILED);
    EXPECT_EQ(m_Stdout, "Problem reading pairing\n");
}

TEST_F(PairListTest, PlayersPairedBeforeTheEngineRanCannotBePairedAgain)
{
    Player(0).PairBoth(0, COLOR_WHITE, Player(1));
    const std::vector<sRoundEntry> before = SnapshotRound(0);

    // Both pairs of the list involve a player who is already paired: 1 in "1 3" and 2 in "4 2".
    EXPECT_EQ(RunWithReply("2\n1 3\n4 2\n"), ENGINE_FAILED);

    EXPECT_EQ(SnapshotRound(0), before);
}

TEST_F(PairListTest, NumbersMayBeSpreadOverLinesAndBeFollowedByMore)
{
    // Only the order of the numbers matters: count 2, then 3-1, then 2-4. Reading ends after the
    // announced pairs, so the trailing words do no harm.
    EXPECT_EQ(RunWithReply("2 3 1\n\n  2\t4\nend of list\n"), ENGINE_OK);

    EXPECT_EQ(Player(2).GetOpponent(0), &Player(0));
    EXPECT_EQ(Player(2).GetColor(0), COLOR_WHITE);
    EXPECT_EQ(Player(1).GetOpponent(0), &Player(3));
}

TEST_F(PairListTest, TheByeIsWorthThePairingAllocatedByePoints)
{
    struct sCase {
        bool team;
        int pabScore;
        int expectResultByte;
    };
    // The result is in half-points for the whole match. With four boards a win is 4 * 2 = 8 and a
    // draw 4 * 1 = 4; without teams they are 2 and 1.
    const sCase cases[] = {
        {false, PAB_SCORE_WIN, 2},
        {false, PAB_SCORE_DRAW, 1},
        {true, PAB_SCORE_WIN, 8},
        {true, PAB_SCORE_DRAW, 4},
    };
    // With players 4 and 5 absent three remain, which gives one pair and one bye.
    Player(3).SetAbsent(0, true);
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << c.team << " bye " << c.pabScore);
        g_TeamTournament = c.team ? 1 : 0;
        g_BoardsPerMatch = 4;
        tournament.m_PabScore = c.pabScore;
        // The pairs of the previous case must go first, because players who are already paired
        // make the list fail.
        for (int p = 0; p < g_PlayerCount; ++p)
            Player(p).ClearPairing(0);

        EXPECT_EQ(RunWithReply("2\n3 1\n2 0\n"), ENGINE_OK);

        const CPlayer& bye = Player(1);
        EXPECT_EQ(bye.GetGameType(0), GAME_PAB);
        EXPECT_EQ(bye.GetResultCode(0), c.expectResultByte);
        EXPECT_EQ(bye.GetOpponent(0), nullptr);
        EXPECT_EQ(bye.GetColor(0), COLOR_NONE);
        EXPECT_EQ(bye.GetFloat(0), FLOAT_DOWN);
        EXPECT_EQ(Player(2).GetOpponent(0), &Player(0));
    }
}

}  // namespace
