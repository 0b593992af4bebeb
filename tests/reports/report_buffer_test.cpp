#include "reports/report_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages.h"
#include "support/path_letters.h"
#include "support/scratch_folder.h"

namespace {

class ReportBuffer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearReport();
        platform::SetMessageSink([this](const platform::sMessage& message) {
            m_Messages.push_back(message);
            return platform::MessageAnswer::Ok;
        });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it is removed before the fixture is destroyed.
        platform::SetMessageSink({});
        ClearReport();
    }

    static void SetReport(const std::string& text)
    {
        ClearReport();
        // The text goes in as an argument, not as the format, so percent signs in it stay literal.
        ReportPrintfNoLimit("%s", text.c_str());
    }

    std::vector<platform::sMessage> m_Messages;
};

TEST_F(ReportBuffer, AppendersFormatAtTheEndAndCountWhatTheyWrote)
{
    // 6 for the padded name, 3 for the number and 1 for the line end make 10; the next call adds 3
    // + 2 + 6 + 1 + 1 + 1 = 14, hence the length of 24.
    EXPECT_EQ(ReportPrintfNoLimit("%-6s%3d\n", "Rank", 1), 10);
    EXPECT_EQ(ReportPrintf("%3d. %s %c\n", 12, "M\xFCller", '\xBD'), 14);
    EXPECT_EQ(ReportText(), "Rank    1\n 12. M\xFCller \xBD\n");
    EXPECT_EQ(g_ReportLength, 24);

    ClearReport();
    ReportPrintf("new");
    EXPECT_EQ(ReportText(), "new");
}

TEST_F(ReportBuffer, FailedFormattingAppendsNothing)
{
    ReportPrintf("kept");
    EXPECT_LT(ReportPrintf("%ls", L"\u00E9\u4E2D"), 0);  // not representable in the C locale
    EXPECT_LT(ReportPrintfNoLimit("%ls", L"\u4E2D"), 0);
    EXPECT_EQ(ReportText(), "kept");
}

