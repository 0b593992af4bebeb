// Every export of the six-player tournament and of the six teams, read back by openpyxl.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "export_fixture.h"
#include "support/workbook_dump.h"

namespace {

TEST_F(ExcelExportTest, TournamentReportOfSixPlayers)
{
    BuildSixPlayers();
    DescribeTournament();
    const std::string dump =
        Export(EXCEL_TOURNAMENT_REPORT, [&](CPlaceholderSheet& sheet) { FillTournamentReport(sheet, tournament, "France"); });
    ExpectDumpMatchesGolden("tournament_six_players.txt", dump);
    EXPECT_EQ(PlaceholdersLeft(dump), "");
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
    g_CurrentRound = 0;
    const std::string dump =
        Export(EXCEL_TOURNAMENT_REPORT, [&](CPlaceholderSheet& sheet) { FillTournamentReport(sheet, tournament, "France"); });
    EXPECT_NE(dump.find("I6 s '$R'"), std::string::npos) << dump;
    EXPECT_NE(dump.find("I12 s '$RND'"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("J6 s"), dump.find("J6 s 'Pts'"));
}

TEST_F(ExcelExportTest, PairingListOfTheSecondRoundWithAByeAndAnAbsentPlayer)
{
    BuildSixPlayers();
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
    tournament.ComputeRanks(0);
    std::vector<const CPlayer*> byName;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        byName.push_back(g_Players[slot]);
    std::reverse(byName.begin(), byName.end());
    const std::string dump =
        Export(EXCEL_PLAYERS_RANKING, [&](CPlaceholderSheet& sheet) { FillRankingList(sheet, tournament, byName); });
    ExpectDumpMatchesGolden("ranking_list_reversed.txt", dump);
    EXPECT_EQ(PlaceholdersLeft(dump), "");
}

TEST_F(ExcelExportTest, CrossTableInListOrderAndOrderedByRanking)
{
    BuildSixPlayers();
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
    const CMessageRecorder messages;
    BuildNumberedPlayers(48);
    EXPECT_TRUE(CheckCrossTableSize());
    AddPlayer("Player 49", 1000);
    EXPECT_FALSE(CheckCrossTableSize());
    const std::vector<sShownMessage> expected = {
        {"It is not possible to create a cross table of a Swiss tournament with more than 48 players",
         platform::MessageIcon::Error}};
    EXPECT_EQ(messages.Messages(), expected);
}

}  // namespace
