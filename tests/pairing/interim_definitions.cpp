// Stand-ins for the TRF writer and the own engine until their own code is merged in;
// this file goes away then. The own engine's stand-in pairs the top half of the unpaired
// players against the bottom half in array order.
#include <string>
#include <vector>

#include "tournament/tournament.h"

void CTournament::WriteTrf(std::string& out, int first, int last, bool engineForm, bool oldLetters) const
{
    out = "interim TRF " + std::to_string(first) + " " + std::to_string(last) + " " + std::to_string(engineForm) + " " +
          std::to_string(oldLetters) + " first color " + std::to_string(m_FirstColor) + "\n";
}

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
