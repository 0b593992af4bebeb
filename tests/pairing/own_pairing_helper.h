#pragma once
// Pairs the current round with the own engine as the pairing run does: sort arrays
// of the round, the round counted as paired, then the engine.
#include "tournament/tournament.h"

inline int PairWithOwnEngine(CTournament& tournament)
{
    tournament.FillSortArrays(g_CurrentRound);
    if (g_CurrentRound >= g_RoundsPaired)
        ++g_RoundsPaired;
    return tournament.MakeOwnPairing();
}
