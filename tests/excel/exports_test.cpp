// Every export of the six-player tournament and of the six teams, read back by openpyxl.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "export_fixture.h"
#include "support/workbook_dump.h"

namespace {

// The golden file fixes the whole dump; the separate placeholder check still holds if the golden
// file is ever renewed with an unfilled cell in it.
TEST_F(ExcelExportTest, TournamentReportOfSixPlayers)
{
    BuildSixPlayers();
    DescribeTournament();
    const std::string dump =
        Export(EXCEL_TOURNAMENT_REPORT, [&](CPlaceholderSheet& sheet) { FillTournamentReport(sheet, tournament, "France"); });
    ExpectDumpMatchesGolden("tournament_six_players.txt", dump);
    EXPECT_EQ(PlaceholdersLeft(dump), "");
    // The range of the progress bar grows with the rounds: five rounds give 29.
    EXPECT_EQ(host.progressRange, g_RoundCount + 24);
}

TEST_F(ExcelExportTest, TournamentReportOfSixTeamsShowsBoardPoints)
{
    BuildSixTeams();
    const std::string dump =
        Export(EXCEL_TOURNAMENT_REPORT, [&](CPlaceholderSheet& sheet) { FillTournamentReport(sheet, tournament, ""); });
    ExpectDumpMatchesGolden("tournament_six_teams.txt", dump);
    EXPECT_EQ(PlaceholdersLeft(dump), "");
}

TEST_F(ExcelExportTest, TournamentReportBeforeTheFirstRoundKeepsTheRoundColumn)
{
    BuildSixPlayers();
    // For the report this value counts the rounds to show, so 0 leaves no round to fill. The
    // template's round column then keeps its placeholders, which is why PlaceholdersLeft is not
    // expected to be empty here.
    g_CurrentRound = 0;
    const std::string dump =
        Export(EXCEL_TOURNAMENT_REPORT, [&](CPlaceholderSheet& sheet) { FillTournamentReport(sheet, tournament, "France"); });
    EXPECT_NE(dump.find("I6 s '$R'"), std::string::npos) << dump;
    EXPECT_NE(dump.find("I12 s '$RND'"), std::string::npos) << dump;
    // The first text found at J6 is 'Pts': the points follow directly on the single round column
    // I, so no column was inserted.
    EXPECT_EQ(dump.find("J6 s"), dump.find("J6 s 'Pts'"));
}

TEST_F(ExcelExportTest, PairingListOfTheSecondRoundWithAByeAndAnAbsentPlayer)
{
    BuildSixPlayers();
    // Here the value is an index counted from 0, so 1 is the second round. It must be set before
    // the fill, because ResultRows reads it.
    g_CurrentRound = 1;
    const std::string dump = Export(EXCEL_PAIRING_LIST, [&](CPlaceholderSheet& sheet) {
        FillPairingList(sheet, tournament, ResultRows());
    });
    ExpectDumpMatchesGolden("pairing_list_round2.txt", dump);
    EXPECT_EQ(PlaceholdersLeft(dump), "");
}

TEST_F(ExcelExportTest, RankingListSortedByNameKeepsTheRanks)
{
    BuildSixPlayers();
    // The ranks have to be computed before the fill, which takes them from the players and not
    // from their place in the list.
    tournament.ComputeRanks(0);
    std::vector<const CPlayer*> byName;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        byName.push_back(g_Players[slot]);
    // The list is slot order turned round, so a row's position and the player's rank differ and a
    // fill that numbered the rows would not match the golden file.
    std::reverse(byName.begin(), byName.end());
    const std::string dump =
        Export(EXCEL_PLAYERS_RANKING, [&](CPlaceholderSheet& sheet) { FillRankingList(sheet, tournament, byName); });
    ExpectDumpMatchesGolden("ranking_list_reversed.txt", dump);
    EXPECT_EQ(PlaceholdersLeft(dump), "");
}

TEST_F(ExcelExportTest, CrossTableInListOrderAndOrderedByRanking)
{
    BuildSixPlayers();
    // The last argument chooses the order: false keeps the list order, true sorts by rank. Both
    // exports run in one test, and Export dumps the workbook shown last.
    const std::string inListOrder = Export(EXCEL_CROSS_TABLE, [&](CPlaceholderSheet& sheet) {
        FillCrossTable(sheet, tournament, "France", false);
    });
    ExpectDumpMatchesGolden("cross_table_six_players.txt", inListOrder);
    EXPECT_EQ(PlaceholdersLeft(inListOrder), "");
    const std::string byRanking = Export(EXCEL_CROSS_TABLE, [&](CPlaceholderSheet& sheet) {
        FillCrossTable(sheet, tournament, "France", true);
    });
    ExpectDumpMatchesGolden("cross_table_six_players_ranked.txt", byRanking);
}

TEST_F(ExcelExportTest, CrossTableOfSixTeamsShowsBoardPoints)
{
    BuildSixTeams();
    const std::string dump =
        Export(EXCEL_CROSS_TABLE, [&](CPlaceholderSheet& sheet) { FillCrossTable(sheet, tournament, "", false); });
    ExpectDumpMatchesGolden("cross_table_six_teams.txt", dump);
}

TEST_F(ExcelExportTest, CrossTableSizeLimit)
{
    // The recorder has to exist before the checks run, as it catches their messages.
    const CMessageRecorder messages;
    BuildNumberedPlayers(48);
    EXPECT_TRUE(CheckCrossTableSize());
    // One player more than the limit: 48 is still accepted and 49 is not. The single expected
    // message also proves that the accepted size showed none.
    AddPlayer("Player 49", 1000);
    EXPECT_FALSE(CheckCrossTableSize());
    const std::vector<sShownMessage> expected = {
        {"It is not possible to create a cross table of a Swiss tournament with more than 48 players",
         platform::MessageIcon::Error}};
    EXPECT_EQ(messages.Messages(), expected);
}

}  // namespace

