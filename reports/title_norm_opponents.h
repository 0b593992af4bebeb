#pragma once
// The cells of the title view's opponent list that the calculator supplies.
#include <string>

class CPlayer;

// The rating the norm counts for an opponent, shown only where it differs from the
// opponent's own: unrated opponents count by title, else at the minimal rating, and
// the lowest-rated opponent is raised to the floor. Empty without an opponent.
int AdjustedRatingValue(const CPlayer& player, const CPlayer& opponent, int floor);
std::string AdjustedOpponentRating(const CPlayer& player, const CPlayer* opponent, int floor);

// The "Result" cell of round r: empty for a bye that names an opponent.
std::string FormatOpponentResult(const CPlayer& player, int r);
