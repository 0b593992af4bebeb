/*
 * Reads the tournament's round counters into a plain sRoundState, from which the Can functions
 * decide without touching the tournament again. Rounds are 0-based while paired is a count, so the
 * last paired round is paired - 1.
 */
#include "app/core/rounds/round_rules.h"

#include "tournament/tournament.h"

sRoundState ReadRoundState(const CTournament& tournament)
{
    sRoundState state;
    state.players = g_PlayerCount;
    state.current = g_CurrentRound;
    state.paired = g_RoundsPaired;
    state.rounds = g_RoundCount;
    state.currentRoundPaired = tournament.IsCurrentRoundPaired();
    state.roundRobin = tournament.IsRoundRobin();
    // The bound keeps CountMissingResults off a position outside the possible rounds; the count
    // then stays 0.
    if (g_CurrentRound >= 0 && g_CurrentRound < MAX_ROUNDS)
        state.missingResultsInCurrent = tournament.CountMissingResults(g_CurrentRound);
    return state;
}

std::optional<int> FirstRoundMissingResults(const CTournament& tournament)
{
    for (int r = 0; r < g_RoundsPaired && r < MAX_ROUNDS; ++r)
        if (tournament.CountMissingResults(r) != 0)
            return r;
    return std::nullopt;
}

bool CanEditRoundResults(const sRoundState& state)
{
    return state.current < state.paired;
}

bool CanMakeNewPairing(const sRoundState& state)
{
    if (state.players <= 2)
        return false;
    // With 3 of 9 rounds paired the second test holds from current 2 on; with 9 paired it fails.
    return (state.current == 0 && !state.currentRoundPaired) ||
           (state.current >= state.paired - 1 && state.paired < state.rounds);
}

bool CanClearPairing(const sRoundState& state)
{
    // Only the last paired round can go: with 3 paired, current must be 2.
    return !state.roundRobin && state.paired == state.current + 1;
}

bool CanGoToPreviousRound(const sRoundState& state)
{
    return state.current > 0;
}

bool CanGoToNextRound(const sRoundState& state)
{
    return (state.current < state.paired - 1 && state.paired > 0) || state.current == state.rounds - 1 ||
           (state.current == state.paired - 1 && state.missingResultsInCurrent == 0);
}
