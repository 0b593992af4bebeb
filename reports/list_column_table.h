#pragma once
// A list's columns with its sort state; a header click sorts, a second click reverses.
#include <optional>
#include <span>
#include <vector>

#include "reports/list_columns.h"

struct sListColumnTable {
    std::vector<sListColumn> columns;
    int sortColumn = 0;
    bool ascending = true;
};

// The column clicked becomes the sort column, ascending; the sort column reverses.
void ClickColumn(sListColumnTable& table, int column);
// A sort column that no longer names a column goes back to the first.
void ClampSortColumn(sListColumnTable& table);
// Orders the players by the sort column and direction; equal players keep their order.
void SortByColumn(std::span<CPlayer*> players, const sListColumnTable& table);

// The players view: fixed columns, "BoardSc" in a team tournament, then one column per
// entry of the ranking order that has one.
extern sListColumnTable g_PlayerViewColumns;
constexpr int PLAYER_VIEW_FIXED_ROOM = 11;
constexpr int PLAYER_VIEW_TIEBREAK_ROOM = 10;
// Rebuilds the columns from g_TeamTournament and g_RankingOrder; the sort state stays
// where it still names a column.
void BuildPlayerViewColumns();
// The column of a tie-break code; none for codes 5, 6 and codes that are no tie-break.
std::optional<sListColumn> TiebreakColumn(int code);

// The player lists of the players sheet; their sort states last for the run.
extern sListColumnTable g_EditPlayerColumns;
extern sListColumnTable g_PairingNumberColumns;
