#pragma once
// When the round commands may run, from the round state of the tournament.
#include <optional>

class CTournament;

struct sRoundState {
    int players = 0;
    int current = 0;   // g_CurrentRound
    int paired = 0;    // g_RoundsPaired
    int rounds = 0;    // g_RoundCount
    bool currentRoundPaired = false;
    bool roundRobin = false;
    int missingResultsInCurrent = 0;
};

sRoundState ReadRoundState(const CTournament& tournament);
// The first paired round (0-based) with a game still without result; none when every
// paired round has its results.
std::optional<int> FirstRoundMissingResults(const CTournament& tournament);

bool CanEditRoundResults(const sRoundState& state);   // Results, Pairings
bool CanMakeNewPairing(const sRoundState& state);
bool CanClearPairing(const sRoundState& state);
bool CanGoToPreviousRound(const sRoundState& state);  // Previous, First
bool CanGoToNextRound(const sRoundState& state);      // Next, Last
