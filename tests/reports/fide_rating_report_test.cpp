/*
 * Checks the FIDE rating report as text: notes on lines starting with "#", if there are any, and
 * then the TRF text, whose start the tests find by "012 ". Write produces the whole report, while
 * Trf calls WriteTrf directly to get the part that must close it. Rounds count from 0 in the calls
 * and from 1 in the report. g_CurrentRound bounds the report: the round with that index is no
 * longer part of it, so a test sets it before calling Write.
 */
#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "report_fixture.h"

namespace {

class FideRatingReport : public ReportFixture {
protected:
    std::string Write(int startRound, bool oldTrf06)
    {
        // Tests call Write several times and compare from the start of the text, so each call
        // begins with an empty report.
        ClearReport();
        tournament.WriteFideRatingReport(startRound, oldTrf06);
        return Report();
    }
    // The round last is not included: first 0 and last 3 cover rounds 1 to 3, and equal values
    // cover none.
    std::string Trf(int first, int last, bool oldLetters) const
    {
        std::string trf;
        tournament.WriteTrf(trf, first, last, false, oldLetters);
        return trf;
    }
};

TEST_F(FideRatingReport, SixPlayersMatchTheirGoldenFile)
{
    BuildSixPlayers();
    tournament.ComputeRanks(0);
    ExpectMatchesGolden("six_players/fide_rating.txt", Write(0, false));
}

TEST_F(FideRatingReport, TheChecksAreFollowedByTheReportFormOfTheTrfText)
{
    BuildSixPlayers();
    tournament.ComputeRanks(0);
    for (const bool oldLetters : {false, true}) {
        SCOPED_TRACE(oldLetters);
        for (const int start : {0, 1, 2}) {
            SCOPED_TRACE(start);
            const std::string report = Write(start, oldLetters);
            // The report adds one line end after the TRF text.
            const std::string trf = Trf(start, 3, oldLetters) + "\n";
            // With a shorter report the subtraction below would wrap around and substr would
            // throw.
            ASSERT_GE(report.size(), trf.size());
            EXPECT_EQ(report.substr(report.size() - trf.size()), trf);
        }
    }
}

TEST_F(FideRatingReport, PlayersWithoutAnIdOfFourCharactersOrABirthDateAreListed)
{
    struct sCase {
        const char* id;
        bool yearOfBirth;
        bool listed;
    };
    // A player is listed only when both are lacking: an ID of at least four characters and a year
    // of birth.
    const sCase cases[] = {
        {"123", true, false},   // three digits and a year of birth
        {"1234", false, false}, // four characters are enough
        {"12", false, true},
        {"", false, true},
    };
    for (const sCase& test : cases) {
        CPlayer& player = AddPlayer("Case " + std::to_string(g_PlayerCount + 1), 1500);
        player.SetId(test.id);
        if (test.yearOfBirth)
            player.m_BirthDate.SetYear(1970);
    }
    // Index 3 is Case 4, a listed player, so the list also shows the sex, title and federation
    // columns filled; Case 3 shows them at their defaults.
    Player(3).SetSex('F');
    Player(3).SetTitle(TITLE_WGM);
    Player(3).SetFederation("NOR");
    g_RoundCount = 1;
    const std::string report = Write(0, false);
    EXPECT_EQ(report.substr(0, report.find("012 ")),
              "# Following players have an invalid ID and have no date of birth.\n"
              "# These players cannot be identified.\n"
              "# Please provide either an ID or a date of birth.\n"
              "# The report cannot be used without these data.\n"
              "#    3 m    Case 3                            1500              12     /  /  \n"
              "#    4 w wg Case 4                            1500 NOR                 /  /  \n"
              "\n");
}

TEST_F(FideRatingReport, RoundsWithOpenOrAdjournedGamesFromTheStartRoundOnAreListed)
{
    BuildSixPlayers();
    // Round index 1 gets an adjourned game and index 2 one without a game type, which counts as
    // unfinished; the report calls them rounds 2 and 3.
    Player(1).SetResult(1, RESULT_WIN, GAME_ADJOURNED, true);
    Player(5).SetResult(2, RESULT_WIN, GAME_NONE, true);
    const std::string heading =
        "# Following rounds have adjourned or unfinished games.\n"
        "# Please fix these before using the FIDE rating report\n";
    EXPECT_NE(Write(0, false).find(heading + "# 2 3 \n\n012 "), std::string::npos);
    // Starting at index 2 leaves round 2 out of the check, so only round 3 is named.
    EXPECT_NE(Write(2, false).find(heading + "# 3 \n\n012 "), std::string::npos);
}

// Rounds 1-3 are paired with all their results; shown on an earlier round the report
// says which rounds it holds and which finished ones it leaves out.
TEST_F(FideRatingReport, FinishedRoundsAfterTheReportRoundAreNamed)
{
    BuildSixPlayers();
    tournament.ComputeRanks(0);
    const std::string leftOut =
        "# Following rounds have all their results and are left out.\n"
        "# Go on to a later round to include them.\n";
    struct sCase {
        int shown;
        int start;
        std::string note;  // empty: none
    };
    // With 2 shown, indexes 0 and 1 are held as rounds 1 to 2, and index 2 is left out as round 3.
    // With 1 shown and start 1 the range is empty, yet the finished rounds 2 and 3 are still
    // named.
    const sCase cases[] = {
        {3, 0, ""},
        {2, 0, "# This report holds rounds 1 to 2 only.\n" + leftOut + "# 3 \n\n"},
        {1, 0, "# This report holds round 1 only.\n" + leftOut + "# 2 3 \n\n"},
        {1, 1, "# This report holds no round.\n" + leftOut + "# 2 3 \n\n"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.shown);
        g_CurrentRound = c.shown;
        const std::string report = Write(c.start, false);
        // After the list of players who cannot be identified, before the TRF text.
        const std::string checks = report.substr(0, report.find("012 "));
        const std::size_t note = checks.find("# This report");
        // Compares up to the end of the checks, so nothing may stand between the note and the TRF
        // text.
        EXPECT_EQ(note == std::string::npos ? "" : checks.substr(note), c.note);
    }

    // A later round still open is not finished: nothing is said of it.
    Player(5).SetResult(2, RESULT_WIN, GAME_NONE, true);
    g_CurrentRound = 2;
    EXPECT_EQ(Write(0, false).find("left out"), std::string::npos);
}

TEST_F(FideRatingReport, AStartRoundAfterTheReportRoundCoversNoRound)
{
    BuildSixPlayers();
    // Round 3 is open but lies past the report round, so it must be named neither as unfinished
    // nor as left out.
    Player(5).SetResult(2, RESULT_WIN, GAME_NONE, true);
    tournament.ComputeRanks(0);
    g_CurrentRound = 2;
    const std::string report = Write(3, false);
    EXPECT_EQ(report.find("# Following rounds"), std::string::npos);
    // Start 3 with report round 2 must give the same text as the empty range from 2 to 2.
    const std::string trf = Trf(2, 2, false);
    EXPECT_TRUE(report.ends_with(trf + "\n"));
    // Every player record ends after the rank, with no points.
    EXPECT_NE(trf.find(" 0.0 "), std::string::npos);
    // Points summed over no round must not print as negative zero.
    EXPECT_EQ(trf.find("-0."), std::string::npos);
}

}  // namespace