TEST_F(ReportBuffer, ALargeReportKeepsEveryLine)
{
    const std::string line(49, 'x');
    ReportPrintfNoLimit("%s", std::string(98'999, '-').c_str());
    EXPECT_EQ(ReportPrintf("%s\n", line.c_str()), 50);  // starts below the old 99,000 mark
    for (int i = 0; i < 3'000; ++i) {
        ReportPrintf("%04d%s\n", i, line.substr(4).c_str());
        ReportPrintfNoLimit("%s\n", line.c_str());
    }
    const std::string_view text = ReportText();
    // One pass of the loop adds two lines of 50 characters, 300,000 in total, for a final length
    // of 399,049.
    ASSERT_EQ(g_ReportLength, 98'999 + 50 + 3'000 * 100);
    EXPECT_EQ(text.substr(98'999, 50), line + "\n");
    EXPECT_EQ(text.substr(text.size() - 100), "2999" + line.substr(4) + "\n" + line + "\n");
    EXPECT_EQ(GetReportLine(5'999), "2999" + line.substr(4));
}

TEST_F(ReportBuffer, OneAppendLongerThanTheWholeBufferIsWrittenWhole)
{
    ReportPrintf("head ");
    const std::string huge(250'000, 'y');
    EXPECT_EQ(ReportPrintf("%s|", huge.c_str()), 250'001);
    EXPECT_EQ(ReportText(), "head " + huge + "|");
}

TEST_F(ReportBuffer, ALengthOutsideTheStorageReadsAsWhatIsStored)
{
    SetReport("abc");
    // The length is a plain global that callers can set: a negative one reads as empty text, one
    // beyond the storage is cut to the storage size.
    g_ReportLength = -5;
    EXPECT_EQ(ReportText(), "");
    g_ReportLength = static_cast<int>(g_ReportText.size()) + 1'000;
    EXPECT_EQ(ReportText().size(), g_ReportText.size());
}

struct sLinesCase {
    std::string text;
    std::vector<std::string> lines;  // every line; the next index yields ""
};

TEST_F(ReportBuffer, LinesEndAtCrAtLfOrAtOneCrLf)
{
    // CR LF is one end, but LF CR LF is two with an empty line between them. A final line end
    // opens one more, empty line.
    const sLinesCase cases[] = {
        {"", {""}},
        {"only", {"only"}},
        {"a\nb", {"a", "b"}},
        {"a\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b", ""}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"Pairing\r\nlegend\r\nRanking\n1 \xBD\n", {"Pairing", "legend", "Ranking", "1 \xBD", ""}},
    };
    for (const sLinesCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        SetReport(c.text);
        for (std::size_t n = 0; n < c.lines.size(); ++n)
            EXPECT_EQ(GetReportLine(static_cast<int>(n)), c.lines[n]) << "line " << n;
        // An index past the end or below zero gives the same empty text as a blank line.
        EXPECT_EQ(GetReportLine(static_cast<int>(c.lines.size())), "");
        EXPECT_EQ(GetReportLine(1'000), "");
        EXPECT_EQ(GetReportLine(-1), "");
    }
}

struct sExtentCase {
    std::string text;
    int longest;
    int lines;
};

TEST_F(ReportBuffer, ExtentCountsLfLinesAndTheLongestLine)
{
    // Here only LF ends a line and a CR counts as a character: "a\r\nb" has a longest line of 2,
    // and "a\rbc\rd\n" one of 6, although GetReportLine would split it at both CRs.
    const sExtentCase cases[] = {
        {"", 0, 1},
        {"a\r\nb", 2, 2},
        {"Rank\nName  Pts\n----------\n", 10, 4},
        {"a\rbc\rd\n", 6, 2},
        {"short\nthe longest is last", 19, 2},
    };
    for (const sExtentCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        SetReport(c.text);
        const sReportExtent extent = GetReportExtent();
        EXPECT_EQ(extent.longest, c.longest);
        EXPECT_EQ(extent.lines, c.lines);
    }
}

TEST_F(ReportBuffer, SavingWritesEveryLineEndAsOneCrLf)
{
    const CScratchFolder scratch;
    const std::filesystem::path path = scratch.Path() / "report.txt";
    // An LF gains a CR unless one precedes it, while a lone CR is written as it stands.
    const struct {
        std::string text;
        std::string file;
    } cases[] = {
        {"Pairing\r\nlegend\r\n", "Pairing\r\nlegend\r\n"},
        {"Ranking\n1 \xBD\n\nlast", "Ranking\r\n1 \xBD\r\n\r\nlast"},
        {"mixed\r\nends\nstay\rput", "mixed\r\nends\r\nstay\rput"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        scratch.Write("report.txt", "an older, longer file that must not leave a tail");
        SetReport(c.text);
        EXPECT_TRUE(SaveReportText(path));
        EXPECT_EQ(ReadFileBytes(path), c.file);
        // The line ends are converted for the file alone; the buffer keeps its own.
        EXPECT_EQ(ReportText(), c.text);
    }
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(ReportBuffer, AFailedSaveSaysSoAndKeepsTheReport)
{
    const CScratchFolder scratch;
    SetReport("Ranking\n");
    const std::filesystem::path cases[] = {scratch.Path() / "missing" / "report.txt", scratch.Path(), "/dev/full",
                                           scratch.Path() / NON_ASCII_NAME / "report.txt"};
    for (const std::filesystem::path& path : cases) {
        SCOPED_TRACE(path.string());
        m_Messages.clear();
        EXPECT_FALSE(SaveReportText(path));
        ASSERT_EQ(m_Messages.size(), 1u);
        EXPECT_EQ(platform::Cp1252ToUtf8(m_Messages[0].text), "Could not create " + path.string());
        EXPECT_EQ(m_Messages[0].icon, platform::MessageIcon::Error);
        EXPECT_EQ(ReportText(), "Ranking\n");
    }
}

}  // namespace
