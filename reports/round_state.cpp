/*
 * Tells whether the round shown is paired: one player with an opponent is enough, and a round
 * outside the tournament counts as unpaired.
 */
#include "reports/report_text.h"
#include "tournament/tournament.h"

bool CTournament::IsCurrentRoundPaired() const
{
    const int r = ShownRoundIndex();
    if (r < 0 || r >= g_RoundCount)
        return false;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetOpponent(r) != nullptr)
            return true;
    return false;
}
