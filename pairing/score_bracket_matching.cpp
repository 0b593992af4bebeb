/*
 * Runs the matchings over a filled bracket and keeps the outcome in g_BestMate, where the apply
 * methods find it. WeightedMatching does the actual work. MatchMaxCardinality and MatchRemainder
 * first find out how many pairs the own members can form, store that in ivp, and then run it with
 * weights that depend on ivp.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "pairing/blossom_matcher.h"
#include "pairing/bracket_state.h"
#include "pairing/cardinality_matching.h"
#include "pairing/explain_dumps.h"
#include "pairing/explain_log.h"
#include "pairing/matching_statistics.h"
#include "pairing/score_bracket.h"
#include "tournament/tournament.h"

namespace {

constexpr int MATCHING_STEP_LIMIT = 30000;

CBlossomMatcher& Matcher()
{
    static CBlossomMatcher matcher;
    return matcher;
}

}  // namespace

sMatchingStatistics& MatchingStatistics()
{
    static sMatchingStatistics statistics;
    return statistics;
}

void CScoreBracket::ReportProgress(int best, int steps) const
{
    if (m_pOwner == nullptr)
        return;
    m_pOwner->m_Progress.Report(PROGRESS_LEVEL_STEPS,
                                std::to_string(best) + " pairings made in " + std::to_string(steps) + " steps");
}

int CScoreBracket::WeightedMatching(bool strict)
{
    // The weights read this flag, so it has to be set before the matcher runs.
    g_StrictMatching = strict ? 1 : 0;
    g_WeightLength = ivm;
    // Seven members give eight vertices, and whoever is matched to vertex 7 gets the bye.
    ivk = ivm + ivm % 2;
    m_PairsMatched = 0;
    if (ivm == 0)
        return 1;

    bool bracketReported = false;
    auto weight = [this](int i, int j) {
        const sEdgeWeight compact = CompactEdgeWeight(i, j);
        if (ExplainEnabled())
            DumpWeight(std::min(i, j), std::max(i, j), compact);
        return compact;
    };
    auto improved = [this, &bracketReported](int pairs, int steps) {
        if (pairs <= m_PairsMatched)
            return;
        m_PairsMatched = pairs;
        if (!bracketReported && m_pOwner != nullptr) {
            bracketReported = true;
            m_pOwner->m_Progress.Report(PROGRESS_LEVEL_BRACKET,
                                        std::string(ivhomo ? "homogenous" : "heterogeneous") +
                                            " score group with score " + std::to_string(ivscore / 2) + "." +
                                            (ivscore % 2 ? "5" : "0"));
        }
        ReportProgress(pairs, steps);
    };
    CBlossomMatcher& matcher = Matcher();
    matcher.Run(ivk, weight, improved, MATCHING_STEP_LIMIT);
    sMatchingStatistics& statistics = MatchingStatistics();
    ++statistics.runs;
    statistics.vertices += ivk;
    statistics.largest = std::max(statistics.largest, ivk);
    statistics.lastSteps = matcher.Steps();

    int result = 1;
    // Pairs enter the shared tallies just long enough for CopyValues to take its snapshot, then
    // leave again so that the next run starts from the same tallies.
    std::vector<std::pair<int, int>> recorded;
    for (int e = 0; e < ivm; ++e) {
        const int f = matcher.MateOf(e);
        if (f >= 0 && f < ivm && f != e && g_PairAllowed.Test(e, f)) {
            if (e < f) {
                AddPair(e, f);
                recorded.emplace_back(e, f);
            }
        } else if (f == ivm) {
            if (!g_MemberByeAllowed[e])
                result = 0;
        } else {
            result = 0;
        }
    }
    CopyValues();
    for (const auto& [e, f] : recorded)
        RemovePair(e, f);
    // A strict run fails when a member is unmatched, sits in a disallowed pair or gets a bye it
    // may not have; a non-strict run accepts all of these.
    return strict ? result : 1;
}

int CScoreBracket::MatchMaxCardinality()
{
    ivk = ivm + ivm % 2;
    std::vector<int> mate;
    const int pairs =
        MaximumCardinalityMatching(ivn, [](int a, int b) { return g_PairAllowed.Test(a, b); }, mate);
    if (ExplainEnabled())
        CExplainLog::Printf("Cardinality:%d players ivm=%d ivk=%d card=%d\n", ivn, ivm, ivk, pairs);
    // DutchWeight splits the members into halves at ivp, so the exact count must be in place
    // before the weighted run.
    ivp = pairs;
    if (pairs == 0)
        return 0;
    m_MaxPairsOnly = 0;
    WeightedMatching(false);
    return 1;
}

int CScoreBracket::MatchRemainder()
{
    m_MaxPairsOnly = 1;
    // On failure ivp keeps its earlier value, and the flag is put back so that later weights are
    // full ones again.
    if (!WeightedMatching(true)) {
        m_MaxPairsOnly = 0;
        return 0;
    }
    int paired = 0;
    // Both ends of a pair are counted, hence the halving below. With five own members and the
    // pairs 0-2, 1-3 and 4-5, the last does not count and ivp becomes 4 / 2 = 2.
    for (int i = 0; i < ivn; ++i)
        paired += g_BestMate[i] >= 0 && g_BestMate[i] < ivn ? 1 : 0;
    ivp = paired / 2;
    m_MaxPairsOnly = 0;
    WeightedMatching(true);
    return 1;
}
