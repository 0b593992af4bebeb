#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "golden.h"
#include "report_fixture.h"

namespace {

class PairingListReport : public ReportFixture {
protected:
    std::string Write(int round)
    {
        g_CurrentRound = round;
        // GetReportLine counts from the start of the buffer, so text from an earlier report would
        // shift every line number used in the tests.
        ClearReport();
        tournament.WritePairingList();
        return Report();
    }
};

TEST_F(PairingListReport, SixPlayersMatchTheirGoldenFiles)
{
    BuildSixPlayers();
    ExpectMatchesGolden("six_players/pairings_round1.txt", Write(0));
    ExpectMatchesGolden("six_players/pairings_round2.txt", Write(1));
    ExpectMatchesGolden("six_players/pairings_round3.txt", Write(2));
}

TEST_F(PairingListReport, ThreeOneZeroScoringShowsItsPointsInTheScorePair)
{
    BuildSixPlayers();
    // The scoring changes after the games are entered, so the same stored results have to come out
    // as points of the new system.
    tournament.m_ScoringSystem = SCORING_3_1_0;
    ExpectMatchesGolden("six_players_3_1_0/pairings_round1.txt", Write(0));
    ExpectMatchesGolden("six_players_3_1_0/pairings_round3.txt", Write(2));
}

TEST_F(PairingListReport, TeamTournamentMatchesItsGoldenFiles)
{
    BuildSixTeams();
    ExpectMatchesGolden("six_teams/pairings_round1.txt", Write(0));
    ExpectMatchesGolden("six_teams/pairings_round2.txt", Write(1));
    ExpectMatchesGolden("six_teams/pairings_round3.txt", Write(2));
}

TEST_F(PairingListReport, AFourCharacterTablePrefixShiftsTheHeaderAndLengthensTheRule)
{
    BuildSixPlayers();
    std::snprintf(tournament.m_TablePrefix, sizeof tournament.m_TablePrefix, "Brd.");
    ExpectMatchesGolden("six_players/pairings_round2_prefix.txt", Write(1));
}

TEST_F(PairingListReport, ARoundNotYetPairedHasEmptyRowsAndOnlyTheAbsentInTheLegend)
{
    BuildSixPlayers();
    // Round index 3 is round 4, which has no pairings yet. Player 4 is absent in it and player 1
    // is withdrawn; the legend shows both as absent, under their numbers 5 and 2.
    Player(4).SetAbsent(3, true);
    Player(1).SetWithdrawn(1);
    Write(3);
    // The table number is right-aligned in three places, followed by 4 and 90 blanks. The rows
    // below reuse this by replacing just the first three characters.
    const std::string emptyRow = std::string(3 - 1, ' ') + std::to_string(1) + std::string(4, ' ') +
                                 std::string(35 + 5 + 35 + 15, ' ');
    EXPECT_EQ(GetReportLine(3), emptyRow);
    EXPECT_EQ(GetReportLine(4), "  2" + emptyRow.substr(3));
    EXPECT_EQ(GetReportLine(5), "  3" + emptyRow.substr(3));
    EXPECT_EQ(GetReportLine(6), "Absent         : 2 Lindqvist, Sara; 5 Okafor, Ben");
    EXPECT_EQ(GetReportLine(7), "");
    // Three lines of header, three tables for six players, one legend line and the empty line
    // after the last newline make 8.
    EXPECT_EQ(GetReportExtent().lines, 8);
}

TEST_F(PairingListReport, AWhitePlayerWithoutOpponentGetsAnEmptyBlackSide)
{
    AddPlayer("Lonely White");
    AddPlayer("Someone");
    g_RoundCount = 3;
    // Table, colour and result are set directly, so White has a result but no opponent, a state
    // that a normal pairing does not create.
    Player(0).SetTable(0, 1);
    Player(0).SetColor(0, COLOR_WHITE);
    Player(0).SetResult(0, RESULT_WIN, GAME_NORMAL, false);
    Write(0);
    const std::string whiteField = "Lonely White" + std::string(17, ' ') + "( 0  ) ";
    EXPECT_EQ(GetReportLine(3), "  1   " + whiteField + "- " + std::string(35, ' ') + "   1-    " + std::string(7, ' '));
}

TEST_F(PairingListReport, TwoPlayersAtATableWithoutWhiteDidNotPlay)
{
    AddPlayer("Early Bird");
    AddPlayer("Night Owl");
    g_RoundCount = 3;
    // Both players get the table but no colour, so neither of them can be printed as White.
    for (const int player : {0, 1})
        Player(player).SetTable(0, 1);
    Write(0);
    // The name is padded to 29 characters before the score: "Early Bird" has 10 and gets 19
    // blanks.
    const auto field = [](const std::string& name) { return name + std::string(29 - name.size(), ' ') + "( 0  ) "; };
    EXPECT_EQ(GetReportLine(3), "  1    " + field("Early Bird") + "&& " + field("Night Owl") + "  did not play  ");
}

TEST_F(PairingListReport, LongLegendListsWrapUnderTheirLabel)
{
    // Each long name has 26 characters, so its entry with number and separator takes 30. Label and
    // two entries fill 77 characters, and a third would make 107, so it wraps. The second line
    // with the short name ends at 84 and stays whole.
    for (const char* name : {"Abcdefghijklmnopqrstuvwxy1", "Abcdefghijklmnopqrstuvwxy2", "Abcdefghijklmnopqrstuvwxy3",
                             "Abcdefghijklmnopqrstuvwxy4", "Short"})
        AddPlayer(name).SetWithdrawn(1);
    Write(0);
    EXPECT_EQ(GetReportLine(5),
              "Absent         : 1 Abcdefghijklmnopqrstuvwxy1; 2 Abcdefghijklmnopqrstuvwxy2; ");
    EXPECT_EQ(GetReportLine(6), std::string(17, ' ') + "3 Abcdefghijklmnopqrstuvwxy3; 4 Abcdefghijklmnopqrstuvwxy4; 5 Short");
}

TEST_F(PairingListReport, ATeamMatchWithoutResultShowsNoScoreAndTeamByesAreListedByTheirResult)
{
    BuildSixTeams();
    g_RoundCount = 5;
    // The match is paired without a result, so its row has to end in blanks where the score would
    // be.
    Pair(3, 0, 1);
    Player(0).SetTable(3, 1);
    Player(1).SetTable(3, 1);
    // The points decide between a bye listed as a draw and one listed as a win: g_BoardsPerMatch
    // board points give the draw, TeamMaxBoardPoints() the win. The forfeit has its own label.
    Bye(3, 2, GAME_FORFEIT, TeamMaxBoardPoints());
    Bye(3, 3, GAME_BYE, g_BoardsPerMatch);
    Bye(3, 4, GAME_PAB, TeamMaxBoardPoints());
    Write(3);
    EXPECT_TRUE(GetReportLine(3).ends_with("  1-  2 " + std::string(8, ' '))) << GetReportLine(3);
    EXPECT_EQ(GetReportLine(6), "Win  by default: 3 Bishops Corner");
    EXPECT_EQ(GetReportLine(7), "Bye  (draw)    : 4 Pawn Storm");
    EXPECT_EQ(GetReportLine(8), "Bye  (win)     : 5 Queenside Castlers Club XY");
}

TEST_F(PairingListReport, ARoundCountsAsPairedOnceSomeoneHasAnOpponentInIt)
{
    EXPECT_FALSE(tournament.IsCurrentRoundPaired()) << "no players";
    BuildSixPlayers();
    g_CurrentRound = 2;
    EXPECT_TRUE(tournament.IsCurrentRoundPaired());
    g_CurrentRound = 3;
    EXPECT_FALSE(tournament.IsCurrentRoundPaired()) << "round 4 is not paired";
    // Two planned rounds are the indexes 0 and 1. Index 2 still has its opponents from above, but
    // it no longer counts.
    g_RoundCount = 2;
    g_CurrentRound = 2;
    EXPECT_FALSE(tournament.IsCurrentRoundPaired()) << "beyond the planned rounds";
}

}  // namespace
