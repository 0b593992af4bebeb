/*
 * Writes cross tables through the ranking report and checks their layout and cells. Small
 * tournaments are compared with golden files, while the other tests cut single lines at column 30,
 * where the cells begin. A row's line number is its rank plus two, because three lines come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "golden.h"
#include "report_fixture.h"
#include "reports/report_kind.h"

namespace {

class CrossTableReport : public ReportFixture {
protected:
    std::string Write(int kind)
    {
        ClearReport();
        tournament.WriteRankingReport(kind);
        return Report();
    }
};

TEST_F(CrossTableReport, TwentyFourPlayersFitTheTwoCharacterColumns)
{
    BuildNumberedPlayers(24);
    ExpectMatchesGolden("cross_table_24.txt", Write(REPORT_CROSS_TABLE));
}

TEST_F(CrossTableReport, TwentyFivePlayersUseTheOneCharacterColumns)
{
    BuildNumberedPlayers(25);
    ExpectMatchesGolden("cross_table_25.txt", Write(REPORT_CROSS_TABLE_WIDE));
}

TEST_F(CrossTableReport, BeyondFortyEightPlayersOnlyTheFirstRankedGetColumnsButEveryoneARow)
{
    BuildNumberedPlayers(50);
    Write(REPORT_CROSS_TABLE_WIDE);
    // Three lines before the rows, 50 rows and one line more.
    EXPECT_EQ(GetReportExtent().lines, 3 + 50 + 1);
    // 30 characters of rank and name, then 48 cells of one character, even for players ranked 49
    // and 50.
    for (int line = 3; line < 53; ++line)
        EXPECT_EQ(GetReportLine(line).size(), 30u + 48u) << line;
}

TEST_F(CrossTableReport, AFullLengthNameIsFollowedDirectlyByTheFirstCell)
{
    AddPlayer("Abcdefghijklmnopqrstuvwxyz");
    Write(REPORT_CROSS_TABLE_WIDE);
    // The rank takes four characters and the name 26, which fills all 30. The x is the player's
    // own cell.
    EXPECT_EQ(GetReportLine(3), "  1 Abcdefghijklmnopqrstuvwxyzx");
}

TEST_F(CrossTableReport, TheFirstOfTwoMeetingsDecidesTheCell)
{
    AddPlayer("First");
    AddPlayer("Second");
    g_RoundCount = 2;
    // First wins in the opening round and loses the second, so the cells 1 and 0 come from the
    // opening round alone.
    PlayAt(0, 1, 0, 1, RESULT_WIN);
    PlayAt(1, 1, 1, 0, RESULT_WIN);
    g_CurrentRound = 2;
    Write(REPORT_CROSS_TABLE);
    EXPECT_EQ(GetReportLine(3).substr(30), " x 1");
    EXPECT_EQ(GetReportLine(4).substr(30), " 0 x");
}

TEST_F(CrossTableReport, ForfeitsShowTheirSignUnderEitherScoringAndOpenGamesAQuestionMark)
{
    AddPlayer("Winner");
    AddPlayer("Loser");
    AddPlayer("Drawer A");
    AddPlayer("Drawer B");
    AddPlayer("Open A");
    AddPlayer("Open B");
    g_RoundCount = 2;
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    PlayAt(0, 1, 0, 1, RESULT_WIN, GAME_FORFEIT);
    PlayAt(0, 2, 2, 3, RESULT_DRAW, GAME_FORFEIT);
    PlayAt(0, 3, 4, 5, RESULT_WIN, GAME_ADJOURNED);
    g_CurrentRound = 1;
    // A forfeit is shown by sign and not by points, so both scoring systems must give the same
    // cells.
    for (const int scoring : {SCORING_1_HALF_0, SCORING_3_1_0}) {
        SCOPED_TRACE(scoring);
        tournament.m_ScoringSystem = scoring;
        Write(REPORT_CROSS_TABLE_WIDE);
        // Ranking order: Winner and Open A (an adjourned game counts), the drawers, Loser, Open B.
        EXPECT_EQ(GetReportLine(3).substr(30), "x   + ");
        EXPECT_EQ(GetReportLine(4).substr(30), " x   ?");
        EXPECT_EQ(GetReportLine(5).substr(30), "  x=  ");
        EXPECT_EQ(GetReportLine(7).substr(30), "-   x ");
        EXPECT_EQ(GetReportLine(8).substr(30), " ?   x");
    }
}

}  // namespace
