/*
 * Checks the pairing log, the report that marks what is unusual about the pairings of the current
 * round. The fixture adds seven players, and a test then builds the rounds, sets the current round
 * and writes the log. The marks depend on earlier rounds, so the history of opponents, colours,
 * byes and floats has to be complete before the log is written. The last test calls
 * WritePairingLogMarks directly for one player.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/make_report.h"
#include "reports/report_buffer.h"
#include "reports/report_kind.h"
#include "support/scratch_folder.h"
#include "support/tournament_fixture.h"

namespace {

class PairingLog : public TournamentFixture {
protected:
    void SetUp() override
    {
        ClearReport();
        // Seven is an odd number, so one player is left over in every round and needs a bye.
        // Ratings run from 2000 down to 1940.
        for (int k = 0; k < 7; ++k)
            AddPlayer("Player " + std::to_string(k + 1), 2000 - 10 * k);
    }
    void TearDown() override { ClearReport(); }

    void PairAtTable(int r, int table, int white, int black, int whiteResult, int type = GAME_NORMAL)
    {
        // Play enters the game for both sides; the table is then set on both players, so that they
        // agree on where they sit.
        Play(r, white, black, whiteResult, type);
        Player(white).SetTable(r, table);
        Player(black).SetTable(r, table);
    }

    // Seven players after two rounds, the third paired: a rematch, colour and float
    // repeats, a second pairing-allocated bye and a forfeit loss.
    void BuildThreeRounds()
    {
        g_RoundCount = 5;
        PairAtTable(0, 1, 0, 1, RESULT_WIN);
        PairAtTable(0, 2, 2, 3, RESULT_DRAW);
        PairAtTable(0, 3, 4, 5, RESULT_LOSS);
        Bye(0, 6, GAME_PAB, RESULT_WIN);

        PairAtTable(1, 1, 5, 0, RESULT_DRAW);
        PairAtTable(1, 2, 1, 4, RESULT_WIN);
        PairAtTable(1, 3, 3, 6, RESULT_LOSS);
        Bye(1, 2, GAME_BYE, RESULT_DRAW);

        // Players 0 and 1 met in the first round with the colours the other way round, so this is
        // the rematch.
        PairAtTable(2, 1, 1, 0, RESULT_LOSS);
        PairAtTable(2, 2, 2, 5, RESULT_DRAW);
        PairAtTable(2, 3, 4, 3, RESULT_WIN, GAME_FORFEIT);
        // Player 6 already had such a bye in round index 0, which makes this one the repeat.
        Bye(2, 6, GAME_PAB, RESULT_WIN);

        // Float history that the log must recognise as repeated.
        Player(1).SetFloat(1, FLOAT_UP);
        Player(0).SetFloat(0, FLOAT_DOWN);

        g_RoundsPaired = 3;
        // Index 2 is the third round, so the log looks at that pairing with two rounds of history
        // behind it.
        g_CurrentRound = 2;
    }
};

TEST_F(PairingLog, MarksEveryBrokenCriterionOfARound)
{
    BuildThreeRounds();
    MakeReport(tournament, REPORT_PAIRING_LOG);
    EXPECT_EQ(std::string(ReportText()), ReadFileBytes(VEXIL_FIXTURES_DIR "/pairing_log/round3.txt"));
}

TEST_F(PairingLog, UnpairedRoundSaysSo)
{
    BuildThreeRounds();
    // Only indexes 0 to 2 are paired, so index 3 has nothing to mark and the log is a single
    // message.
    g_CurrentRound = 3;
    MakeReport(tournament, REPORT_PAIRING_LOG);
    EXPECT_EQ(ReportText(), "\nNo Pairing made\n");
}

TEST_F(PairingLog, PlayerWithoutPreferenceCountsAsPreferringBlack)
{
    // Round 2 after a first round that neither player played: no colour preference.
    g_RoundCount = 3;
    // A bye gives no colour, so both players reach the second round with an empty colour history
    // and equal scores.
    Bye(0, 0, GAME_BYE, RESULT_LOSS);
    Bye(0, 1, GAME_BYE, RESULT_LOSS);
    PairAtTable(1, 1, 0, 1, RESULT_DRAW);
    g_RoundsPaired = 2;
    g_CurrentRound = 1;
    // The test makes sense only without a preference, so it stops here if the setup gives one.
    ASSERT_EQ(Player(0).ColorPreference(), 0);

    ReportPrintf("|");
    Player(0).WritePairingLogMarks();
    // Player 0 has White. Since no preference counts as Black, the W appears among the marks, and
    // the blanks around it keep the columns in place.
    EXPECT_EQ(ReportText(), "|       W        \n");
}

}  // namespace
