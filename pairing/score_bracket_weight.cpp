/*
 * Grades a possible pairing of two bracket members, or of one member with the bye, for the
 * matching. CompactEdgeWeight orders the two indices and passes them to one of three graders,
 * chosen by pairing system, bracket kind and m_MaxPairsOnly. The graders read the tables built
 * while filling as well as ivp and g_StrictMatching, so a weight is valid only for the bracket
 * filled last and only until one of those values changes.
 */
#include <algorithm>

#include "pairing/bracket_state.h"
#include "pairing/explain_dumps.h"
#include "pairing/explain_log.h"
#include "pairing/score_bracket.h"
#include "tournament/globals.h"

namespace {

// Squaring makes one wide score gap count for more than two narrow ones of the same total: 4 gives
// 16, while 2 and 2 give 8.
int64_t Square(int64_t value)
{
    return value * value;
}

void SetPosition(sEdgeWeight& weight, int member, int64_t value)
{
    if (value != 0)
        weight.Set(MW_POSITION + member, value);
}

}  // namespace

sEdgeWeight CScoreBracket::CompactEdgeWeight(int a, int b) const
{
    // Ordering the indices gives (a, b) and (b, a) the same weight and puts the bye, which has the
    // highest index, into j.
    const int i = std::min(a, b);
    const int j = std::max(a, b);
    const bool bye = j >= ivm;
    if (g_BuchholzSystem)
        return BuchholzWeight(i, j, bye);
    // A heterogeneous bracket gets its full weights even while m_MaxPairsOnly is set.
    if (ivhomo && m_MaxPairsOnly)
        return MaxPairsWeight(i, j, bye);
    return DutchWeight(i, j, bye);
}

const CMatchWeight& CScoreBracket::EdgeWeight(int a, int b) const
{
    // Each thread has its own copy, but a second call on the same thread overwrites the weight
    // behind the first reference.
    static thread_local CMatchWeight weight;
    const sEdgeWeight compact = CompactEdgeWeight(a, b);
    if (ExplainEnabled())
        DumpWeight(std::min(a, b), std::max(a, b), compact);
    weight = compact.ToMatchWeight();
    return weight;
}

sEdgeWeight CScoreBracket::BuchholzWeight(int i, int j, bool bye) const
{
    sEdgeWeight weight;
    const bool allowed = !bye && i != j && g_PairAllowed.Test(i, j);
    auto colorsAndPlaces = [&] {
        weight.Set(MW_STRONG_COLOR, g_MildColorMatch.Test(i, j) ? 0 : 1);
        weight.Set(MW_COLOR, g_ColorMatch.Test(i, j) ? 0 : 1);
        SetPosition(weight, i + 1, ivn - j);
        SetPosition(weight, j, ivn - i);
    };
    if (g_StrictMatching) {
        if (bye) {
            if (!g_MemberByeAllowed[i])
                weight.Set(MW_FORBIDDEN, 1);
            if (i < ivn) {
                weight.Set(MW_FLOATER, 1);
                // A member with 5 half-points gives (2 * 5 + 2) squared = 144, so the value for
                // the bye rises with the score.
                weight.Set(MW_SCORE_DIFF, Square(2 * MemberScore(i) + 2));
                SetPosition(weight, 0, i);
            }
            return weight;
        }
        if (!allowed)
            weight.Set(MW_FORBIDDEN, 1);
        else if (j < ivn)
            colorsAndPlaces();
        if (i < ivn && ivn <= j) {
            weight.Set(MW_FLOATER, 1);
            weight.Set(MW_SCORE_DIFF, Square(MemberScore(i) - MemberScore(j)));
            SetPosition(weight, 0, i);
        }
        return weight;
    }
    // Outside strict runs, edges between look-ahead members stay empty and so do not influence the
    // own pairs.
    if (i >= ivn)
        return weight;
    if (allowed) {
        if (j < ivn) {
            colorsAndPlaces();
        } else {
            // With ivscore 7 and a look-ahead member at 5, a resident gets 2 squared = 4, while a
            // player from above with 8 gets (3 * 3) squared = 81.
            const int factor = MemberScore(i) > ivscore ? 3 : 1;
            weight.Set(MW_FLOATER, 1);
            weight.Set(MW_SCORE_DIFF, Square(factor * (MemberScore(i) - MemberScore(j))));
            SetPosition(weight, 0, i);
        }
        return weight;
    }
    // Members run in descending score, so the last one has the lowest. Staying without a partner
    // exceeds any float: with the scores of the example above, the resident gets 36 instead of 4
    // and the player with 8 gets 256 instead of 81.
    const int last = MemberScore(ivm - 1);
    if (j < ivn)
        weight.Set(MW_FORBIDDEN, 1);
    weight.Set(MW_FLOATER, 1);
    if (MemberScore(i) > ivscore)
        weight.Set(MW_SCORE_DIFF, Square(4 * (MemberScore(i) - last) + 4));
    else
        weight.Set(MW_SCORE_DIFF, Square(2 * (MemberScore(i) - last) + 2));
    SetPosition(weight, 0, i);
    return weight;
}

