#pragma once
// Texts the exports write that no list column gives.
#include <string>
#include <vector>

#include "reports/list_columns.h"

class CPlayer;

// Half-points as whole points and ".5" or nothing, keeping the sign: -1 gives "-0.5".
std::string SignedPointsText(int halfPoints);
// Today's local date as "DD-MM-YYYY".
std::string TodayText();
// The players in list position order.
std::vector<const CPlayer*> PlayersInListOrder();
// One cell per row; a row without a player gives an empty text.
std::vector<std::string> ColumnValues(const std::vector<const CPlayer*>& rows, ListFormat format);
// A title code's abbreviation without trailing blanks; empty outside the table.
std::string TitleText(int title);
