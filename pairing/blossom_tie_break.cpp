// The tie-break of the positional components over the optimal matchings of the
// components before them.
#include <algorithm>
#include <utility>

#include "pairing/blossom_matcher.h"
#include "pairing/cardinality_matching.h"

int CBlossomMatcher::TieBreakOffset() const
{
    // Offset 0: every positional component belongs to an end of its edge. Offset 1 (the
    // Buchholz type): component MW_POSITION is matched with the fixed ones, and every
    // later one belongs to the vertex below it, the lower end of its edge or the upper
    // end's predecessor.
    bool atEndpoints = true;
    bool belowEnds = true;
    for (size_t k = 0; k < m_Edges.size(); ++k) {
        const int start = m_EdgeStart[k];
        const int end = m_EdgeEnd[k];
        for (int slot = 0; slot < 2; ++slot) {
            const int component = m_Edges[k].positionComponent[slot];
            if (component == INT16_MAX)
                continue;
            if (component != MW_POSITION + start && component != MW_POSITION + end)
                atEndpoints = false;
            if (component != MW_POSITION && component != MW_POSITION + start + 1 && component != MW_POSITION + end)
                belowEnds = false;
        }
    }
    if (atEndpoints)
        return 0;
    return belowEnds ? 1 : NO_TIE_BREAK;
}

std::vector<std::vector<char>> CBlossomMatcher::ActiveBlossoms() const
{
    std::vector<std::vector<char>> active;
    for (int b = m_VertexCount; b < 2 * m_VertexCount; ++b) {
        if (m_BlossomBase[b] < 0 || std::all_of(Dual(b), Dual(b) + m_Length, [](int64_t z) { return z == 0; }))
            continue;
        std::vector<int> leaves;
        Leaves(b, leaves);
        std::vector<char>& members = active.emplace_back(m_VertexCount, 0);
        for (const int leaf : leaves)
            members[leaf] = 1;
    }
    return active;
}

int64_t CBlossomMatcher::PositionValue(int v, int w, int component) const
{
    const sPackedEdge& edge = m_Edges[EdgeIndex(v, w)];
    for (int slot = 0; slot < 2; ++slot)
        if (edge.positionComponent[slot] == component)
            return edge.positionValue[slot];
    return 0;
}

bool CBlossomMatcher::RefinePositions(int offset)
{
    // The optimal matchings are the perfect matchings of tight edges that leave every
    // blossom with a non-zero dual by exactly one edge. Position by position, each
    // vertex keeps only its partners of the lowest value that still leaves such a
    // matching; when that value is shared the later positions choose among them.
    const int n = m_VertexCount;
    const std::vector<std::vector<char>> blossoms = ActiveBlossoms();
    // A matching that leaves a blossom by more than one edge does not prove that no
    // optimal one exists; then the full vectors decide.
    auto keepsBlossoms = [&blossoms, n](const std::vector<int>& mate) {
        for (const std::vector<char>& members : blossoms) {
            int leaving = 0;
            for (int v = 0; v < n; ++v)
                leaving += members[v] && !members[mate[v]] ? 1 : 0;
            if (leaving != 1)
                return false;
        }
        return true;
    };
    // The blossoms around each vertex, outermost first: inside a blossom an edge's slack
    // also counts twice the dual of every blossom around both ends.
    std::vector<std::vector<int>> around(n);
    for (int v = 0; v < n; ++v) {
        for (int b = m_BlossomParent[v]; b != -1; b = m_BlossomParent[b])
            around[v].push_back(b);
        std::reverse(around[v].begin(), around[v].end());
    }
    std::vector<int64_t> slack(m_Length);
    std::vector<char> allowed(static_cast<size_t>(n) * n, 0);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const int k = EdgeIndex(i, j);
            bool tight = false;
            if (around[i].empty() || around[j].empty() || around[i][0] != around[j][0]) {
                tight = IsTight(k);
            } else {
                SlackInto(k, false, slack.data());
                for (size_t d = 0; d < around[i].size() && d < around[j].size() && around[i][d] == around[j][d]; ++d)
                    for (int c = 0; c < m_Length; ++c)
                        slack[c] += 2 * Dual(around[i][d])[c];
                tight = std::all_of(slack.begin(), slack.end(), [](int64_t value) { return value == 0; });
            }
            allowed[i * n + j] = allowed[j * n + i] = tight ? 1 : 0;
        }
    }
    std::vector<int> mate(n);
    for (int v = 0; v < n; ++v)
        mate[v] = MateOf(v);
    const int positions = std::min(n, m_FullLength - MW_POSITION - offset);
    std::vector<std::pair<int64_t, int>> candidates;
    std::vector<int> trial;
    // A vertex left with one allowed partner: its edge is in every matching still open.
    auto isCertain = [&allowed, n](int v) { return std::count(&allowed[v * n], &allowed[v * n] + n, 1) == 1; };
    for (int k = 0; k < positions; ++k) {
        // The component that vertex k's partner decides next.
        const int component = MW_POSITION + k + offset;
        // Under offset 1 edges from below into k + 1 carry the component too: the choice
        // is k's alone only when every such edge is certain. (An edge from below into k
        // adds nothing here, and the earlier components were settled by certain edges.)
        if (offset == 1 && k + 1 < n) {
            for (int i = 0; i < k; ++i)
                if (allowed[i * n + k + 1] && PositionValue(i, k + 1, component) != 0 && !isCertain(i))
                    return false;
        }
        candidates.clear();
        for (int j = 0; j < n; ++j)
            if (j != k && allowed[k * n + j])
                candidates.emplace_back(PositionValue(k, j, component), j);
        std::sort(candidates.begin(), candidates.end());
        const int64_t currentValue = PositionValue(k, mate[k], component);
        int64_t best = currentValue;
        for (const auto& candidate : candidates) {
            // Plain names, not a structured binding: the lambda below captures j.
            const int64_t value = candidate.first;
            const int j = candidate.second;
            if (value >= currentValue)
                break;
            // (k, j) in place of (k, mate[k]) and (j, mate[j]): the two partners left
            // alone need an alternating path of allowed edges that avoids k and j.
            trial = mate;
            const int left = mate[k];
            const int right = mate[j];
            trial[k] = trial[j] = trial[left] = trial[right] = -1;
            const auto adjacent = [&](int a, int b) {
                return a != k && a != j && b != k && b != j && allowed[a * n + b];
            };
            if (AugmentFrom(n, adjacent, trial, left)) {
                trial[k] = j;
                trial[j] = k;
                if (!keepsBlossoms(trial))
                    return false;
                mate = trial;
                best = value;
                break;
            }
        }
        int kept = 0;
        for (const auto& [value, j] : candidates) {
            if (value != best)
                allowed[k * n + j] = allowed[j * n + k] = 0;
            else
                ++kept;
        }
        // A partner that is now certain takes no other partner either.
        if (kept == 1) {
            const int partner = mate[k];
            for (int v = 0; v < n; ++v)
                if (v != k)
                    allowed[partner * n + v] = allowed[v * n + partner] = 0;
        }
    }
    for (int v = 0; v < n; ++v) {
        const int w = mate[v];
        const int k = EdgeIndex(v, w);
        m_Mate[v] = v < w ? 2 * k + 1 : 2 * k;
    }
    return true;
}
