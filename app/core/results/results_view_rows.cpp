/*
 * Reads each player's table, colour and opponent in a round, builds rows from them and turns the
 * rows into text. ResultsViewRows decides who gets which kind of row, and SortResultsRows may then
 * reorder them. The table and the pairing list both take their texts from ResultsRowCells, so they
 * agree with each other. Rows point to the players and do not copy them, so they are valid only as
 * long as those players exist. Rounds count from zero here and from one in the caption.
 */
#include "app/core/results/results_view_rows.h"

#include <algorithm>

#include "app/core/pairing_sheet/pairing_sheet_columns.h"
#include "platform/format.h"
#include "tournament/tournament.h"

namespace {

// These positions must follow the order of g_ResultsViewColumns.columns, which needs at least nine
// entries: ResultsRowCells writes to them by index without a range check.
constexpr int COLUMN_TABLE = 0;
constexpr int COLUMN_WHITE = 1;
constexpr int COLUMN_WHITE_SCORE = 2;
constexpr int COLUMN_BLACK = 3;
constexpr int COLUMN_BLACK_SCORE = 4;
constexpr int COLUMN_RESULTS = 5;
constexpr int COLUMN_NUMBERS = 6;
constexpr int COLUMN_WHITE_FED = 7;
constexpr int COLUMN_BLACK_FED = 8;

}  // namespace

std::vector<sResultsRow> ResultsViewRows(const CTournament& tournament, int r)
{
    std::vector<sResultsRow> rows;
    if (r < 0 || r >= MAX_ROUNDS)
        return rows;
    // Round indexes start at zero, so with three rounds paired r may be 0, 1 or 2.
    const bool paired = r < g_RoundsPaired;
    if (tournament.IsCurrentRoundPaired()) {
        const int first = tournament.m_FirstTable;
        // Two players share a table, so 9 players starting from table 1 give tables 1 to 4, and
        // the odd player gets none.
        for (int t = first; t < first + g_PlayerCount / 2; ++t) {
            // The row stays an empty table unless a player is found; setting row.player also ends
            // the search.
            sResultsRow row{ResultsRowKind::EmptyTable, t, nullptr, nullptr};
            for (int slot = 1; slot <= g_PlayerCount && row.player == nullptr; ++slot) {
                CPlayer* const player = g_Players[slot];
                if (player->GetTable(r) != t)
                    continue;
                // The board is built from its white player. A black player met first matches
                // neither branch, and the search goes on to his opponent.
                if (player->GetColor(r) == COLOR_WHITE) {
                    row = {ResultsRowKind::Board, t, player, player->GetOpponent(r)};
                } else if (player->GetColor(r) == COLOR_NONE) {
                    CPlayer* const partner = tournament.FindTableOpponent(player, r);
                    // Both players without colours would pass here, so only the one with the lower
                    // pairing number makes the row. Someone without a partner makes none, and the
                    // table remains empty.
                    if (partner != nullptr && partner->GetPairingNumber() > player->GetPairingNumber())
                        row = {ResultsRowKind::Shared, t, player, partner};
                }
            }
            rows.push_back(row);
        }
    }
    // A player left at a table without partner (a team whose forfeit undid the pairing)
    // has no board row, so it is listed here whatever table it keeps.
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer* const player = g_Players[slot];
        // Before the round is paired, a player who can still be paired is merely waiting and is
        // left out; afterwards he counts as having a bye.
        if (player->GetColor(r) == COLOR_NONE && !player->IsUnavailable(r) && (!player->CanBePaired(r) || paired))
            rows.push_back({ResultsRowKind::Bye, 0, player, nullptr});
    }
    // A separate pass puts the absent players last. IsUnavailable divides the two passes, so
    // nobody is listed in both.
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer* const player = g_Players[slot];
        if (player->GetColor(r) == COLOR_NONE && player->IsUnavailable(r))
            rows.push_back({ResultsRowKind::Absent, 0, player, nullptr});
    }
    return rows;
}