namespace {

// Beyond the template's first thousand rows and 52 columns: every placeholder still found.
TEST_F(ExcelExportTest, SixtyFourRoundsAndFortyEightPlayersLeaveNoPlaceholderBehind)
{
    // Twenty players with ratings from 2400 down to 2210 in steps of 10.
    for (int k = 0; k < 20; ++k)
        AddPlayer("Player " + std::to_string(k + 1), 2400 - 10 * k);
    g_RoundCount = MAX_ROUNDS;
    // The ten pairings move on by one player each round: round 0 has 0-1 and 2-3, round 1 has 1-2
    // and so on to 19-0. Modulo 20 the two formulas cover each player once a round, so nobody is
    // without a game, and r % 3 varies the result.
    for (int r = 0; r < MAX_ROUNDS; ++r)
        for (int k = 0; k < 10; ++k)
            Play(r, (2 * k + r) % 20, (2 * k + 1 + r) % 20, r % 3);
    g_CurrentRound = MAX_ROUNDS;
    const std::string report =
        Export(EXCEL_TOURNAMENT_REPORT, [&](CPlaceholderSheet& sheet) { FillTournamentReport(sheet, tournament, ""); });
    EXPECT_EQ(PlaceholdersLeft(report), "");
    // The round columns start at I, the 9th column, so round 64 stands in the 72nd, which is BT.
    EXPECT_NE(report.find("BT6 s 'R64'"), std::string::npos);
    EXPECT_NE(report.find("CB26 n "), std::string::npos) << "the last player's W-We";

    // Starts afresh, or the 48 players of the cross table would join the twenty already there and
    // exceed its size.
    ResetTournament();
    BuildNumberedPlayers(CROSS_TABLE_MAX_PLAYERS);
    const std::string table =
        Export(EXCEL_CROSS_TABLE, [&](CPlaceholderSheet& sheet) { FillCrossTable(sheet, tournament, "", false); });
    EXPECT_EQ(PlaceholdersLeft(table), "");
    // Column BB is the 54th, past the 52 the template begins with. With player 48 there, player 1
    // has the 7th column, G.
    EXPECT_NE(table.find("BB5 n 48"), std::string::npos);
    // Player 48 is in row 53 as well as column BB, so this cell would pair the player with
    // himself: it has no value, just a fill.
    EXPECT_NE(table.find("BB53 n None fmt=General fill=indexed 23"), std::string::npos) << "the last diagonal cell";
    EXPECT_NE(table.find("BD53 n "), std::string::npos) << "the last player's performance";
}

}  // namespace
