#include <algorithm>
#include <vector>

#include "pairing/bye_points.h"
#include "pairing/cardinality_matching.h"
#include "tournament/tournament.h"

namespace {

// Calls of the search before it gives up, so that forbidden pairs cannot make it run
// for hours; a pruned search needs about one call per pair.
constexpr long MAX_SEARCH_CALLS = 200000;
long g_SearchCalls = 0;

bool IsFree(int position)
{
    const CPlayer& player = *g_Players[position + 1];
    return player.CanBePaired(g_CurrentRound) && player.GetOpponent(g_CurrentRound) == nullptr;
}

// Whether every free player has at least half of the others as allowed partners. Then
// the allowed pairs hold a cycle through all of them (Dirac), which pairs all but at most
// one: the largest matching is known without searching for it.
bool EveryFreePlayerHasHalfThePartners(const CTournament& tournament, const std::vector<int>& free)
{
    const int count = static_cast<int>(free.size());
    if (count < 3)
        return false;
    std::vector<int> forbiddenPartners(MAX_PLAYERS + 1, -1);
    for (const int position : free)
        forbiddenPartners[g_Players[position + 1]->GetPairingNumber() + 1] = 0;
    auto isFree = [&](int number) { return number >= 0 && number <= MAX_PLAYERS && forbiddenPartners[number] >= 0; };
    const int pairs = std::min<int>(g_ForbiddenPairCount, MAX_FORBIDDEN_PAIRS);
    int most = 0;
    for (int k = 0; k < pairs; ++k) {
        const int first = tournament.m_ForbiddenPairs[k][0];
        const int second = tournament.m_ForbiddenPairs[k][1];
        // A pair listed twice counts twice, which only makes the test stricter.
        if (isFree(first) && isFree(second))
            most = std::max({most, ++forbiddenPartners[first], ++forbiddenPartners[second]});
    }
    return 2 * (count - 1 - most) >= count;
}

// Whether the free players, left counting them, can still all be paired (one may take
// the bye when a bye is still to be given).
bool CanComplete(const CTournament& tournament, int left, bool byeNeeded)
{
    if (g_ForbiddenPairCount <= 0)
        return true;
    std::vector<int> free;
    for (int position = 0; position < g_PlayerCount; ++position)
        if (IsFree(position))
            free.push_back(position);
    if (EveryFreePlayerHasHalfThePartners(tournament, free))
        return 2 * (static_cast<int>(free.size()) / 2) >= left - (byeNeeded ? 1 : 0);
    std::vector<int> mate;
    const int pairs = MaximumCardinalityMatching(
        static_cast<int>(free.size()),
        [&](int a, int b) { return !tournament.IsForbiddenPair(*g_Players[free[a] + 1], *g_Players[free[b] + 1]); },
        mate);
    return 2 * pairs >= left - (byeNeeded ? 1 : 0);
}

void GiveBye(const CTournament& tournament, CPlayer& player)
{
    const int r = g_CurrentRound;
    player.SetOpponent(r, nullptr);
    player.SetResult(r, PairingAllocatedByeResult(tournament), GAME_PAB, false);
    player.SetColor(r, COLOR_NONE);
    player.SetFloat(r, FLOAT_DOWN);
}

void PairFixed(CPlayer& white, CPlayer& black)
{
    white.PairWith(black);
    white.SetColor(g_CurrentRound, COLOR_WHITE);
    black.SetColor(g_CurrentRound, COLOR_BLACK);
}

}  // namespace

bool CTournament::PairFirstRoundBuchholz()
{
    int left = 0;
    for (int position = 0; position < g_PlayerCount; ++position)
        left += IsFree(position) ? 1 : 0;
    g_SearchCalls = 0;
    const bool byeNeeded = left % 2 == 1;
    if (!CanComplete(*this, left, byeNeeded))
        return false;
    return PairFirstRoundSearch(0, m_FirstRoundScheme, left, byeNeeded);
}

bool CTournament::PairFirstRoundSearch(int start, int scheme, int left, bool byeNeeded)
{
    if (left == 0)
        return true;
    if (++g_SearchCalls > MAX_SEARCH_CALLS || (scheme != 0 && scheme != 1))
        return false;
    const int r = g_CurrentRound;
    CPlayer* byeGiven = nullptr;
    // A failed attempt leaves no bye behind.
    auto fail = [&] {
        if (byeGiven != nullptr)
            byeGiven->ClearPairing(r);
        return false;
    };
    for (int k = start; left > 0; ++k) {
        while (k < g_PlayerCount && !IsFree(k))
            ++k;
        if (k >= g_PlayerCount)
            return fail();
        CPlayer& player = *g_Players[k + 1];
        auto tryPartner = [&](int j) {
            CPlayer& partner = *g_Players[j + 1];
            if (!IsFree(j) || IsForbiddenPair(player, partner))
                return false;
            PairFixed(player, partner);
            if (CanComplete(*this, left - 2, byeNeeded) && PairFirstRoundSearch(k + 1, scheme, left - 2, byeNeeded))
                return true;
            player.ClearPairing(r);
            return false;
        };
        if (scheme == 1) {
            if (byeNeeded) {
                GiveBye(*this, player);
                if (PairFirstRoundSearch(k + 1, 1, left - 1, false))
                    return true;
                player.ClearPairing(r);
            }
            for (int j = g_PlayerCount - 1; j > k; --j)
                if (tryPartner(j))
                    return true;
            return fail();
        }
        for (int j = k + 1; j < g_PlayerCount; ++j)
            if (tryPartner(j))
                return true;
        if (!byeNeeded)
            return fail();
        GiveBye(*this, player);
        byeGiven = &player;
        --left;
        byeNeeded = false;
    }
    return true;
}
