/*
 * Treats g_RankingOrder as a fixed-size list in which an entry outside 1 to TIEBREAK_COUNT is an
 * empty place and is skipped on reading.
 */
#include "app/core/rounds/round_ranking_order.h"

#include <algorithm>

#include "tournament/globals.h"
#include "tournament/standings.h"

std::vector<int> RankingOrderCodes()
{
    std::vector<int> codes;
    for (const int code : g_RankingOrder)
        if (code >= 1 && code <= TIEBREAK_COUNT)
            codes.push_back(code);
    return codes;
}

std::vector<int> OptionalRankingCodes()
{
    const std::vector<int> used = RankingOrderCodes();
    std::vector<int> codes;
    for (int code = 1; code <= TIEBREAK_COUNT; ++code)
        if (std::find(used.begin(), used.end(), code) == used.end())
            codes.push_back(code);
    return codes;
}

void WriteRankingOrder(const std::vector<int>& codes)
{
    // Covers the whole array, so nothing remains of a longer earlier order; codes beyond
    // RANKING_ORDER_SIZE are dropped.
    for (int k = 0; k < RANKING_ORDER_SIZE; ++k)
        g_RankingOrder[k] = k < static_cast<int>(codes.size()) ? codes[k] : 0;
}
