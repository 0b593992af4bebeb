#pragma once
// The fills of the spreadsheet exports, each on the first worksheet of its started session.
// Rows are given in the order the exporting view shows them.
#include <string>
#include <vector>

#include "reports/excel/placeholder_sheet.h"

class CPlayer;
class CTournament;

// The tournament with one row per player in list order and one column per completed round.
void FillTournamentReport(CPlaceholderSheet& sheet, const CTournament& tournament, const std::string& federationName);

// A row of the results list: its white (or only) player, none for an empty table, and the
// result text the list shows for it.
struct sPairingListRow {
    const CPlayer* player = nullptr;
    std::string result;
};

// The boards of the current round in the results list's order.
void FillPairingList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<sPairingListRow>& rows);

// One row per player with the standing after the current round.
void FillRankingList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<const CPlayer*>& rows);

// More than this many players give no cross table.
constexpr int CROSS_TABLE_MAX_PLAYERS = 48;
// The size check before the template dialog: false, with its message, for too many players.
bool CheckCrossTableSize();
// The square table of results; with orderedByRanking rows and columns follow the standings.
void FillCrossTable(CPlaceholderSheet& sheet, const CTournament& tournament, const std::string& federationName,
                    bool orderedByRanking);
