// A stand-in for the own engine until its code is merged in; this file goes away then.
// It pairs the top half of the unpaired players against the bottom half in array order.
#include <vector>

#include "tournament/tournament.h"

int CTournament::MakeOwnPairing()
{
    std::vector<CPlayer*> unpaired;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->IsUnpaired(g_CurrentRound))
            unpaired.push_back(g_Players[slot]);
    const std::size_t half = unpaired.size() / 2;
    for (std::size_t k = 0; k < half; ++k)
        unpaired[k]->PairBoth(g_CurrentRound, COLOR_WHITE, *unpaired[k + half]);
    return 1;
}

int CTournament::MakeBuchholzPairing()
{
    return MakeOwnPairing();
}
