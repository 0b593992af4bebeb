#pragma once
// The rows of the results view for the shown round: the tables, then the players with a
// bye, then the absent ones. The view, its print-out and both pairing-list exports take
// their rows and cells from here, in the order the view shows them.
#include <string>
#include <vector>

#include "reports/excel/excel_exports.h"
#include "reports/excel/list_export.h"

class CPlayer;
class CTournament;

enum class ResultsRowKind {
    EmptyTable,  // a table nobody sits at
    Board,       // a white player and his game
    Shared,      // two players without colours at one table: "did not play"
    Bye,         // a player without colour who is not paired this round
    Absent,
};

struct sResultsRow {
    ResultsRowKind kind = ResultsRowKind::EmptyTable;
    int table = 0;
    CPlayer* player = nullptr;
    CPlayer* partner = nullptr;
    bool operator==(const sResultsRow&) const = default;
};

std::vector<sResultsRow> ResultsViewRows(const CTournament& tournament, int r);

// The texts of the row under the columns of g_ResultsViewColumns.
std::vector<std::string> ResultsRowCells(const CTournament& tournament, const sResultsRow& row);
// Orders the rows by one of those columns; equal rows keep their order.
void SortResultsRows(std::vector<sResultsRow>& rows, int column, bool ascending);

// The rows as the view shows them: its headings and cells.
sListTable ResultsRowsTable(const CTournament& tournament, const std::vector<sResultsRow>& rows);
// The rows for a pairing-list template: each row's white (or only) player and its result text.
std::vector<sPairingListRow> PairingListRows(const CTournament& tournament, const std::vector<sResultsRow>& rows);

// "Pairing and results for round %d", with the round's date when it has one.
std::string ResultsViewCaption(const CTournament& tournament, int r, const std::string& localDate);
