/*
 * Holds the sort rules of a player list: a click changes the sort column or direction, clamping
 * repairs the state after the columns have changed, and sorting reads the state without altering
 * it.
 */
#include "reports/list_column_table.h"

#include <algorithm>

#include "tournament/globals.h"

void ClickColumn(sListColumnTable& table, int column)
{
    if (column < 0 || column >= static_cast<int>(table.columns.size()))
        return;
    if (column == table.sortColumn) {
        table.ascending = !table.ascending;
        return;
    }
    table.sortColumn = column;
    table.ascending = true;
}

void ClampSortColumn(sListColumnTable& table)
{
    if (table.sortColumn < 0 || table.sortColumn >= static_cast<int>(table.columns.size())) {
        table.sortColumn = 0;
        table.ascending = true;
    }
}

void SortByColumn(std::span<CPlayer*> players, const sListColumnTable& table)
{
    if (table.sortColumn < 0 || table.sortColumn >= static_cast<int>(table.columns.size()))
        return;
    const ListCompare compare = table.columns[table.sortColumn].compare;
    const bool ascending = table.ascending;
    // Descending tests for a positive order instead of reversing a sorted list, so players who
    // compare equal keep their relative order in both directions.
    std::stable_sort(players.begin(), players.end(), [compare, ascending](const CPlayer* a, const CPlayer* b) {
        const int order = compare(a, b);
        return ascending ? order < 0 : order > 0;
    });
}
