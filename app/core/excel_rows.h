#pragma once
// The rows and shown lists of the overview's panes, for the Excel commands the document
// runs on them: the boards of the round shown and the standings.
#include <vector>

#include "reports/excel/list_export.h"

class CPlayer;
class CTournament;

// The white player of each board by table, then every player without an opponent.
std::vector<const CPlayer*> PairingListRows();
// The results list's columns over those rows.
sListTable PairingListTable(const std::vector<const CPlayer*>& rows);
// The players in the players view's order.
std::vector<const CPlayer*> RankingListRows();
// The players view's columns over those rows.
sListTable RankingListTable(const std::vector<const CPlayer*>& rows);
