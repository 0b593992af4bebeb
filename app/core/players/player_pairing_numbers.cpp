/*
 * Orders the player list and hands out pairing numbers from it, in separate steps. PlayersInOrder
 * proposes an order, ApplyListOrder writes it into g_Players and the list positions, and
 * ReassignPairingNumbers copies those positions into the pairing numbers. The last step therefore
 * relies on positions that are already up to date.
 */
#include "app/core/players/player_pairing_numbers.h"

#include <algorithm>
#include <map>

#include "platform/clock.h"
#include "platform/format.h"
#include "tournament/tournament.h"

bool ArePairingNumbersLocked(const CTournament& tournament)
{
    return !g_TeamTournament && !g_BuchholzSystem && tournament.m_StrictFide && g_RoundsPaired >= 4;
}

std::vector<CPlayer*> PlayersInOrder(const CTournament& tournament, int order, std::span<CPlayer* const> rows)
{
    switch (order) {
    case PAIRING_ORDER_RATING:
        return tournament.SortByRating();
    case PAIRING_ORDER_RANDOM: {
        // Players in use occupy slots 1 to g_PlayerCount, hence the offset of 1. The loop is a
        // Fisher-Yates shuffle from the back.
        std::vector<CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
        for (int k = static_cast<int>(players.size()) - 1; k > 0; --k)
            std::swap(players[k], players[platform::RandomBelow(k + 1)]);
        return players;
    }
    default:
        return {rows.begin(), rows.end()};
    }
}

void ApplyListOrder(CTournament& tournament, std::span<CPlayer* const> order)
{
    std::vector<CPlayer*> inUse(g_Players + 1, g_Players + 1 + g_PlayerCount);
    std::vector<CPlayer*> wanted(order.begin(), order.end());
    // Sorted copies are compared as sets of pointers, so an order with a missing, repeated or
    // foreign player changes nothing.
    std::sort(inUse.begin(), inUse.end());
    std::sort(wanted.begin(), wanted.end());
    if (inUse != wanted)
        return;
    for (int k = 0; k < g_PlayerCount; ++k) {
        g_Players[k + 1] = order[k];
        order[k]->SetListPosition(k);
    }
    for (int slot = g_PlayerCount + 1; slot <= MAX_PLAYERS; ++slot) {
        g_Players[slot]->SetName(platform::FormatText("#%03d", slot));
        g_Players[slot]->SetListPosition(slot - 1);
    }
    tournament.ComputeRanks(0);
}

void ReassignPairingNumbers(CTournament& tournament)
{
    // Old pairing number (0-based) -> new one, for the players in use.
    std::map<int, int> renumbered;
    // The old numbers must be captured before the last loop overwrites them.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        renumbered.emplace(g_Players[slot]->GetPairingNumber(), g_Players[slot]->GetListPosition());
    const auto mapped = [&renumbered](int number) {
        const auto found = renumbered.find(number);
        return found == renumbered.end() ? number : found->second;
    };
    const int forbidden = std::clamp<int>(g_ForbiddenPairCount, 0, MAX_FORBIDDEN_PAIRS);
    // Forbidden pairs hold 1-based numbers, while the map is 0-based: a stored 5 looks up 4, and
    // if that player now stands at position 0, it becomes 1. The forced pairs below are 0-based
    // and need no shift.
    for (int k = 0; k < forbidden; ++k)
        for (int& number : tournament.m_ForbiddenPairs[k])
            number = mapped(number - 1) + 1;
    const int forced = std::clamp<int>(g_ForcedPairCount, 0, MAX_FORCED_PAIRS);
    for (int k = 0; k < forced; ++k) {
        g_ForcedPairs[k].white = mapped(g_ForcedPairs[k].white);
        g_ForcedPairs[k].black = mapped(g_ForcedPairs[k].black);
    }
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot)
        g_Players[slot]->SetPairingNumber(g_Players[slot]->GetListPosition());
    tournament.ComputeRanks(0);
}
