/*
 * Checks the text that WriteIt3Report leaves in the report buffer: once against a golden file,
 * once for a host federation that is not set, and once for the counts. Each test fills the global
 * tournament first and calls Write() last, because the report reads players, rounds and host
 * federation at that moment. The counting test searches for whole blocks of lines, so label,
 * padding and number have to match together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "golden.h"
#include "report_fixture.h"

namespace {

class It3Report : public ReportFixture {
protected:
    std::string Write()
    {
        // The buffer is cleared first, so a second Write() in the same test returns one report and
        // not two in a row.
        ClearReport();
        tournament.WriteIt3Report();
        return Report();
    }
    void SetHost(const char* federation)
    {
        // snprintf cuts a longer text to the size of the field and always ends it with a null, so
        // no host string can run past the array.
        std::snprintf(tournament.m_Federation, sizeof tournament.m_Federation, "%s", federation);
    }
};

TEST_F(It3Report, SixPlayersMatchTheirGoldenFile)
{
    BuildSixPlayers();
    ExpectMatchesGolden("six_players/it3.txt", Write());
}

TEST_F(It3Report, AHostFederationThatIsNotSetEndsTheReportAfterItsMessage)
{
    BuildSixPlayers();
    // Blank, empty and too short values count as not set, just like the question marks. The
    // expected text is the whole report, so no count may follow the message.
    for (const char* host : {"???", "   ", "", "FR", "?"}) {
        SCOPED_TRACE(host);
        SetHost(host);
        EXPECT_EQ(Write(),
                  "IT3 report for data until round 4\n==================================\n\n"
                  "Host federation not correctly set in tournament info.\n");
    }
}

TEST_F(It3Report, PlayersAreCountedByRatingTitleAndFederation)
{
    struct sEntrant {
        const char* name;
        int rating;
        int title;
        const char* federation;
    };
    // Everyone plays the first round; the last pair only the second, which the report does not reach.
    const sEntrant entrants[] = {
        {"Home GM", 2600, TITLE_GM, "FRA"},     {"Guest WGM", 2300, TITLE_WGM, "GER"},
        {"Guest CM", 2100, TITLE_CM, "ESP"},    {"Unknown WCM", 0, TITLE_WCM, "???"},
        {"Blank Fed", 0, TITLE_NONE, "   "},    {"Short Fed", 1900, TITLE_WGM, "G"},
        {"Late A", 2000, TITLE_GM, "FRA"},      {"Late B", 2000, TITLE_NONE, "FRA"},
    };
    // Players get positions 0 to 7 in table order, and the PlayAt calls below refer to those
    // positions.
    for (const sEntrant& entrant : entrants) {
        CPlayer& player = AddPlayer(entrant.name, entrant.rating);
        player.SetTitle(entrant.title);
        player.SetFederation(entrant.federation);
    }
    g_RoundCount = 3;
    PlayAt(0, 1, 0, 1, RESULT_WIN);
    PlayAt(0, 2, 2, 3, RESULT_DRAW);
    PlayAt(0, 3, 4, 5, RESULT_LOSS);
    PlayAt(1, 1, 6, 7, RESULT_WIN);
    // With the current round at 1 only round index 0 is counted. Late A and Late B meet in round
    // index 1, so they are the two skipped players, and Late A is missing from the GM count below.
    g_CurrentRound = 1;
    SetHost("FRA");

    const std::string report = Write();
    EXPECT_NE(report.find("Players skipped without finished games: 2\n"), std::string::npos);
    // The four rated players are Home GM, Guest WGM, Guest CM and Short Fed. FRA, GER and ESP make
    // three federations; the one-letter "G" is unknown and adds none.
    EXPECT_NE(report.find("Rated players:                        4\n"
                          "Number of feds with rated players:    3\n"
                          "Number of rated players, home fed:    1\n"
                          "Number of rated players, other feds:  2\n"
                          "Number of rated players, unknown fed: 1\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Unrated players:                        2\n"
                          "Number of feds with unrated players:    0\n"
                          "Number of unrated players, home fed:    0\n"
                          "Number of unrated players, other feds:  0\n"
                          "Number of unrated players, unknown fed: 2\n"),
              std::string::npos)
        << report;
    // Guest WGM counts for GER and Short Fed as unknown, which gives two WGMs but one federation.
    EXPECT_NE(report.find("Players with title WGM:      2\n"
                          "Number of feds with WGMs:    1\n"
                          "Number of WGMs, home fed:    0\n"
                          "Number of WGMs, other feds:  1\n"
                          "Number of WGMs, unknown fed: 1\n\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Players with title GM:      1\n"
                          "Number of feds with GMs:    1\n"
                          "Number of GMs, home fed:    1\n"),
              std::string::npos)
        << report;
    // The last block ends without the blank line that closes the WGM block. The leading newline in
    // the pattern ties the match to a full line.
    EXPECT_TRUE(report.ends_with("\nNumber of WFMs, unknown fed: 0\n")) << report;
}

}  // namespace
