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

// Round 1 of the backtracking example, on the first four players of the array: the two
// leaders took half-point byes, the two below lost a game to each other (both scored 0,
// so they stay level), and round 2 is the current one.
inline void PlayBacktrackingExampleRoundOne()
{
    for (const int leader : {1, 2}) {
        g_Players[leader]->SetResult(0, RESULT_DRAW, GAME_BYE, false);
        g_Players[leader]->SetColor(0, COLOR_NONE);
    }
    g_Players[3]->PairBoth(0, COLOR_WHITE, *g_Players[4]);
    g_Players[3]->SetResult(0, RESULT_LOSS, GAME_NORMAL, false);
    g_Players[4]->SetResult(0, RESULT_LOSS, GAME_NORMAL, false);
    g_CurrentRound = 1;
    g_RoundsPaired = 1;
}
