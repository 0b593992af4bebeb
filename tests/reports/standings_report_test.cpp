#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "golden.h"
#include "report_fixture.h"
#include "reports/report_kind.h"

namespace {

struct sStandingsKind {
    int kind;
    const char* file;
};

// The file names are the same for each set of golden files; the folder passed to
// ExpectAllKindsMatch tells the sets apart.
constexpr sStandingsKind kStandingsKinds[] = {
    {REPORT_RATING_RESULTS, "rating_results.txt"},
    {REPORT_TOURNAMENT_RESULTS, "tournament_results.txt"},
    {REPORT_RANKING, "ranking.txt"},
    {REPORT_RANKING_GAMES, "ranking_games.txt"},
    {REPORT_CROSS_TABLE, "cross_table.txt"},
    {REPORT_SHORT_RANKING, "short_ranking.txt"},
};

class StandingsReports : public ReportFixture {
protected:
    std::string Write(int kind)
    {
        // Writers append to the global buffer, so without this a second report in the same test
        // would follow the first and shift the line numbers.
        ClearReport();
        // The short ranking has a writer of its own; the other kinds share one that switches on
        // the kind.
        if (kind == REPORT_SHORT_RANKING)
            tournament.WriteShortRanking(kind);
        else
            tournament.WriteRankingReport(kind);
        return Report();
    }

    void ExpectAllKindsMatch(const std::string& folder)
    {
        for (const sStandingsKind& standings : kStandingsKinds) {
            SCOPED_TRACE(standings.file);
            ExpectMatchesGolden(folder + "/" + standings.file, Write(standings.kind));
        }
    }
};

TEST_F(StandingsReports, SixPlayersMatchTheirGoldenFiles)
{
    BuildSixPlayers();
    ExpectAllKindsMatch("six_players");
}

TEST_F(StandingsReports, ThreeOneZeroScoringMatchesItsGoldenFiles)
{
    BuildSixPlayers();
    // Changed after the games are entered: the same results have to be reported under the other
    // scoring.
    tournament.m_ScoringSystem = SCORING_3_1_0;
    ExpectAllKindsMatch("six_players_3_1_0");
}

TEST_F(StandingsReports, TeamTournamentMatchesItsGoldenFiles)
{
    BuildSixTeams();
    ExpectAllKindsMatch("six_teams");
}

TEST_F(StandingsReports, WithoutPlayersOnlyTheHeadingIsWritten)
{
    std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "Empty");
    EXPECT_EQ(Write(REPORT_RANKING),
              "Ranking before initial round of Empty\n"
              "No.  PNo.  Name                       Score WP    SB     PS    rat.  TPR  W-We\n" +
                  std::string(79, '-') + "\n");
    // Three written lines plus the empty one after the last line end.
    EXPECT_EQ(GetReportExtent().lines, 4);
    EXPECT_EQ(Write(REPORT_SHORT_RANKING),
              "Short ranking after round 0 of Empty\nNo.  Name     (score)\n" + std::string(97, '-') + "\n");
}

TEST_F(StandingsReports, BeforeTheFirstRoundEveryoneSharesRankOneAndNoRoundIsShown)
{
    BuildSixPlayers();
    // The three played rounds stay stored, but with the current round at 0 they must not count:
    // everyone has the same score, and no round columns appear.
    g_CurrentRound = 0;

    Write(REPORT_TOURNAMENT_RESULTS);
    EXPECT_EQ(GetReportLine(0), "Tournament Results Table before initial round of Spring Open");
    EXPECT_EQ(GetReportLine(1), " nr Name                       ");
    EXPECT_EQ(GetReportLine(2), std::string(31, '-'));
    EXPECT_EQ(GetReportLine(3), "  1 Kowalski, Jan              ");

    Write(REPORT_RANKING);
    // A shared rank is printed for the first of the group and left blank for the other five.
    EXPECT_EQ(GetReportLine(3).substr(0, 5), "  1. ");
    for (int line = 4; line < 9; ++line)
        EXPECT_EQ(GetReportLine(line).substr(0, 5), "     ") << line;

    Write(REPORT_CROSS_TABLE);
    // Row k holds its "x" in column k and blanks elsewhere.
    for (int row = 0; row < 6; ++row) {
        std::string cells;
        for (int column = 0; column < 6; ++column)
            cells += column == row ? " x" : "  ";
        EXPECT_EQ(GetReportLine(3 + row).substr(30), cells) << row;
    }
}

