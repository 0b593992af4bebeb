/*
 * Turns the players view into a table of texts: RankingListRows copies and sorts the players,
 * RankingListTable formats such rows through the same columns, and both first call
 * BuildPlayerViewColumns, so neither relies on the other having run.
 */
#include "app/core/excel_rows.h"

#include "reports/list_column_table.h"
#include "tournament/tournament.h"

namespace {

sListTable TableOf(const std::vector<sListColumn>& columns, const std::vector<const CPlayer*>& rows)
{
    sListTable table;
    for (const sListColumn& column : columns)
        table.headings.emplace_back(column.name);
    for (const CPlayer* player : rows) {
        std::vector<std::string> cells;
        for (const sListColumn& column : columns)
            cells.push_back(CellText(column.format, player));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

}  // namespace

std::vector<const CPlayer*> RankingListRows()
{
    BuildPlayerViewColumns();
    // Player slots start at 1, hence the offset. Sorting this copy leaves g_Players, whose slots
    // other code indexes, in its own order.
    std::vector<CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
    SortByColumn(players, g_PlayerViewColumns);
    return {players.begin(), players.end()};
}

sListTable RankingListTable(const std::vector<const CPlayer*>& rows)
{
    BuildPlayerViewColumns();
    return TableOf(g_PlayerViewColumns.columns, rows);
}
