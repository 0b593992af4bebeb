#pragma once
// The games of a paired round in table order, as the data exports list them.
#include <vector>

#include "tournament/player.h"

struct sRoundGame {
    int table;
    const CPlayer& white;
    const CPlayer& black;
};

// For each table from firstTable on, every player with white there who has an opponent.
std::vector<sRoundGame> RoundGames(int r, int firstTable);