TEST_F(StandingsReports, AnUnratedPlayerShowsThePointsAboveHalfOfTheRatedGamesElseThePerformance)
{
    AddPlayer("Unrated");
    for (const char* name : {"A", "B", "C", "D"})
        AddPlayer(name, 2000);
    g_RoundCount = 5;
    // Player 0 wins the first three games, the second of them with black, and loses the fourth.
    PlayAt(0, 1, 0, 1, RESULT_WIN);
    PlayAt(1, 1, 2, 0, RESULT_LOSS);
    PlayAt(2, 1, 0, 3, RESULT_WIN);
    PlayAt(3, 1, 4, 0, RESULT_WIN);
    g_CurrentRound = 4;

    Write(REPORT_RATING_RESULTS);
    // 3 points from 4 rated games are 1 above the half of 2, shown as +1.00.
    EXPECT_EQ(GetReportLine(3).substr(39), "0000           3.0 2000  4  3   +1.00");

    Player(0).SetResult(2, RESULT_LOSS, GAME_NORMAL, true);
    Write(REPORT_RATING_RESULTS);
    // 2 from 4 is no longer above half, so the performance of 2000 takes the place of the surplus.
    EXPECT_EQ(GetReportLine(3).substr(39), "0000           2.0 2000  4  2    2000");
    Write(REPORT_RANKING);
    const std::string unrated = GetReportLine(3);
    EXPECT_EQ(unrated.substr(11, 7), "Unrated");
    // The last two columns are the performance and W-We, and the latter falls back to the
    // performance as well.
    EXPECT_EQ(unrated.substr(unrated.size() - 11), " 2000  2000");
}

TEST_F(StandingsReports, AGroupOfEqualScoresShowsItsRankOnceWhateverTheTiebreaks)
{
    BuildSixPlayers();
    Write(REPORT_RANKING);
    // Kowalski and Moreau share 2.5 points, Novak and Petit 1 point.
    const char* const ranks[] = {"  1. ", "     ", "  3. ", "  4. ", "     ", "  6. "};
    for (int place = 0; place < 6; ++place)
        EXPECT_EQ(GetReportLine(3 + place).substr(0, 5), ranks[place]) << place;
}

TEST_F(StandingsReports, ShortRankingCutsNamesAtACommaFromTheThirdCharacterAndWrapsLongGroups)
{
    for (const char* name : {"Li, Wei", "A,b", "Ortega Y Gasset, Jose", "Vanderbilt-Rothschild", "Abernathy-Whitfield",
                             "Montgomery-Fitzgerald", "Carrington-Blackwood"})
        AddPlayer(name);
    // With zeros throughout, each place would name player 0. The seven different names below show
    // that the writer works out the order itself.
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    Write(REPORT_SHORT_RANKING);
    // The comma in "Li, Wei" is the third character, so the name is cut there; in "A,b" it is the
    // second, so the name stays whole.
    EXPECT_EQ(GetReportLine(3), "  1. Li, A,b, Ortega Y Gasset, Vanderbilt-Rothschild, Abernathy-Whitfield, ");
    // The continuation is indented by the width of the rank, and the score of the group comes
    // once, after its last name.
    EXPECT_EQ(GetReportLine(4), "     Montgomery-Fitzgerald, Carrington-Blackwood   (0)");
    EXPECT_EQ(GetReportLine(5), "");
    EXPECT_EQ(GetReportExtent().lines, 6);
}

}  // namespace
