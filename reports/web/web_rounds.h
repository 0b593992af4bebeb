#pragma once
// Round counts kept inside the per-round arrays, whatever the tournament file said.
#include <algorithm>
#include <cstdio>
#include <string>

#include "tournament/globals.h"

inline int PairedRoundCount()
{
    return std::clamp<int>(g_RoundsPaired, 0, MAX_ROUNDS);
}
inline int PlannedRoundCount()
{
    return std::clamp<int>(g_RoundCount, 0, MAX_ROUNDS);
}
inline int PlayersInUse()
{
    return std::clamp<int>(g_PlayerCount, 0, MAX_PLAYERS);
}
// "%2.2d" of a round number, for folder and file names.
inline std::string RoundFolder(int roundNumber)
{
    char name[16];
    std::snprintf(name, sizeof name, "rnd%2.2d", roundNumber);
    return name;
}
