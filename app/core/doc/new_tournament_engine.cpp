/*
 * Looks for bbpPairings afresh on each call and sets engine and strictness together in the global
 * program settings.
 */
#include "app/core/doc/new_tournament_engine.h"

#include "pairing/bbp_pairings_runner.h"
#include "tournament/program_settings.h"

void ChooseNewTournamentEngine()
{
    const bool installed = FindBbpPairings().has_value();
    g_ProgramSettings.m_NewPairingAlgorithm = installed ? PAIRINGALGO_BBPPAIRINGS : PAIRINGALGO_WEIGHTED_MATCHING;
    g_ProgramSettings.m_NewStrictFide = installed ? 1 : 0;
}
