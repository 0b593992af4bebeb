#pragma once
// The two title-norm exports of the title view.
#include <string>
#include <vector>

#include "reports/excel/placeholder_sheet.h"
#include "reports/title_norm.h"

class CPlayer;
class CTournament;

// One row per player, in the view's order, whose best norm is valid.
void FillNormList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<const CPlayer*>& rows,
                  const std::string& federationName);

// The full norm report of one player with the figures the view shows, one row per round.
void FillNormDetails(CPlaceholderSheet& sheet, const CTournament& tournament, const CPlayer& player,
                     const sNormFigures& figures, int minimalRating);
