#pragma once
// The Table Numbers page: the boards of a paired round in a new order.
#include <optional>
#include <string>
#include <vector>

class CPlayer;
class CTournament;

enum class TableOrderMode { Standard = 0, Manual = 1 };

// One row per table of the round; each holds the white player of the board, or of a
// table shared by two players without colours the one with the lower pairing number.
std::vector<CPlayer*> TableRows(const CTournament& tournament, int r);

struct sTableRowTexts {
    std::string newTable;
    std::string oldTable;
    std::string numbers;
    std::string white;
    std::string black;
};
sTableRowTexts TableRowTexts(const CTournament& tournament, const CPlayer* player, int position, int r,
                             bool withPrefix);

// Moves the row at position to target; returns whether it moved.
bool MoveTableRow(std::vector<CPlayer*>& rows, int position, int target);
// The position that a typed "Move to table" number stands for, or nothing out of range.
std::optional<int> TablePositionFromNumber(const CTournament& tournament, int number);

// Standard: the tournament's own numbering; Manual: row i gets table first + i.
void ReassignTables(CTournament& tournament, int r, TableOrderMode mode, const std::vector<CPlayer*>& rows);
