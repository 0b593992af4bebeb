/*
 * Writes the board list for a chosen round and compares it with golden files and with the expected
 * name order.
 */
#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "report_fixture.h"

namespace {

class BoardListReport : public ReportFixture {
protected:
    std::string Write(int round)
    {
        // Rounds count from zero, so Write(0) gives the list of round 1.
        g_CurrentRound = round;
        ClearReport();
        tournament.WriteBoardList();
        return Report();
    }
};

TEST_F(BoardListReport, SixPlayersMatchTheirGoldenFiles)
{
    BuildSixPlayers();
    ExpectMatchesGolden("six_players/board_list_round1.txt", Write(0));
    ExpectMatchesGolden("six_players/board_list_round2.txt", Write(1));
}

TEST_F(BoardListReport, PlayersComeInNameOrderCapitalsFirst)
{
    AddPlayer("beta");
    AddPlayer("Alpha");
    AddPlayer("Beta");
    Write(0);
    EXPECT_EQ(GetReportLine(3).substr(0, 5), "Alpha");
    // The fifth character is padding, which proves that the name ends there.
    EXPECT_EQ(GetReportLine(4).substr(0, 5), "Beta ");
    EXPECT_EQ(GetReportLine(5).substr(0, 5), "beta ");
}

}  // namespace
