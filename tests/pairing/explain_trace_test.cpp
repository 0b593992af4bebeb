#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "own_pairing_helper.h"
#include "pairing/explain_log.h"
#include "platform/messages.h"
#include "support/tournament_fixture.h"

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Runs each test in a folder of its own, where the trace file is created.
class ExplainTraceTest : public TournamentFixture {
protected:
    void SetUp() override
    {
        m_Saved = std::filesystem::current_path();
        char pattern[] = "/tmp/vexil_explain_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Folder = pattern;
        std::filesystem::current_path(m_Folder);
        CExplainLog::SetClock([] { return 42L; });
    }
    void TearDown() override
    {
        CExplainLog::Close();
        CExplainLog::SetClock({});
        platform::SetConsoleMode(false);
        std::filesystem::current_path(m_Saved);
        std::filesystem::remove_all(m_Folder);
    }
    // The round of the backtracking example: the leaders must float to the two who met.
    void PairBacktrackingRound()
    {
        for (int k = 0; k < 4; ++k)
            AddPlayer("P" + std::to_string(k + 1), 2400 - 10 * k);
        PlayBacktrackingExampleRoundOne();
        ExplainStartOfPairing();
        ASSERT_NE(PairWithOwnEngine(tournament), 0);
        CExplainLog::Close();
    }

    std::filesystem::path m_Saved;
    std::filesystem::path m_Folder;
};

TEST_F(ExplainTraceTest, ConsoleRunWritesTheTrace)
{
    platform::SetConsoleMode(true);
    PairBacktrackingRound();
    const std::string expected = ReadFile(std::filesystem::path(VEXIL_FIXTURES_DIR) / "pairing" / "explain_backtracking.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadFile("explain.txt"), expected);
}

TEST_F(ExplainTraceTest, DesktopRunWritesNothing)
{
    PairBacktrackingRound();
    EXPECT_FALSE(std::filesystem::exists("explain.txt"));
}

TEST_F(ExplainTraceTest, OpeningTwiceSaysSo)
{
    ASSERT_TRUE(CExplainLog::Open());
    ASSERT_TRUE(CExplainLog::Open());
    CExplainLog::Printf("%d nodes\n", 7);
    CExplainLog::Close();
    EXPECT_EQ(ReadFile("explain.txt"), "Logfile opened\r\nLogfile still opened\r\n7 nodes\r\n");
}

}  // namespace
