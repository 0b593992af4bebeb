/*
 * Runs ValidatePairings on tournament reports and checks its log, console text and return value.
 * Validate catches the console output in m_Output, and Log reads the file the driver wrote.
 * PlayedTournamentTrf makes a report with the own engine and then empties the tournament, so that
 * validation has to rebuild everything from the file. A true result means that the check was
 * carried out, not that the pairings agree; differences appear in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/fixture_files.h"
#include "support/message_recorder.h"
#include "support/scratch_folder.h"
#include "support/tournament_fixture.h"
#include "support/tournament_simulator.h"

namespace {

// Standard output of the driver, caught while the object lives.
class CCaughtOutput {
public:
    // Redirects std::cout into m_Text and keeps the old buffer. m_Text has to be declared before
    // m_Saved, because members are initialised in that order and this initialiser already uses it.
    CCaughtOutput() : m_Saved(std::cout.rdbuf(m_Text.rdbuf())) {}
    // The old buffer is restored before m_Text is destroyed, so std::cout is not left pointing to
    // a dead buffer.
    ~CCaughtOutput() { std::cout.rdbuf(m_Saved); }
    CCaughtOutput(const CCaughtOutput&) = delete;
    CCaughtOutput& operator=(const CCaughtOutput&) = delete;

    std::string Text() const { return m_Text.str(); }

private:
    std::ostringstream m_Text;
    std::streambuf* m_Saved;
};

class Validation : public TournamentFixture {
protected:
    // Validates with the own engine into a log file and returns the driver's result.
    bool Validate(const std::string& trf, int scoring = -1, int pab = -1)
    {
        // The text is copied to m_Output while the object is alive; output is restored on return,
        // before the caller's checks run. The default of -1 for scoring and bye value leaves both
        // to the file.
        const CCaughtOutput caught;
        const bool result = tournament.ValidatePairings(trf, m_Log.string(), PAIRINGALGO_WEIGHTED_MATCHING, false,
                                                        scoring, pab, true);
        m_Output = caught.Text();
        return result;
    }
    std::string Log() const { return ReadFileBytes(m_Log); }

    // Plays a seeded tournament with the own engine and writes it as a TRF report. It
    // holds only what a TRF file carries: no forfeits (the file gives their players a
    // down float whatever the scores) and no first-round colours of its own.
    std::string PlayedTournamentTrf(int players, int rounds, const std::function<void()>& lastRoundEdit = {})
    {
        sSimulationSettings settings;
        settings.seed = 7;
        settings.players = players;
        settings.rounds = rounds;
        settings.forfeitPercent = 0;
        CTournamentSimulator(tournament, settings).PlayWithOwnEngine();
        // The edit runs after all rounds are played and before the report is written, so its
        // changes reach the file but not the engine's own pairings.
        if (lastRoundEdit)
            lastRoundEdit();
        std::string text;
        tournament.WriteTrf(text, 0, rounds, false, false);
        // The check starts from a tournament as fresh as the console tool's.
        tournament.Reset();
        // Slots start at 1 and player indices at 0. All slots are initialised, not just those in
        // use, so no player data survives the reset.
        for (int slot = 1; slot <= MAX_PLAYERS; ++slot)
            g_Players[slot]->Init(slot - 1);
        return m_Scratch.Write("played.trf", text).string();
    }

    // Builds the expected log for rounds that agree, from the last round down to the first, the
    // order in which the driver checks them.
    static std::string Verdicts(const std::string& trf, int rounds)
    {
        std::string text;
        for (int round = rounds; round >= 1; --round)
            text += trf + ": Round " + std::to_string(round) + ": OK\n";
        return text;
    }

    CMessageRecorder m_Messages;
    CScratchFolder m_Scratch;
    // The initialiser uses m_Scratch, so the folder has to be declared above this member.
    std::filesystem::path m_Log = m_Scratch.Path() / "validation.log";
    std::string m_Output;
};

TEST_F(Validation, TheOwnEngineReproducesItsOwnTournament)
{
    const std::string trf = PlayedTournamentTrf(21, 7);
    ASSERT_TRUE(Validate(trf));
    EXPECT_EQ(Log(), Verdicts(trf, 7));
    EXPECT_EQ(m_Output, "Validating round 7\nValidating round 6\nValidating round 5\nValidating round 4\n"
                        "Validating round 3\nValidating round 2\nValidating round 1\n");
    EXPECT_EQ(g_RoundsPaired, 0);
}

TEST_F(Validation, ASwappedPairShowsBothPairings)
{
    const int r = 4;
    std::vector<int> whites;  // 1-based positions of the first two white players of the last round
    std::vector<int> blacks;
    const std::string trf = PlayedTournamentTrf(16, r + 1, [&] {
        // Stops after two normal games, so that byes are not swapped. The opponent's list position
        // starts at 0 and is raised by one to match the slots.
        for (int slot = 1; slot <= g_PlayerCount && whites.size() < 2; ++slot) {
            CPlayer& player = *g_Players[slot];
            if (player.GetColor(r) == COLOR_WHITE && player.GetGameType(r) == GAME_NORMAL) {
                whites.push_back(slot);
                blacks.push_back(player.GetOpponent(r)->GetListPosition() + 1);
            }
        }
        ASSERT_EQ(whites.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            CPlayer& white = *g_Players[whites[k]];
            // Each white player keeps colour and result and receives the other's opponent. The
            // result is read before the new pairing and entered again afterwards, so that only the
            // opponents differ.
            const int result = white.GetResultCode(r);
            white.PairBoth(r, COLOR_WHITE, *g_Players[blacks[1 - k]]);
            white.SetResult(r, result, GAME_NORMAL, true);
        }
    });
    ASSERT_TRUE(Validate(trf));
    // The engine is expected to return the pairs from before the swap, while the file shows them
    // crossed. If the whites are a and b with opponents c and d, the lines read a-c b-d and a-d
    // b-c.
    const std::string engine = "QVT: " + std::to_string(whites[0]) + "-" + std::to_string(blacks[0]) + " " +
                               std::to_string(whites[1]) + "-" + std::to_string(blacks[1]) + " \n";
    const std::string file = "TRF: " + std::to_string(whites[0]) + "-" + std::to_string(blacks[1]) + " " +
                             std::to_string(whites[1]) + "-" + std::to_string(blacks[0]) + " \n";
    // Only the last round was edited, so the four earlier rounds must still agree.
    EXPECT_EQ(Log(), engine + file + trf + ": Round 5: DIFFERENT\n" + Verdicts(trf, 4));
}

TEST_F(Validation, AByeGivenBeforePairingKeepsThePlayerOut)
{
    const std::string trf = FixturePath("validation/requested_bye.trf");
    ASSERT_TRUE(Validate(trf));
    EXPECT_EQ(Log(), trf + ": Round 1: OK\n");
}

TEST_F(Validation, APairingAllocatedByeThatMovesIsShownAsNotPaired)
{
    const std::string trf = FixturePath("validation/top_seed_bye.trf");
    ASSERT_TRUE(Validate(trf));
    // NP takes the place of the opponent: the engine leaves out player 3, whereas the file gives
    // the bye to player 1.
    EXPECT_EQ(Log(), "QVT: 1-2 3-NP \nTRF: 1-NP 2-3 \n" + trf + ": Round 1: DIFFERENT\n");
}

TEST_F(Validation, ScoringAndByeValueComeFromTheFileOrTheCaller)
{
    const std::string drawBye = FixturePath("validation/bye_as_draw.trf");
    ASSERT_TRUE(Validate(drawBye));
    EXPECT_EQ(tournament.m_ScoringSystem, SCORING_1_HALF_0);
    EXPECT_EQ(tournament.m_PabScore, PAB_SCORE_DRAW);
    EXPECT_EQ(m_Output, "Validating round 1\n");
    EXPECT_EQ(tournament.m_KeepPairingFiles, 0);  // the keep flag lasts for the run only

    const std::string noMatch =
        "No matching score system/PAB score found. Set BOTH parameters to continue validating.\n";
    // Giving only one of the two values is not enough to override the file, so validation stops
    // before any round. With both given, the next call goes on despite the mismatch.
    EXPECT_FALSE(Validate(drawBye, SCORING_3_1_0, -1));
    EXPECT_EQ(m_Output, noMatch);
    EXPECT_EQ(Log(), noMatch);

    ASSERT_TRUE(Validate(drawBye, SCORING_3_1_0, PAB_SCORE_WIN));
    EXPECT_EQ(m_Output, "Forced scoresystem and PAB score, despite not matching the TRF file.\n"
                        "Validating round 1\n");
    EXPECT_EQ(tournament.m_ScoringSystem, SCORING_3_1_0);
    EXPECT_EQ(tournament.m_PabScore, PAB_SCORE_WIN);
}

TEST_F(Validation, AFileThatDoesNotImportIsNoCheck)
{
    const std::string broken = m_Scratch.Write("broken.trf", "012 Nobody\n062 0\n").string();
    // The import's flags count for nothing when it failed.
    EXPECT_FALSE(Validate(broken));
    EXPECT_EQ(Log(), "No matching score system/PAB score found. Set BOTH parameters to continue validating.\n");

    // Forcing both values passes the scoring check, so the run gets as far as noticing that there
    // are no players. The forced-values notice goes to the console only, not to the log.
    EXPECT_FALSE(Validate(broken, SCORING_1_HALF_0, PAB_SCORE_WIN));
    const std::string noPlayers = "No players found, probably problem reading TRF. All rounds DIFFERENT.\n";
    EXPECT_EQ(m_Output, "Forced scoresystem and PAB score, despite not matching the TRF file.\n" + noPlayers);
    EXPECT_EQ(Log(), noPlayers);
}

TEST_F(Validation, UnreadableFilesFailWithoutAMessage)
{
    const std::string trf = FixturePath("validation/requested_bye.trf");
    const CCaughtOutput caught;
    EXPECT_FALSE(tournament.ValidatePairings((m_Scratch.Path() / "missing.trf").string(), m_Log.string(),
                                             PAIRINGALGO_WEIGHTED_MATCHING, false, -1, -1, false));
    // The log's folder does not exist, so the report is readable but the log cannot be created.
    EXPECT_FALSE(tournament.ValidatePairings(trf, (m_Scratch.Path() / "no folder" / "log").string(),
                                             PAIRINGALGO_WEIGHTED_MATCHING, false, -1, -1, false));
    EXPECT_EQ(caught.Text(), "");
    EXPECT_TRUE(m_Messages.Messages().empty());
}

}  // namespace
