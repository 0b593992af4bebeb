/*
 * Collects players as rows and turns them into text tables for the Excel commands. Call a rows
 * function first and hand its result to the table function of the same name; both tables are
 * filled by one helper. Everything is read from the global tournament state, and the rows only
 * point at its players, so build the table before the players or the round change.
 */
#include "app/core/excel_rows.h"

#include <algorithm>

#include "reports/list_column_table.h"
#include "tournament/tournament.h"

namespace {

sListTable TableOf(const std::vector<sListColumn>& columns, const std::vector<const CPlayer*>& rows)
{
    sListTable table;
    for (const sListColumn& column : columns)
        table.headings.emplace_back(column.name);
    // Each row gets one cell per column in heading order. Without players the table still has its
    // headings.
    for (const CPlayer* player : rows) {
        std::vector<std::string> cells;
        for (const sListColumn& column : columns)
            cells.push_back(CellText(column.format, player));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

}  // namespace

std::vector<const CPlayer*> PairingListRows()
{
    std::vector<const CPlayer*> boards;
    std::vector<const CPlayer*> others;
    // Player slots count from 1, so slot 0 is skipped.
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer* player = g_Players[slot];
        // A black player with an opponent is left out, since White's row already shows him through
        // the opponent columns. If 1 has White against 2 and 3 has no opponent, the rows are 1 and
        // 3.
        if (player->GetOpponent(g_CurrentRound) == nullptr)
            others.push_back(player);
        else if (player->GetColor(g_CurrentRound) == COLOR_WHITE)
            boards.push_back(player);
    }
    // Equal table numbers keep their slot order.
    std::stable_sort(boards.begin(), boards.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->GetTable(g_CurrentRound) < b->GetTable(g_CurrentRound);
    });
    boards.insert(boards.end(), others.begin(), others.end());
    return boards;
}

sListTable PairingListTable(const std::vector<const CPlayer*>& rows)
{
    const std::vector<sListColumn> columns = {
        {"Table", nullptr, ColFormatTable, 40},        {"White", nullptr, ColFormatName, 88},
        {"Score", nullptr, ColFormatScore, 40},        {"Black", nullptr, ColFormatOpponentName, 88},
        {"Score", nullptr, ColFormatOpponentScore, 40}, {"Results", nullptr, ResultCell, 70},
        {"Nrs", nullptr, ColFormatPairNumbers, 60},    {"WFed.", nullptr, ColFormatFed, 50},
        {"BFed.", nullptr, ColFormatOpponentFed, 50},
    };
    return TableOf(columns, rows);
}

std::vector<const CPlayer*> RankingListRows()
{
    BuildPlayerViewColumns();
    // Sorting works on a copy of the pointers and leaves g_Players in slot order.
    std::vector<CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
    SortByColumn(players, g_PlayerViewColumns);
    return {players.begin(), players.end()};
}

sListTable RankingListTable(const std::vector<const CPlayer*>& rows)
{
    // Rebuilt here as well, so the headings do not depend on an earlier call to RankingListRows.
    BuildPlayerViewColumns();
    return TableOf(g_PlayerViewColumns.columns, rows);
}
