/*
 * Keeps the forced pairs packed at the front of g_ForcedPairs, where g_ForcedPairCount alone tells
 * which entries are valid. Searching, changing and removing go through FindForcedPair, which
 * ignores colours. Adding appends at the end, and clearing resets just the count.
 */
#include "app/core/pairing_sheet/round_forced_pairs.h"

#include <algorithm>

#include "tournament/globals.h"
#include "tournament/player.h"

namespace {

// The stored count is limited to the array size, so no loop or copy here can run past the array.
int ForcedPairCount()
{
    return std::clamp<int>(g_ForcedPairCount, 0, MAX_FORCED_PAIRS);
}

// The entry of the two players in either order, or -1. Entries are found by value, so
// that the order of removals cannot make one entry stand for another.
int FindForcedPair(const CPlayer& a, const CPlayer& b)
{
    const int na = a.GetPairingNumber();
    const int nb = b.GetPairingNumber();
    for (int k = 0; k < ForcedPairCount(); ++k) {
        const sForcedPair& pair = g_ForcedPairs[k];
        if ((pair.white == na && pair.black == nb) || (pair.white == nb && pair.black == na))
            return k;
    }
    return -1;
}

}  // namespace

bool AddForcedPair(const CPlayer& white, const CPlayer& black)
{
    const int count = ForcedPairCount();
    if (count >= MAX_FORCED_PAIRS)
        return false;
    g_ForcedPairs[count] = {white.GetPairingNumber(), black.GetPairingNumber()};
    g_ForcedPairCount = count + 1;
    return true;
}

bool RemoveForcedPair(const CPlayer& a, const CPlayer& b)
{
    const int k = FindForcedPair(a, b);
    if (k < 0)
        return false;
    const int count = ForcedPairCount();
    // Closes the gap and keeps the order: removing entry 1 of 4 moves entries 2 and 3 to 1 and 2.
    // Copying forwards is right because the target lies before the source.
    std::copy(g_ForcedPairs + k + 1, g_ForcedPairs + count, g_ForcedPairs + k);
    g_ForcedPairCount = count - 1;
    return true;
}

bool SetForcedPairWhite(const CPlayer& newWhite, const CPlayer& newBlack)
{
    const int k = FindForcedPair(newWhite, newBlack);
    if (k < 0)
        return false;
    g_ForcedPairs[k] = {newWhite.GetPairingNumber(), newBlack.GetPairingNumber()};
    return true;
}

bool IsForcedPair(const CPlayer& a, const CPlayer& b)
{
    return FindForcedPair(a, b) >= 0;
}

void ClearForcedPairs()
{
    g_ForcedPairCount = 0;
}
