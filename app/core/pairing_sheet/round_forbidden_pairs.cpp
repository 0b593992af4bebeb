/*
 * Keeps the tournament's table of forbidden pairs and names its entries for display. The pairs
 * fill the front of a fixed array without gaps, and g_ForbiddenPairCount says how many are in use,
 * so adding and removing must change both. Entries hold pairing numbers counted from 1, the
 * smaller first, and not player pointers; names are looked up when needed.
 */
#include "app/core/pairing_sheet/round_forbidden_pairs.h"

#include <algorithm>
#include <functional>

#include "platform/format.h"
#include "tournament/tournament.h"

namespace {

// Limits the global count to the array's size, so the indices derived from it stay inside
// m_ForbiddenPairs.
int StoredCount()
{
    return std::clamp<int>(g_ForbiddenPairCount, 0, MAX_FORBIDDEN_PAIRS);
}

std::string NameOfNumber(const CTournament& tournament, int number)
{
    const int slot = tournament.IndexFromPairingNumber(number);
    // Slots start at 1, so a result of 0 or less means no such player and gives an empty name.
    return slot > 0 ? g_Players[slot]->GetName() : std::string();
}

}  // namespace

std::vector<CPlayer*> ForbiddenPairCandidates(int r)
{
    std::vector<CPlayer*> players;
    // A candidate must have no opponent in the round and still be open to pairing; the first test
    // alone would let in players who sit the round out.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetOpponentIndex(r) == NO_OPPONENT && g_Players[slot]->CanBePaired(r))
            players.push_back(g_Players[slot]);
    return players;
}

bool ForbidPair(CTournament& tournament, const CPlayer& a, const CPlayer& b)
{
    // False covers three cases: the same player twice, a pair already forbidden, and a full table.
    // Nothing is changed in any of them.
    if (&a == &b || tournament.IsForbiddenPair(a, b))
        return false;
    const int count = StoredCount();
    if (count >= MAX_FORBIDDEN_PAIRS)
        return false;
    const int na = a.GetPairingNumber() + 1;
    const int nb = b.GetPairingNumber() + 1;
    // Numbers 7 and 3 are stored as 3 and 7, whichever player was given first.
    tournament.m_ForbiddenPairs[count][0] = std::min(na, nb);
    tournament.m_ForbiddenPairs[count][1] = std::max(na, nb);
    g_ForbiddenPairCount = count + 1;
    return true;
}

void RemoveForbiddenPairs(CTournament& tournament, std::span<const int> indices)
{
    std::vector<int> sorted(indices.begin(), indices.end());
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    // A repeated index would otherwise delete a second pair, the one that moved into the freed
    // place. Indices 1, 3, 1 become 3, 1.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // From the highest index down, so that a deletion leaves the lower indices in place.
    for (const int k : sorted) {
        // Read again on each pass, since the deletion before it shortened the list.
        const int count = StoredCount();
        if (k < 0 || k >= count)
            continue;
        // Moves the later pairs down by one, which keeps their order and leaves no gap.
        for (int i = k; i + 1 < count; ++i) {
            tournament.m_ForbiddenPairs[i][0] = tournament.m_ForbiddenPairs[i + 1][0];
            tournament.m_ForbiddenPairs[i][1] = tournament.m_ForbiddenPairs[i + 1][1];
        }
        // The last place now holds a copy of the pair before it, so it is zeroed before the count
        // drops.
        tournament.m_ForbiddenPairs[count - 1][0] = 0;
        tournament.m_ForbiddenPairs[count - 1][1] = 0;
        g_ForbiddenPairCount = count - 1;
    }
}

sForbiddenPairTexts ForbiddenPairTexts(const CTournament& tournament, int index)
{
    // An index outside the stored pairs gives three empty texts.
    if (index < 0 || index >= StoredCount())
        return {};
    const int first = tournament.m_ForbiddenPairs[index][0];
    const int second = tournament.m_ForbiddenPairs[index][1];
    return {platform::FormatText("%d - %d", first, second), NameOfNumber(tournament, first),
            NameOfNumber(tournament, second)};
}
