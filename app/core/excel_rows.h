#pragma once
// The rows and shown list of the overview's players pane, for the Excel command the
// document runs on it: the standings.
#include <vector>

#include "reports/excel/list_export.h"

class CPlayer;
class CTournament;

// The players in the players view's order.
std::vector<const CPlayer*> RankingListRows();
// The players view's columns over those rows.
sListTable RankingListTable(const std::vector<const CPlayer*>& rows);