// Carries only what decides the number of pairs: whether the edge is forbidden and whether an own
// member leaves the bracket. The fewer members leave, the more pairs remain inside.
sEdgeWeight CScoreBracket::MaxPairsWeight(int i, int j, bool bye) const
{
    sEdgeWeight weight;
    if (i >= ivn && !g_StrictMatching)
        return weight;
    if (bye) {
        weight.Set(MW_FORBIDDEN, g_StrictMatching && !g_MemberByeAllowed[i] ? 1 : 0);
        weight.Set(MW_FLOATER, i < ivn ? 1 : 0);
        return weight;
    }
    if (i == j || !g_PairAllowed.Test(i, j))
        weight.Set(MW_FORBIDDEN, 1);
    weight.Set(MW_FLOATER, i < ivn && ivn <= j ? 1 : 0);
    return weight;
}

sEdgeWeight CScoreBracket::DutchWeight(int i, int j, bool bye) const
{
    sEdgeWeight weight;
    if (i >= ivn && !g_StrictMatching)
        return weight;
    const int scoreI = MemberScore(i);
    if (bye) {
        const int last = MemberScore(ivm - 1);
        if (!g_StrictMatching || g_MemberByeAllowed[i]) {
            if (i < ivn) {
                weight.Set(MW_FLOATER, 1);
                // The added 1 puts the bye above a float to the lowest member: from 7 with the
                // lowest at 5 it is 9 against 4.
                weight.Set(MW_SCORE_DIFF, Square(scoreI - last + 1));
            }
            weight.Set(MW_DOWNFLOAT_B5, g_DownfloatB5[i] && i < ivn ? 1 : 0);
            weight.Set(MW_DOWNFLOAT_B6, g_DownfloatB6[i] && i < ivn ? 1 : 0);
            if (ivhomo && i < ivp) {
                weight.Set(MW_EXCHANGE, 1);
                weight.Set(MW_EXCHANGE_SIZE, ivp - i);
                weight.Set(MW_EXCHANGE_S1, ivp - i);
            }
        } else {
            weight.Set(MW_FORBIDDEN, 1);
            if (i < ivn) {
                weight.Set(MW_FLOATER, 1);
                weight.Set(MW_SCORE_DIFF, Square(scoreI - last + 1));
            }
        }
        return weight;
    }
    const int scoreJ = MemberScore(j);
    if (i == j || !g_PairAllowed.Test(i, j)) {
        weight.Set(MW_FORBIDDEN, 1);
        if (i < ivn) {
            const int last = MemberScore(ivm - 1);
            weight.Set(MW_FLOATER, 1);
            // For two own members the gaps of both are added before squaring, as both would be
            // left over: with scores 7 and 7 and the lowest at 5, (3 + 3) squared = 36.
            weight.Set(MW_SCORE_DIFF, j >= ivn ? Square(scoreI - last + 1) : Square(scoreI + scoreJ - 2 * last + 2));
        }
        return weight;
    }
    // A player from above should find a partner among the own members. WeightedMatching checks
    // only g_PairAllowed and not this mark, so such a pair can still be kept, and
    // FloatsPlayerFromAbove then reports it.
    if (!ivhomo && i < ivp && j >= ivn)
        weight.Set(MW_FORBIDDEN, 1);
    // A homogeneous bracket can still hold players from above, so a gap between two own members is
    // graded without marking a floater.
    if (ivhomo && j < ivn && scoreJ < scoreI)
        weight.Set(MW_SCORE_DIFF, Square(scoreI - scoreJ));
    if (i < ivn && ivn <= j) {
        weight.Set(MW_FLOATER, 1);
        weight.Set(MW_SCORE_DIFF, Square(scoreI - scoreJ));
    }
    if (j < ivn) {
        weight.Set(MW_STRONG_COLOR, g_MildColorMatch.Test(i, j) ? 0 : 1);
        weight.Set(MW_COLOR, g_ColorMatch.Test(i, j) ? 0 : 1);
    }
    if (scoreI > scoreJ) {
        weight.Set(MW_DOWNFLOAT_B5, g_DownfloatB5[i] && i < ivn ? 1 : 0);
        weight.Set(MW_DOWNFLOAT_B6, g_DownfloatB6[i] && i < ivn ? 1 : 0);
        weight.Set(MW_UPFLOAT_B5, g_UpfloatB5[j] && j < ivn ? 1 : 0);
        weight.Set(MW_UPFLOAT_B6, g_UpfloatB6[j] && j < ivn ? 1 : 0);
    }
    // A pair of one upper member, below ivp, and one lower own member is the normal case and gets
    // no exchange entry. With ivp 4, members 1 and 3 give size 1 and members 1 and 2 give size 2;
    // in the lower half members 4 and 6 give 1, and 5 and 6 give 2.
    if (ivhomo) {
        if (j < ivp) {
            weight.Set(MW_EXCHANGE, 1);
            weight.Set(MW_EXCHANGE_SIZE, ivp - j);
            weight.Set(MW_EXCHANGE_S1, ivp - j);
        } else if (i >= ivp && j < ivn) {
            weight.Set(MW_EXCHANGE, 1);
            weight.Set(MW_EXCHANGE_SIZE, i - ivp + 1);
            weight.Set(MW_EXCHANGE_S1, 0);
        } else if (i < ivp && j >= ivn) {
            weight.Set(MW_EXCHANGE, 1);
            weight.Set(MW_EXCHANGE_SIZE, ivp - i);
            weight.Set(MW_EXCHANGE_S1, ivp - i);
        }
    }
    // The added 1 keeps a partner with index 0 distinct from no entry, because SetPosition does
    // not write zeros.
    SetPosition(weight, i, j + 1);
    SetPosition(weight, j, i + 1);
    return weight;
}
