#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "own_pairing_helper.h"
#include "pairing/explain_line.h"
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

TEST_F(ExplainTraceTest, EveryLineEndReachesTheFileAsCrLf)
{
    // A lone CR, a CR LF pair and a lone LF each become one CR LF; so does an end of write.
    CExplainLog::Write("a\rb\r\nc\nd\n\n");
    CExplainLog::Write("e\r");
    CExplainLog::Write("\nf");
    CExplainLog::Close();
    EXPECT_EQ(ReadFile("explain.txt"), "Logfile opened\r\na\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\nf");
}

// The dumps build their lines without printf; they must read as printf would write them.
TEST_F(ExplainTraceTest, BuiltLinesReadAsPrintfWritesThem)
{
    const std::vector<long> values = {0, 7, -7, 42, 123, -123, 4567, 2147483647, -2147483647L - 1};
    std::string expected;
    for (const long value : values) {
        char text[96];
        std::snprintf(text, sizeof text, "%ld:[%3ld][%-3ld] ", value, value, value);
        CExplainLine line;
        line.Number(value).Text(":[").RightAligned(value, 3).Text("][").LeftAligned(value, 3).Text("] ");
        // A line built and written inside another keeps the outer one whole.
        CExplainLine inner;
        inner.Text("inner ").Write();
        line.Write();
        expected += std::string("inner ") + text;
    }
    CExplainLine dropped;
    dropped.Text("never written");
    CExplainLog::Close();
    EXPECT_EQ(ReadFile("explain.txt"), "Logfile opened\r\n" + expected);
}

}  // namespace
