// At "final", past the last round, the reports of one round speak of the last round.
#include <gtest/gtest.h>

#include <string>

#include "report_fixture.h"
#include "reports/make_report.h"
#include "reports/report_kind.h"

namespace {

class FinalRoundReports : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        BuildSixPlayers();
        g_RoundCount = 3;  // the three paired rounds are all of them
    }

    std::string Text(int kind, int round)
    {
        g_CurrentRound = round;
        MakeReport(tournament, kind);
        return Report();
    }
};

TEST_F(FinalRoundReports, PairingAndBoardListsShowTheLastRound)
{
    for (const int kind : {REPORT_PAIRINGS, REPORT_BOARD_LIST}) {
        SCOPED_TRACE(kind);
        const std::string lastRound = Text(kind, 2);
        EXPECT_NE(lastRound.find("round 3"), std::string::npos);
        EXPECT_EQ(Text(kind, 3), lastRound);
        EXPECT_EQ(g_CurrentRound, 3);
    }
}

TEST_F(FinalRoundReports, It3NamesTheLastRound)
{
    EXPECT_EQ(Text(REPORT_IT3, 3).substr(0, 36), "IT3 report for data until round 3\n==");
    EXPECT_EQ(Text(REPORT_IT3, 1).substr(0, 34), "IT3 report for data until round 2\n");
}

}  // namespace
