/*
 * Checks the pure decisions behind a report view: which report a view really shows, which title,
 * slot and help belong to it, and how its text is spread over printed pages. None of it needs a
 * tournament; plain numbers and strings go in. PrintedLineCount and ReportPageLayout belong
 * together, since the first supplies the line count from which the second derives the pages.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/report_kind.h"
#include "reports/report_view_kinds.h"

namespace {

TEST(ReportViewKinds, EffectiveKindFollowsTheShortBoxAndThePlayerCount)
{
    EXPECT_EQ(EffectiveReportKind(REPORT_RANKING, false, 10), REPORT_RANKING);
    EXPECT_EQ(EffectiveReportKind(REPORT_RANKING, true, 10), REPORT_SHORT_RANKING);
    // A cross-table view keeps its kind; what it reports follows the current field.
    EXPECT_EQ(EffectiveReportKind(REPORT_CROSS_TABLE, false, 24), REPORT_CROSS_TABLE);
    // 24 players are the last to fit the normal table, and the choice works both ways: a view
    // opened as wide falls back to the normal kind at 10 players.
    EXPECT_EQ(EffectiveReportKind(REPORT_CROSS_TABLE, false, 25), REPORT_CROSS_TABLE_WIDE);
    EXPECT_EQ(EffectiveReportKind(REPORT_CROSS_TABLE_WIDE, false, 10), REPORT_CROSS_TABLE);
    // The short box affects the ranking; the rating report ignores it.
    EXPECT_EQ(EffectiveReportKind(REPORT_FIDE_RATING, true, 10), REPORT_FIDE_RATING);
}

TEST(ReportViewKinds, TitlesSlotsAndHelp)
{
    EXPECT_STREQ(ReportViewKind(REPORT_RANKING_GAMES).title, "Ranking and Games");
    EXPECT_EQ(ReportViewKind(REPORT_RANKING_GAMES).viewSlot, 10);
    EXPECT_EQ(ReportViewKind(REPORT_RANKING_GAMES).helpTopic, "ranking__games.html");
    EXPECT_EQ(ReportViewKind(REPORT_PAIRING_LOG).viewSlot, NO_VIEW_SLOT);
    EXPECT_EQ(ReportViewKind(REPORT_PAIRING_LOG).helpContext, 1032);
    EXPECT_EQ(ReportViewKind(REPORT_IT3).helpTopic, "");
    EXPECT_EQ(ReportViewKind(REPORT_IT3).helpContext, 0);
    // The title has to be an empty string and not a null pointer, on which this comparison would
    // fail.
    EXPECT_STREQ(ReportViewKind(7).title, "");
}

TEST(ReportViewKinds, PageLayoutByWidthAndLength)
{
    struct sCase {
        const char* name;
        int longest;
        int printedLines;
        int holds;
        bool landscape;
        int perPage;
        int pages;
    };
    // A page takes 70 lines upright or 45 across, less if it holds fewer, but at least 1. The page
    // count is rounded up: 70 lines at 45 a page give 2 pages, and 3 lines at 1 a page give 3.
    const sCase cases[] = {
        {"100 characters: portrait", 100, 70, 200, false, 70, 1},
        {"101 characters: landscape", 101, 70, 200, true, 45, 2},
        {"one line more than a page", 80, 71, 200, false, 70, 2},
        {"a short page holds fewer lines", 80, 70, 60, false, 60, 2},
        {"an empty report still prints a page", 0, 1, 200, false, 70, 1},
        {"a page that holds nothing still takes a line", 80, 3, 0, false, 1, 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The extent is one line longer than what is printed, as for a report ending in a line
        // end. Counting pages from the extent would turn the first case, 70 lines, into 2 pages.
        const sReportPageLayout layout = ReportPageLayout({c.longest, c.printedLines + 1}, c.printedLines, c.holds);
        EXPECT_EQ(layout.landscape, c.landscape);
        EXPECT_EQ(layout.linesPerPage, c.perPage);
        EXPECT_EQ(layout.pageCount, c.pages);
    }
}

TEST(ReportViewKinds, TheEmptyLineAfterTheLastLineEndIsNotPrinted)
{
    std::string seventy;
    for (int k = 0; k < 70; ++k)
        seventy += "line\n";
    // The extent of this text is 71 lines; printing that many would add a blank second page.
    EXPECT_EQ(PrintedLineCount(seventy), 70);
    EXPECT_EQ(PrintedLineCount(seventy + "last"), 71);
    EXPECT_EQ(PrintedLineCount("a\r\nb"), 2);
    EXPECT_EQ(PrintedLineCount(""), 1);
}

}  // namespace
