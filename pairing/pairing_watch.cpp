#include "pairing/pairing_watch.h"

#include "tournament/tournament.h"

namespace {

// Players of round r who have an opponent or the pairing-allocated bye; a run only adds to them.
int CountPairedPlayers(int r)
{
    int paired = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetOpponent(r) != nullptr || g_Players[slot]->HasPairingAllocatedBye(r))
            ++paired;
    return paired;
}

// Players of round r still without opponent, bye or absence.
bool HasPlayersLeft(int r)
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->IsUnpaired(r))
            return true;
    return false;
}

}  // namespace

CPairingWatch::CPairingWatch(int round)
    : m_Round(round), m_HadPlayersLeft(HasPlayersLeft(round)), m_PairedBefore(CountPairedPlayers(round))
{
}

bool CPairingWatch::RoundWasPaired() const
{
    const int pairedAfter = CountPairedPlayers(m_Round);
    return pairedAfter != m_PairedBefore || (!m_HadPlayersLeft && pairedAfter > 0);
}
