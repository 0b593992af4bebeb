#pragma once
// The "Result" cell of a round in the opponent lists of the title view and the
// player-card view. Texts are Windows-1252 (0xBD is the half sign).
#include <string>

class CPlayer;

// The board points of a team match, "(2½-1½)"; a lone half-point reads "½".
std::string TeamBoardPointsText(int ownHalfPoints, int opponentHalfPoints);

// The round's result with a suffix by game type, e.g. "1 ", "½  adj", "2-0 (3½-½) ".
// A paired round without a result is empty; with emptyForByes so is a bye that
// names an opponent. A round outside the round arrays is empty.
std::string RoundResultText(const CPlayer& player, int r, bool emptyForByes);
