/*
 * Turns an engine's text into pairs and enters them in two steps, so that a bad list never leaves
 * a round half paired. ReadPairList hands out pairs only with status Ok; EnterPairList then uses
 * their numbers as indices without testing them, so the round must not change in between.
 */
#include "pairing/engine_output.h"

#include <vector>

#include "tournament/globals.h"
#include "tournament/player.h"

namespace {

bool IsFreeToPair(int position, int r, std::vector<bool>& named)
{
    if (position < 1 || position > g_PlayerCount || named[position])
        return false;
    // Marking at once also catches a player paired with himself: for "5 5", white marks 5 and
    // black then finds it taken.
    named[position] = true;
    return g_Players[position]->IsUnpaired(r);
}

bool PairsTheRound(const std::vector<sEnginePair>& pairs, int r)
{
    std::vector<bool> named(g_PlayerCount + 1, false);
    for (const sEnginePair& pair : pairs) {
        if (!IsFreeToPair(pair.white, r, named))
            return false;
        if (pair.black != 0 && !IsFreeToPair(pair.black, r, named))
            return false;
    }
    return true;
}

}  // namespace

sPairList ReadPairList(std::istream& in, int r)
{
    sPairList list;
    int count = 0;
    // The status is still Unreadable from its default, here as after a broken pair.
    if (!(in >> count))
        return list;
    if (count == 0) {
        list.status = PairListStatus::NoPairs;
        return list;
    }
    // Every player appears at most once, so a longer list cannot be a pairing.
    if (count < 0 || count > g_PlayerCount) {
        list.status = PairListStatus::Invalid;
        return list;
    }
    list.pairs.reserve(count);
    for (int k = 0; k < count; ++k) {
        sEnginePair pair{};
        if (!(in >> pair.white >> pair.black)) {
            list.pairs.clear();
            return list;
        }
        list.pairs.push_back(pair);
    }
    list.status = PairsTheRound(list.pairs, r) ? PairListStatus::Ok : PairListStatus::Invalid;
    if (list.status != PairListStatus::Ok)
        list.pairs.clear();
    return list;
}

void EnterPairList(const std::vector<sEnginePair>& pairs, int r, int byePoints)
{
    for (const sEnginePair& pair : pairs) {
        CPlayer& white = *g_Players[pair.white];
        if (pair.black != 0) {
            // The engine's order of the two numbers fixes the colours.
            white.PairBoth(r, COLOR_WHITE, *g_Players[pair.black]);
            continue;
        }
        white.SetColor(r, COLOR_NONE);
        white.SetFloat(r, FLOAT_DOWN);
        white.SetOpponent(r, nullptr);
        white.SetResult(r, byePoints, GAME_PAB, false);
    }
}
