// The rows of the results view: boards by table, then byes, then absences, in one table.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/results/results_entry.h"
#include "app/core/results/results_view_rows.h"
#include "app/core/pairing_sheet/round_byes.h"
#include "support/tournament_fixture.h"

namespace {

// Builds one round that contains every kind of row, so the tests can compare the whole view at
// once.
class ResultsViewRowsTest : public TournamentFixture {
protected:
    // Ten players in round 1: boards at tables 1 and 2, a pairing-allocated bye, a half-point
    // bye, an absent player, two players sharing table 3 without colours, and a team left
    // alone at table 4 after its forfeit undid the pairing.
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C", "D", "Pab", "Half", "Away", "Shared1", "Shared2", "Alone"})
            AddPlayer(name);
        // The numbers count from 0, while the view shows them from 1.
        for (int k = 0; k < g_PlayerCount; ++k)
            Player(k).SetPairingNumber(k);
        g_RoundCount = 2;
        g_RoundsPaired = 1;
        g_CurrentRound = 0;
        Play(0, 0, 1, RESULT_WIN);
        Pair(0, 2, 3);
        for (const auto& [player, table] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 2}, {7, 3}, {8, 3}, {9, 4}})
            Player(player).SetTable(0, table);
        Bye(0, 4, GAME_PAB, RESULT_WIN);
        Bye(0, 5, GAME_BYE, RESULT_DRAW);
        // The half-point bye also makes the player unavailable for pairing.
        Player(5).SetPairable(0, false);
        Absent(0, 6);
        for (const int player : {7, 8, 9})
            Bye(0, player, GAME_NONE, RESULT_LOSS);
        // Must follow the loop, which gave this player an empty game; the forfeit win replaces it.
        Bye(0, 9, GAME_FORFEIT, RESULT_WIN);
    }

    std::vector<std::string> Cells(const sResultsRow& row) const { return ResultsRowCells(tournament, row); }
};

TEST_F(ResultsViewRowsTest, EveryPlayerOfAPairedRoundHasARow)
{
    const auto p = [](int k) { return g_Players[k + 1]; };
    // The two players sharing table 3 appear there and again among the byes, since they have no
    // opponent. Table 4 counts as empty although one team was placed at it, and table 5, where
    // nobody sits, still gets a row.
    const std::vector<sResultsRow> expected = {
        {ResultsRowKind::Board, 1, p(0), p(1)},      {ResultsRowKind::Board, 2, p(2), p(3)},
        {ResultsRowKind::Shared, 3, p(7), p(8)},     {ResultsRowKind::EmptyTable, 4, nullptr, nullptr},
        {ResultsRowKind::EmptyTable, 5, nullptr, nullptr},
        {ResultsRowKind::Bye, 0, p(4), nullptr},     {ResultsRowKind::Bye, 0, p(5), nullptr},
        {ResultsRowKind::Bye, 0, p(7), nullptr},     {ResultsRowKind::Bye, 0, p(8), nullptr},
        {ResultsRowKind::Bye, 0, p(9), nullptr},     {ResultsRowKind::Absent, 0, p(6), nullptr},
    };
    const std::vector<sResultsRow> rows = ResultsViewRows(tournament, 0);
    // Stops the test on a difference, because the row numbers below rely on this exact order.
    ASSERT_EQ(rows, expected);

    // Scores are those before the round: A has won on table 1 but still shows 0.0. Rows without a
    // table show a dash, and "8 & 9" are the numbers 7 and 8 plus one.
    const struct {
        std::size_t row;
        std::vector<std::string> cells;
    } shown[] = {
        {0, {"1", "A", "0.0", "B", "0.0", "1-0", "1 - 2", "", ""}},
        {2, {"3", "Shared1", "0.0", "Shared2", "0.0", "did not play", "8 & 9", "", ""}},
        {3, {"4", "", "", "", "", "", "", "", ""}},
        {9, {"-", "Alone", "0.0", "", "", "1 forf", "10", "", ""}},
        {10, {"-", "Away", "0.0", "", "", "Absent", "7", "", ""}},
    };
    for (const auto& s : shown)
        EXPECT_EQ(Cells(rows[s.row]), s.cells) << s.row;
}

TEST_F(ResultsViewRowsTest, ARoundNotYetPairedListsItsByesAndAbsences)
{
    // Only one round is paired, so index 1 has no boards yet and just the two exceptions give
    // rows.
    g_CurrentRound = 1;
    Player(5).SetPairable(1, false);
    Player(6).SetAbsent(1, true);
    const std::vector<sResultsRow> rows = ResultsViewRows(tournament, 1);
    const std::vector<sResultsRow> expected = {{ResultsRowKind::Bye, 0, g_Players[6], nullptr},
                                               {ResultsRowKind::Absent, 0, g_Players[7], nullptr}};
    EXPECT_EQ(rows, expected);
}

TEST_F(ResultsViewRowsTest, SortingAndThePairingListFollowTheShownOrder)
{
    std::vector<sResultsRow> rows = ResultsViewRows(tournament, 0);
    // Column 1 is the name of the first player and false asks for descending order, which puts
    // "Shared2" before all other names.
    SortResultsRows(rows, 1, false);
    // Rows of empty tables have no player, so the first row with a name is searched for and not
    // assumed to be the first row.
    const auto named = std::find_if(rows.begin(), rows.end(), [](const sResultsRow& row) { return row.player; });
    ASSERT_NE(named, rows.end());
    EXPECT_STREQ(named->player->GetName(), "Shared2");
    const sListTable table = ResultsRowsTable(tournament, rows);
    ASSERT_EQ(table.rows.size(), rows.size());
    EXPECT_EQ(table.headings[1], "White");
    EXPECT_EQ(table.rows[static_cast<std::size_t>(named - rows.begin())][1], "Shared2");
    const std::vector<sPairingListRow> listed = PairingListRows(tournament, rows);
    // The pairing list must keep the sorted order and repeat the text of column 5, the result, row
    // by row.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(listed[k].player, rows[k].player);
        EXPECT_EQ(listed[k].result, table.rows[k][5]);
    }
}

class TeamForfeitRowsTest : public TournamentFixture {};

TEST_F(TeamForfeitRowsTest, ATeamThatWonAForfeitKeepsARowAfterTheLosersForfeitIsRemoved)
{
    BuildTeamTournament();
    for (int k = 0; k < g_PlayerCount; ++k)
        Player(k).SetPairingNumber(k);
    for (const auto& [team, table] : {std::pair{0, 1}, {2, 1}, {3, 2}, {4, 2}, {1, 3}, {5, 3}})
        Player(team).SetTable(1, table);
    g_CurrentRound = 1;
    // The forfeit win undoes the pairing, so from here on winner and loser are two separate
    // players without opponent.
    ASSERT_TRUE(ApplyTeamLine(tournament, Player(3), TEAM_LINE_WHITE_FORFEIT_WIN).pairingUndone);
    // Removing the loser's forfeit must touch only the loser; the winner has no link left through
    // which a board row could show him.
    RemoveBye(Player(4), 1);

    const std::vector<sResultsRow> rows = ResultsViewRows(tournament, 1);
    const auto winner = std::find_if(rows.begin(), rows.end(), [&](const sResultsRow& row) {
        return row.player == &Player(3);
    });
    ASSERT_NE(winner, rows.end());
    EXPECT_EQ(winner->kind, ResultsRowKind::Bye);
    // The winner was placed at table 2, but a bye row shows a dash there.
    EXPECT_EQ(ResultsRowCells(tournament, *winner)[0], "-");
}

}  // namespace