std::vector<std::string> ResultsRowCells(const CTournament& tournament, const sResultsRow& row)
{
    const auto& columns = g_ResultsViewColumns.columns;
    // One blank cell for each column; a row kind fills only what applies to it.
    std::vector<std::string> cells(columns.size());
    switch (row.kind) {
    case ResultsRowKind::EmptyTable:
        cells[COLUMN_TABLE] = tournament.m_TablePrefix + std::to_string(row.table);
        break;
    case ResultsRowKind::Board:
        for (std::size_t c = 0; c < columns.size(); ++c)
            cells[c] = CellText(columns[c].format, row.player);
        break;
    case ResultsRowKind::Shared:
        cells[COLUMN_TABLE] = tournament.m_TablePrefix + std::to_string(row.table);
        // A column format takes a single player, so the right-hand cells have to be filled from
        // the partner explicitly.
        cells[COLUMN_WHITE] = row.player->GetName();
        cells[COLUMN_WHITE_SCORE] = CellText(ColFormatScore, row.player);
        cells[COLUMN_BLACK] = row.partner->GetName();
        cells[COLUMN_BLACK_SCORE] = CellText(ColFormatScore, row.partner);
        // Pairing numbers are stored from zero: 4 and 11 show as "5 & 12".
        cells[COLUMN_NUMBERS] =
            platform::FormatText("%d & %d", row.player->GetPairingNumber() + 1, row.partner->GetPairingNumber() + 1);
        cells[COLUMN_WHITE_FED] = row.player->GetFederation();
        cells[COLUMN_BLACK_FED] = row.partner->GetFederation();
        cells[COLUMN_RESULTS] = "did not play";
        break;
    case ResultsRowKind::Bye:
    case ResultsRowKind::Absent:
        for (std::size_t c = 0; c < columns.size(); ++c)
            cells[c] = CellText(columns[c].format, row.player);
        // Written after the loop so that it replaces the text of the column's own format. A bye
        // keeps the formatted result, while an absent player gets a fixed one.
        cells[COLUMN_TABLE] = "-";
        if (row.kind == ResultsRowKind::Absent)
            cells[COLUMN_RESULTS] = "Absent";
        break;
    }
    return cells;
}

void SortResultsRows(std::vector<sResultsRow>& rows, int column, bool ascending)
{
    // An index outside the columns throws std::out_of_range; a negative one becomes a huge
    // unsigned number and throws too.
    const ListCompare compare = g_ResultsViewColumns.columns.at(static_cast<std::size_t>(column)).compare;
    std::stable_sort(rows.begin(), rows.end(), [&](const sResultsRow& a, const sResultsRow& b) {
        // Empty tables have a null player, so each column's compare function must accept null.
        const int order = compare(a.player, b.player);
        // Descending order tests for greater instead of negating the ascending test. Equal rows
        // must compare false both ways, as the sort requires.
        return ascending ? order < 0 : order > 0;
    });
}

sListTable ResultsRowsTable(const CTournament& tournament, const std::vector<sResultsRow>& rows)
{
    sListTable table;
    for (const sListColumn& column : g_ResultsViewColumns.columns)
        table.headings.emplace_back(column.name);
    for (const sResultsRow& row : rows)
        table.rows.push_back(ResultsRowCells(tournament, row));
    return table;
}

std::vector<sPairingListRow> PairingListRows(const CTournament& tournament, const std::vector<sResultsRow>& rows)
{
    std::vector<sPairingListRow> listed;
    // An empty table is listed too, with a null player and a blank result.
    for (const sResultsRow& row : rows)
        listed.push_back({row.player, ResultsRowCells(tournament, row)[COLUMN_RESULTS]});
    return listed;
}

std::string ResultsViewCaption(const CTournament& tournament, int r, const std::string& localDate)
{
    std::string caption =
        r == 0 ? std::string("Pairing and results for the first round")
               : platform::FormatText("Pairing and results for round %d", r + 1);
    if (tournament.HasRoundDate(r))
        caption = platform::FormatText("%s (Date: %s)", caption.c_str(), localDate.c_str());
    return caption;
}
