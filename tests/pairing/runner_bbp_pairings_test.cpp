/*
 * Drives the bbpPairings runner against a fake program that records its arguments and input and
 * writes a prepared reply. The usual path is to install the program, set the reply, note the
 * expected input, call Run, and then compare the recorded call with the pairs entered for the
 * players. Further tests cover where the program is looked for, what is printed and left behind
 * when a step fails, and when a random first colour is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_engines.h"
#include "pairing/bbp_pairings_runner.h"
#include "pairing/engine_result.h"
#include "platform/clock.h"
#include "round_snapshot.h"
#include "support/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;

// Temporary names have a changing part after the folder and the three letters, so only the
// beginning can be compared.
bool StartsWith(const std::string& text, const fs::path& prefix)
{
    return text.starts_with(prefix.string());
}

class BbpPairingsRunnerTest : public TournamentFixture {
protected:
    void SetUp() override
    {
        for (const char* name : {"Ann", "Bob", "Cid", "Dan"})
            AddPlayer(name, 2400 - 100 * g_PlayerCount);
        // With a fixed colour Run has nothing to draw, so the input for round one can be worked
        // out beforehand.
        tournament.m_FirstColor = FIRST_COLOR_WHITE;
    }

    // Uses a new runner each time, so nothing found in an earlier call is carried over. What the
    // runner printed is kept for the test to check.
    int Run(int round, bool keepFiles = false)
    {
        CBbpPairingsRunner runner(tournament);
        testing::internal::CaptureStdout();
        const int result = runner.Run(round, keepFiles);
        m_Stdout = testing::internal::GetCapturedStdout();
        return result;
    }

    // Gives the text the engine should receive. It has to be called before Run, which enters pairs
    // and may fix the first colour, both of which belong to the state it is written from.
    std::string EngineForm(int round) const
    {
        std::string text;
        tournament.WriteTrf(text, 0, round, true, false);
        return text;
    }

    CFakeEngines m_Engines;
    std::string m_Stdout;
};

TEST_F(BbpPairingsRunnerTest, RunsTheEngineOnTheEngineFormAndEntersItsPairs)
{
    const fs::path engine = m_Engines.InstallBbpPairings();
    m_Engines.SetReply(engine, "2\n1 4\n3 2\n");
    const std::string engineForm = EngineForm(0);

    EXPECT_EQ(Run(0), ENGINE_OK);

    const std::vector<std::string> args = m_Engines.Arguments(engine);
    // Stops the test here if the number is wrong, since the following lines index into the vector.
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], engine.string());
    EXPECT_EQ(args[1], "--dutch");
    // The input file starts with "vxt"; the file named after -p, which takes the engine's pairs,
    // starts with "vxp".
    EXPECT_TRUE(StartsWith(args[2], m_Engines.TempFolder() / "vxt")) << args[2];
    EXPECT_EQ(args[3], "-p");
    EXPECT_TRUE(StartsWith(args[4], m_Engines.TempFolder() / "vxp")) << args[4];
    EXPECT_EQ(m_Engines.Input(engine), engineForm);

    EXPECT_EQ(Player(0).GetOpponent(0), &Player(3));
    EXPECT_EQ(Player(0).GetColor(0), COLOR_WHITE);
    EXPECT_EQ(Player(3).GetColor(0), COLOR_BLACK);
    // The reply says "3 2", so player 3 has White although his number is higher: colours follow
    // the order in the line, not the list.
    EXPECT_EQ(Player(2).GetOpponent(0), &Player(1));
    EXPECT_EQ(Player(2).GetColor(0), COLOR_WHITE);
    EXPECT_EQ(Player(1).GetColor(0), COLOR_BLACK);
    // Only the pairing is entered; the game has no result type yet.
    EXPECT_EQ(Player(1).GetGameType(0), GAME_NONE);

    // Without keepFiles, input and output are both deleted after a good run.
    EXPECT_TRUE(m_Engines.TempFiles().empty());
    EXPECT_EQ(m_Stdout, "");
}

TEST_F(BbpPairingsRunnerTest, KeepsBothTemporaryFilesWhenAsked)
{
    const fs::path engine = m_Engines.InstallBbpPairings();
    const std::string reply = "2\n1 3\n2 4\n";
    m_Engines.SetReply(engine, reply);
    const std::string engineForm = EngineForm(0);

    EXPECT_EQ(Run(0, true), ENGINE_OK);

    const std::vector<fs::path> files = m_Engines.TempFiles();
    ASSERT_EQ(files.size(), 2u);
    // The indexes count on the files being listed by name, "vxp" before "vxt".
    EXPECT_TRUE(files[0].filename().string().starts_with("vxp"));
    EXPECT_TRUE(files[1].filename().string().starts_with("vxt"));
    EXPECT_EQ(ReadFileBytes(files[0]), reply);
    EXPECT_EQ(ReadFileBytes(files[1]), engineForm);
}

struct sSearchCase {
    const char* label;
    std::vector<std::pair<bool, const char*>> installs;  // {in the current folder, name}; else documents
    bool expectCurrentFolder;
    const char* expectName;
};

// The folder outranks the name: a plain "bbpPairings" in the current folder wins over a
// "bbpPairings.exe" in the documents. The .exe name comes first only within the same folder.
TEST_F(BbpPairingsRunnerTest, LooksInTheCurrentFolderBeforeTheDocumentsAndForTheExeNameFirst)
{
    const sSearchCase cases[] = {
        {"documents only", {{false, "bbpPairings"}}, false, "bbpPairings"},
        {"current folder first", {{false, "bbpPairings.exe"}, {true, "bbpPairings"}}, true, "bbpPairings"},
        {"exe name first", {{false, "bbpPairings"}, {false, "bbpPairings.exe"}}, false, "bbpPairings.exe"},
    };
    for (const sSearchCase& c : cases) {
        SCOPED_TRACE(c.label);
        // While it lives, this set replaces the fixture's own, so the search has to end in its
        // folders and finds just the programs of this row.
        const CFakeEngines engines;
        for (const auto& [current, name] : c.installs)
            engines.Install(current ? engines.WorkFolder() : engines.Vantrel(), name);

        CBbpPairingsRunner runner(tournament);
        ASSERT_TRUE(runner.FindEngine());
        EXPECT_EQ(runner.EnginePath(), (c.expectCurrentFolder ? engines.WorkFolder() : engines.Vantrel()) / c.expectName);
    }
}

// The folder sits at the very first place searched. A check for mere existence would accept it;
// the search must go on to the real program in the documents.
TEST_F(BbpPairingsRunnerTest, AFolderOfTheEnginesNameIsNotTheEngine)
{
    fs::create_directories(m_Engines.WorkFolder() / "bbpPairings.exe");
    const fs::path engine = m_Engines.InstallBbpPairings();

    CBbpPairingsRunner runner(tournament);
    ASSERT_TRUE(runner.FindEngine());
    EXPECT_EQ(runner.EnginePath(), engine);
}

// The search comes first in a run, so a missing engine leaves no temporary file and has its own
// code, apart from ENGINE_FAILED.
TEST_F(BbpPairingsRunnerTest, MissingEngineIsReportedBeforeAnyFileIsMade)
{
    EXPECT_EQ(Run(0), ENGINE_NOT_FOUND);

    EXPECT_EQ(m_Stdout, "bbpPairings.exe not found\n");
    EXPECT_TRUE(m_Engines.TempFiles().empty());
    EXPECT_TRUE(m_Engines.Journal().empty());
}

// All three failures return the same code, so the printed lines are what tells them apart.
// Whatever step fails, the round's entries must be the same as before.
TEST_F(BbpPairingsRunnerTest, FailedStepsReportTheirProblemAndLeaveThePlayersAlone)
{
    struct sFailure {
        const char* label;
        void (*arrange)(CFakeEngines&);
        const char* expectStdout;
        bool engineStarted;
    };
    const sFailure failures[] = {
        {"engine writes no output",
         [](CFakeEngines& e) { e.InstallBbpPairings(); },
         "File not opened!\nProblem reading pairing\n", true},
        {"engine cannot be started",
         [](CFakeEngines& e) {
             // Without the execute permission the file is still found but cannot be started, so
             // the run gets past the search and fails at the launch.
             fs::permissions(e.InstallBbpPairings(), fs::perms::owner_read | fs::perms::owner_write);
         },
         "Problem making pairing from TRFx\n", false},
        {"no temporary folder",
         [](CFakeEngines& e) {
             // The engine itself could answer here; what fails is the naming of the temporary
             // files, before it is started.
             e.SetReply(e.InstallBbpPairings(), "2\n1 3\n2 4\n");
             fs::remove(e.TempFolder());
         },
         "Problem setting temp file names\n", false},
    };
    for (const sFailure& f : failures) {
        SCOPED_TRACE(f.label);
        CFakeEngines engines;
        f.arrange(engines);
        const std::vector<sRoundEntry> before = SnapshotRound(0);

        EXPECT_EQ(Run(0), ENGINE_FAILED);

        EXPECT_EQ(m_Stdout, f.expectStdout);
        EXPECT_EQ(SnapshotRound(0), before);
        // Only the engine without a reply was really started; the other two rows fail before that
        // point.
        EXPECT_EQ(engines.Journal().size(), f.engineStarted ? 1u : 0u);
        // One row removed the folder itself, so there is nothing to list in that case.
        if (fs::exists(engines.TempFolder())) {
            EXPECT_TRUE(engines.TempFiles().empty());
        }
    }
}

// The draw has to come before the input is written: the form with a random colour lacks the XXC
// line, and the engine must be told the same colour that the tournament keeps.
TEST_F(BbpPairingsRunnerTest, DrawsARandomFirstColourBeforeWritingRoundOne)
{
    const fs::path engine = m_Engines.InstallBbpPairings();
    m_Engines.SetReply(engine, "2\n1 3\n2 4\n");
    // Both possible inputs are prepared in advance, because the outcome of the draw is known only
    // after the run.
    tournament.m_FirstColor = FIRST_COLOR_WHITE;
    const std::string whiteForm = EngineForm(0);
    tournament.m_FirstColor = FIRST_COLOR_BLACK;
    const std::string blackForm = EngineForm(0);
    tournament.m_FirstColor = FIRST_COLOR_RANDOM;
    EXPECT_EQ(EngineForm(0).find("XXC "), std::string::npos);

    EXPECT_EQ(Run(0), ENGINE_OK);

    ASSERT_NE(tournament.m_FirstColor, FIRST_COLOR_RANDOM);
    EXPECT_EQ(m_Engines.Input(engine), tournament.m_FirstColor == FIRST_COLOR_WHITE ? whiteForm : blackForm);
    EXPECT_NE(whiteForm.find("XXC white1\n"), std::string::npos);
    EXPECT_NE(blackForm.find("XXC black1\n"), std::string::npos);
}

TEST_F(BbpPairingsRunnerTest, BothFirstColoursCanBeDrawn)
{
    const fs::path engine = m_Engines.InstallBbpPairings();
    m_Engines.SetReply(engine, "2\n1 3\n2 4\n");
    bool seen[2] = {false, false};
    // Fixed seeds make the result repeatable, and the loop ends as soon as both colours have come
    // up.
    for (std::uint32_t seed = 0; seed < 64 && !(seen[0] && seen[1]); ++seed) {
        platform::SeedRandom(seed);
        tournament.m_FirstColor = FIRST_COLOR_RANDOM;
        // Each pass pairs round one again, so the pairs of the previous pass are removed first.
        for (int p = 0; p < 4; ++p)
            Player(p).ClearPairing(0);
        ASSERT_EQ(Run(0), ENGINE_OK);
        seen[tournament.m_FirstColor == FIRST_COLOR_WHITE ? 0 : 1] = true;
        EXPECT_TRUE(tournament.m_FirstColor == FIRST_COLOR_WHITE || tournament.m_FirstColor == FIRST_COLOR_BLACK);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// The draw belongs to round one. In a later round the setting stays random, and the input must
// equal the form written with it.
TEST_F(BbpPairingsRunnerTest, LaterRoundsKeepARandomFirstColour)
{
    const fs::path engine = m_Engines.InstallBbpPairings();
    m_Engines.SetReply(engine, "2\n1 2\n3 4\n");
    // Round one was 1-3 and 2-4, so the reply with 1-2 and 3-4 repeats no game.
    Play(0, 0, 2, RESULT_WIN);
    Play(0, 1, 3, RESULT_DRAW);
    g_CurrentRound = 1;
    g_RoundsPaired = 1;
    tournament.m_FirstColor = FIRST_COLOR_RANDOM;
    const std::string engineForm = EngineForm(1);

    EXPECT_EQ(Run(1), ENGINE_OK);

    EXPECT_EQ(tournament.m_FirstColor, FIRST_COLOR_RANDOM);
    EXPECT_EQ(m_Engines.Input(engine), engineForm);
    EXPECT_EQ(Player(0).GetOpponent(1), &Player(1));
}

}  // namespace
