/*
 * Finds a perfect matching of least total weight on a complete graph, where weights are vectors
 * compared component by component and the first difference decides. Run loads the edges and calls
 * Solve, which sets starting duals, pairs greedily and then has RunStage add one pair at a time. A
 * stage grows alternating trees from the free vertices over tight edges, shrinks odd cycles into
 * blossoms, and calls UpdateDuals when no tight edge is left to follow. Vertices are numbered 0 to
 * n-1 and blossoms n to 2n-1 in the shared arrays; label 1 means outer, 2 inner and 0 unreached.
 */
#include "pairing/blossom_matcher.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "pairing/cardinality_matching.h"
#include "pairing/checked_math.h"

namespace {

// Duals stay below this magnitude, so a slack (two duals and four times a weight)
// can never overflow.
constexpr int64_t DUAL_LIMIT = int64_t{1} << 60;

int CompareValues(int64_t a, int64_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

// Numbers the pairs row by row, in either argument order. With 4 vertices, (0,1), (0,2), (0,3) are
// 0 to 2, (1,2) and (1,3) are 3 and 4, and (2,3) is 2 * 5 / 2 + 0 = 5. The two vertices must
// differ.
int CBlossomMatcher::EdgeIndex(int i, int j) const
{
    if (i > j)
        std::swap(i, j);
    return i * (2 * m_VertexCount - i - 1) / 2 + (j - i - 1);
}

// m_Mate holds an endpoint number, not a vertex: edge k has endpoint 2k at its lower vertex and
// 2k+1 at its higher one. So p ^ 1 is the other end of the same edge and p >> 1 is the edge. An
// unmatched or out-of-range vertex gives -1.
int CBlossomMatcher::MateOf(int v) const
{
    if (v < 0 || v >= m_VertexCount || m_Mate[v] < 0)
        return -1;
    return Endpoint(m_Mate[v]);
}

// Packs each weight as the fixed components plus at most two position components, since the rest
// of the vector is zero.
void CBlossomMatcher::LoadWeights(const WeightSource& weight)
{
    const int n = m_VertexCount;
    const int edgeCount = n * (n - 1) / 2;
    m_Edges.resize(edgeCount);
    m_EdgeStart.resize(edgeCount);
    m_EdgeEnd.resize(edgeCount);
    int highest = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const int k = EdgeIndex(i, j);
            const sEdgeWeight source = weight(i, j);
            sPackedEdge& edge = m_Edges[k];
            std::copy(std::begin(source.fixed), std::end(source.fixed), std::begin(edge.fixed));
            int count = 0;
            // An unused slot keeps an index that no component reaches, so WeightComponent reads it
            // as zero.
            edge.positionComponent[0] = edge.positionComponent[1] = INT16_MAX;
            edge.positionValue[0] = edge.positionValue[1] = 0;
            for (int slot = 0; slot < 2; ++slot) {
                if (source.position[slot] == sEdgeWeight::NO_POSITION || source.positionValue[slot] == 0)
                    continue;
                edge.positionComponent[count] = static_cast<int16_t>(MW_POSITION + source.position[slot]);
                edge.positionValue[count] = source.positionValue[slot];
                ++count;
            }
            if (count == 2 && edge.positionComponent[0] > edge.positionComponent[1]) {
                std::swap(edge.positionComponent[0], edge.positionComponent[1]);
                std::swap(edge.positionValue[0], edge.positionValue[1]);
            }
            highest = std::max(highest, source.HighestComponent());
            m_EdgeStart[k] = static_cast<int16_t>(i);
            m_EdgeEnd[k] = static_cast<int16_t>(j);
        }
    }
    // Components beyond the highest one used are zero on every edge and cannot decide a
    // comparison, so the vectors stop here.
    m_FullLength = highest + 1;
}

namespace {

inline int64_t WeightComponent(const int32_t* fixed, const int16_t* component, const int32_t* value, int c)
{
    if (c < MW_FIXED_COUNT)
        return fixed[c];
    if (c == component[0])
        return value[0];
    if (c == component[1])
        return value[1];
    return 0;
}

}  // namespace

// In the doubled, negated form every slack is u(i) + u(j) + 4 w(i, j).
#define SLACK_COMPONENT(edgeIndex, a, b, c)                                                                 \
    ((a)[c] + (b)[c] +                                                                                       \
     4 * WeightComponent(m_Edges[edgeIndex].fixed, m_Edges[edgeIndex].positionComponent,                    \
                         m_Edges[edgeIndex].positionValue, c))

bool CBlossomMatcher::IsTight(int edge) const
{
    const int64_t* a = Dual(m_EdgeStart[edge]);
    const int64_t* b = Dual(m_EdgeEnd[edge]);
    for (int c = 0; c < m_Length; ++c)
        if (SLACK_COMPONENT(edge, a, b, c) != 0)
            return false;
    return true;
}

// Slacks are compared lexicographically: (0, 8, 2) is less than (0, 8, 6), and later components
// count only while all earlier ones are equal.
int CBlossomMatcher::CompareSlacks(int first, int second) const
{
    const int64_t* a1 = Dual(m_EdgeStart[first]);
    const int64_t* b1 = Dual(m_EdgeEnd[first]);
    const int64_t* a2 = Dual(m_EdgeStart[second]);
    const int64_t* b2 = Dual(m_EdgeEnd[second]);
    for (int c = 0; c < m_Length; ++c) {
        const int order = CompareValues(SLACK_COMPONENT(first, a1, b1, c), SLACK_COMPONENT(second, a2, b2, c));
        if (order != 0)
            return order;
    }
    return 0;
}

// With half set, the slack is compared with twice the value, which avoids a division and gives the
// same order as comparing half the slack.
int CBlossomMatcher::CompareSlackWith(int edge, const int64_t* value, bool half) const
{
    const int64_t* a = Dual(m_EdgeStart[edge]);
    const int64_t* b = Dual(m_EdgeEnd[edge]);
    for (int c = 0; c < m_Length; ++c) {
        const int64_t slack = SLACK_COMPONENT(edge, a, b, c);
        const int order = half ? CompareValues(slack, 2 * value[c]) : CompareValues(slack, value[c]);
        if (order != 0)
            return order;
    }
    return 0;
}

void CBlossomMatcher::SlackInto(int edge, bool half, int64_t* out) const
{
    const int64_t* a = Dual(m_EdgeStart[edge]);
    const int64_t* b = Dual(m_EdgeEnd[edge]);
    for (int c = 0; c < m_Length; ++c) {
        const int64_t slack = SLACK_COMPONENT(edge, a, b, c);
        // Halving must be exact, because a rounded delta would leave the edge not quite tight.
        if (half && slack % 2 != 0)
            throw std::logic_error("odd slack between two outer blossoms");
        out[c] = half ? slack / 2 : slack;
    }
}

#undef SLACK_COMPONENT

int CBlossomMatcher::CompareWithDelta(const int64_t* value) const
{
    for (int c = 0; c < m_Length; ++c) {
        const int order = CompareValues(value[c], m_Delta[c]);
        if (order != 0)
            return order;
    }
    return 0;
}

// Adds or subtracts delta component by component. An overflow throws after earlier components may
// have changed, so the duals cannot be used further after that.
void CBlossomMatcher::AdjustDual(int node, const int64_t* delta, int sign)
{
    int64_t* dual = Dual(node);
    for (int c = 0; c < m_Length; ++c) {
        const int64_t value = sign > 0 ? CheckedAdd(dual[c], delta[c]) : CheckedSub(dual[c], delta[c]);
        if (value > DUAL_LIMIT || value < -DUAL_LIMIT)
            throw CWeightOverflow();
        dual[c] = value;
    }
}

void CBlossomMatcher::StartDuals()
{
    // Each vertex starts at its lightest edge, so that many edges are tight at once.
    const int n = m_VertexCount;
    // Slots n to 2n-1 belong to blossoms, which start at zero.
    m_Duals.assign(static_cast<size_t>(2 * n) * m_Length, 0);
    auto lighter = [this](int first, int second) {
        for (int c = 0; c < m_Length; ++c) {
            const sPackedEdge& a = m_Edges[first];
            const sPackedEdge& b = m_Edges[second];
            const int order = CompareValues(WeightComponent(a.fixed, a.positionComponent, a.positionValue, c),
                                            WeightComponent(b.fixed, b.positionComponent, b.positionValue, c));
            if (order != 0)
                return order < 0;
        }
        return false;
    };
    for (int v = 0; v < n; ++v) {
        int best = -1;
        for (int w = 0; w < n; ++w) {
            if (w == v)
                continue;
            const int k = EdgeIndex(v, w);
            if (best < 0 || lighter(k, best))
                best = k;
        }
        const sPackedEdge& edge = m_Edges[best];
        int64_t* dual = Dual(v);
        // Minus twice the lightest weight keeps every slack at zero or above. If the lightest
        // edges of i and j weigh 3 and 5 and the edge between them weighs 5, its slack is -6 - 10
        // + 20 = 4.
        for (int c = 0; c < m_Length; ++c)
            dual[c] = -2 * WeightComponent(edge.fixed, edge.positionComponent, edge.positionValue, c);
    }
}

void CBlossomMatcher::MatchTightEdgesGreedily()
{
    // Each free vertex lowers its dual until one of its edges is tight, then takes a free
    // partner over such an edge: most vertices are matched before the first stage.
    const int n = m_VertexCount;
    std::vector<int64_t> slack(m_Length);
    for (int v = 0; v < n; ++v) {
        if (m_Mate[v] >= 0)
            continue;
        // The search covers matched neighbours too: lowering v by more than its least slack would
        // make some edge negative. Only v's own dual moves, and v is free, so the matched edges
        // stay tight.
        int least = -1;
        for (int w = 0; w < n; ++w)
            if (w != v && (least < 0 || CompareSlacks(EdgeIndex(v, w), least) < 0))
                least = EdgeIndex(v, w);
        SlackInto(least, false, slack.data());
        AdjustDual(v, slack.data(), -1);
        for (int w = 0; w < n; ++w) {
            if (w == v || m_Mate[w] >= 0)
                continue;
            const int k = EdgeIndex(v, w);
            if (IsTight(k)) {
                // Each side stores the endpoint at its partner, which is 2k+1 when the partner has
                // the higher number.
                m_Mate[v] = v < w ? 2 * k + 1 : 2 * k;
                m_Mate[w] = v < w ? 2 * k : 2 * k + 1;
                break;
            }
        }
    }
}

int CBlossomMatcher::MatchedPairs() const
{
    int matched = 0;
    for (int v = 0; v < m_VertexCount; ++v)
        matched += m_Mate[v] >= 0 ? 1 : 0;
    return matched / 2;
}

// Appends the vertices inside a blossom, at any depth, without clearing out first; AssignLabel
// relies on that to add to the queue.
void CBlossomMatcher::Leaves(int blossom, std::vector<int>& out) const
{
    if (blossom < m_VertexCount) {
        out.push_back(blossom);
        return;
    }
    for (const int child : m_BlossomChildren[blossom])
        Leaves(child, out);
}

// Labels the vertex and its top-level blossom, and records p, the endpoint at the vertex the label
// came from, or -1 for the root of a tree.
void CBlossomMatcher::AssignLabel(int w, int t, int p)
{
    const int b = m_InBlossom[w];
    m_Label[w] = m_Label[b] = t;
    m_LabelEnd[w] = m_LabelEnd[b] = p;
    m_BestEdge[w] = m_BestEdge[b] = -1;
    if (t == 1) {
        // The vertices of an outer blossom still have to be scanned for edges that extend the
        // tree.
        Leaves(b, m_Queue);
    } else if (t == 2) {
        const int base = m_BlossomBase[b];
        // An inner blossom is left only through the matched edge of its base, so the partner
        // becomes outer at once. The base does have a partner, since free vertices are made outer
        // roots when a stage starts.
        AssignLabel(Endpoint(m_Mate[base]), 1, m_Mate[base] ^ 1);
    }
}

// Walks back from both ends of a tight edge between outer blossoms. If the walks meet, the result
// is the base vertex of the blossom to make; if both reach a root, it is -1 and the edge completes
// an augmenting path.
int CBlossomMatcher::ScanBlossom(int v, int w)
{
    std::vector<int>& path = m_Scratch;
    path.clear();
    int base = -1;
    while (v != -1 || w != -1) {
        int b = m_InBlossom[v];
        if (m_Label[b] & 4) {
            base = m_BlossomBase[b];
            break;
        }
        path.push_back(b);
        // 5 is label 1 with a mark in bit 4, which the other walk tests for. The marks are taken
        // off again before returning.
        m_Label[b] = 5;
        if (m_LabelEnd[b] == -1) {
            v = -1;
        } else {
            // One turn passes two labels, from an outer blossom through the inner one to the next
            // outer one.
            v = Endpoint(m_LabelEnd[b]);
            b = m_InBlossom[v];
            v = Endpoint(m_LabelEnd[b]);
        }
        // Taking turns keeps the walk short when the two sides meet near the edge, however deep
        // the tree is.
        if (w != -1)
            std::swap(v, w);
    }
    for (const int b : path)
        m_Label[b] = 1;
    return base;
}

// Shrinks the odd cycle closed by this edge into a new outer blossom. The children start with the
// one that holds the base and follow the cycle; endpoint i lies in child i, on the edge that leads
// to child i + 1, and the last edge leads back to child 0.
void CBlossomMatcher::CreateBlossom(int base, int edge)
{
    const int n = m_VertexCount;
    int v = m_EdgeStart[edge];
    int w = m_EdgeEnd[edge];
    const int bb = m_InBlossom[base];
    int bv = m_InBlossom[v];
    int bw = m_InBlossom[w];
    const int b = m_UnusedBlossoms.back();
    m_UnusedBlossoms.pop_back();
    m_BlossomBase[b] = base;
    m_BlossomParent[b] = -1;
    m_BlossomParent[bb] = b;
    std::vector<int>& path = m_BlossomChildren[b];
    std::vector<int>& endpoints = m_BlossomEndpoints[b];
    path.clear();
    endpoints.clear();
    while (bv != bb) {
        m_BlossomParent[bv] = b;
        path.push_back(bv);
        endpoints.push_back(m_LabelEnd[bv]);
        v = Endpoint(m_LabelEnd[bv]);
        bv = m_InBlossom[v];
    }
    path.push_back(bb);
    // The walk from v ran towards the base, so both lists are turned round before the joining edge
    // and w's side are added.
    std::reverse(path.begin(), path.end());
    std::reverse(endpoints.begin(), endpoints.end());
    endpoints.push_back(2 * edge);
    while (bw != bb) {
        m_BlossomParent[bw] = b;
        path.push_back(bw);
        // On w's side the cycle runs towards the base, against the direction of the other half, so
        // the near end of the edge is stored.
        endpoints.push_back(m_LabelEnd[bw] ^ 1);
        w = Endpoint(m_LabelEnd[bw]);
        bw = m_InBlossom[w];
    }
    m_Label[b] = 1;
    m_LabelEnd[b] = m_LabelEnd[bb];
    std::fill_n(Dual(b), m_Length, 0);

    std::vector<int> leaves;
    Leaves(b, leaves);
    for (const int leaf : leaves) {
        // Vertices that were inner have not been scanned yet and can now extend the tree. The old
        // label must be read before m_InBlossom changes in the next step.
        if (m_Label[m_InBlossom[leaf]] == 2)
            m_Queue.push_back(leaf);
        m_InBlossom[leaf] = b;
    }

    // The least-slack edge from the new blossom to every other outer blossom.
    std::vector<int> touched;
    // Keeps edge k if it leaves the blossom, ends in another outer one and has less slack than the
    // best edge known to it. m_BestEdgeTo is shared scratch space that must be all -1 between
    // calls; touched lists the entries to reset.
    auto consider = [&](int k) {
        int i = m_EdgeStart[k];
        int j = m_EdgeEnd[k];
        if (m_InBlossom[j] == b)
            std::swap(i, j);
        const int bj = m_InBlossom[j];
        if (bj != b && m_Label[bj] == 1 && (m_BestEdgeTo[bj] == -1 || CompareSlacks(k, m_BestEdgeTo[bj]) < 0)) {
            if (m_BestEdgeTo[bj] == -1)
                touched.push_back(bj);
            m_BestEdgeTo[bj] = k;
        }
    };
    for (const int child : path) {
        // A child without a stored list has all its edges examined; a child that has one offers
        // only its candidates, which saves most of the work for nested blossoms.
        if (!m_HasBlossomBestEdges[child]) {
            std::vector<int> childLeaves;
            Leaves(child, childLeaves);
            for (const int leaf : childLeaves)
                for (int other = 0; other < n; ++other)
                    if (other != leaf)
                        consider(EdgeIndex(leaf, other));
        } else {
            for (const int k : m_BlossomBestEdges[child])
                consider(k);
        }
        m_BlossomBestEdges[child].clear();
        m_HasBlossomBestEdges[child] = 0;
        m_BestEdge[child] = -1;
    }
    // Sorted by blossom number, equal slacks are settled the same way whatever order the children
    // were visited in.
    std::sort(touched.begin(), touched.end());
    std::vector<int>& bestEdges = m_BlossomBestEdges[b];
    bestEdges.clear();
    for (const int target : touched) {
        bestEdges.push_back(m_BestEdgeTo[target]);
        m_BestEdgeTo[target] = -1;
    }
    m_HasBlossomBestEdges[b] = 1;
    m_BestEdge[b] = -1;
    for (const int k : bestEdges)
        if (m_BestEdge[b] == -1 || CompareSlacks(k, m_BestEdge[b]) < 0)
            m_BestEdge[b] = k;
}

// The walk from a sub-blossom at position j to the base along the even-length side of
// the cycle: forward from an odd position (counted from the end), backward from an even one.
CBlossomMatcher::sCycleWalk CBlossomMatcher::EvenPathFrom(int j, int length)
{
    // In a cycle of 5, position 3 starts at -2 and goes forward through 4 to 0, while position 2
    // goes back through 1 to 0. The third value is 1 when walking backward, where the connecting
    // edge is stored with the previous child.
    if (j & 1)
        return {j - length, 1, 0};
    return {j, -1, 1};
}

int CBlossomMatcher::ChildPosition(int blossom, int child) const
{
    const std::vector<int>& children = m_BlossomChildren[blossom];
    return static_cast<int>(std::find(children.begin(), children.end(), child) - children.begin());
}

int CBlossomMatcher::Wrap(int blossom, int j) const
{
    const int length = static_cast<int>(m_BlossomChildren[blossom].size());
    // The remainder of a negative number is negative in C++: -2 % 5 is -2, and adding 5 gives
    // position 3.
    return ((j % length) + length) % length;
}

// Makes the children of b top-level again and returns its number for reuse. In the middle of a
// stage, an inner blossom's place in the tree must also be handed over to its children.
void CBlossomMatcher::ExpandBlossom(int b, bool endOfStage)
{
    const int n = m_VertexCount;
    for (const int s : m_BlossomChildren[b]) {
        m_BlossomParent[s] = -1;
        if (s < n) {
            // At the end of a stage, children whose dual is zero are dissolved in the same way.
            m_InBlossom[s] = s;
        } else if (endOfStage && std::all_of(Dual(s), Dual(s) + m_Length, [](int64_t z) { return z == 0; })) {
            ExpandBlossom(s, endOfStage);
        } else {
            std::vector<int> leaves;
            Leaves(s, leaves);
            for (const int leaf : leaves)
                m_InBlossom[leaf] = s;
        }
    }
    if (!endOfStage && m_Label[b] == 2) {
        // Relabel the sub-blossoms on the even path from the entry to the base.
        const std::vector<int>& children = m_BlossomChildren[b];
        const std::vector<int>& endpoints = m_BlossomEndpoints[b];
        const int length = static_cast<int>(children.size());
        // The loop above has already pointed m_InBlossom at the children, so this gives the child
        // where the label entered b.
        const int entryChild = m_InBlossom[Endpoint(m_LabelEnd[b] ^ 1)];
        auto [j, step, trick] = EvenPathFrom(ChildPosition(b, entryChild), length);
        int p = m_LabelEnd[b];
        while (j != 0) {
            // Two children are handled per turn: the first becomes inner, and AssignLabel makes
            // its partner, the second, outer. The labels their vertices still carry are cleared
            // first.
            m_Label[Endpoint(p ^ 1)] = 0;
            m_Label[Endpoint(endpoints[Wrap(b, j - trick)] ^ trick ^ 1)] = 0;
            AssignLabel(Endpoint(p ^ 1), 2, p);
            // Edges on the cycle are tight, so they may be followed without another test.
            m_AllowEdge[endpoints[Wrap(b, j - trick)] >> 1] = 1;
            j += step;
            p = endpoints[Wrap(b, j - trick)] ^ trick;
            m_AllowEdge[p >> 1] = 1;
            j += step;
        }
        int bv = children[Wrap(b, j)];
        // The base child is labelled by hand: its partner outside b became outer when b was
        // labelled, and AssignLabel would label and queue it a second time.
        m_Label[Endpoint(p ^ 1)] = m_Label[bv] = 2;
        m_LabelEnd[Endpoint(p ^ 1)] = m_LabelEnd[bv] = p;
        m_BestEdge[bv] = -1;
        j += step;
        while (children[Wrap(b, j)] != entryChild) {
            bv = children[Wrap(b, j)];
            if (m_Label[bv] == 1) {
                j += step;
                continue;
            }
            std::vector<int> leaves;
            Leaves(bv, leaves);
            // RunStage marks vertices inside an inner blossom that an outer vertex can reach. Such
            // a mark makes this child inner in its own right; a child without one becomes
            // unreached.
            const auto labelled = std::find_if(leaves.begin(), leaves.end(), [this](int v) { return m_Label[v] != 0; });
            if (labelled != leaves.end()) {
                const int v = *labelled;
                m_Label[v] = 0;
                m_Label[Endpoint(m_Mate[m_BlossomBase[bv]])] = 0;
                AssignLabel(v, 2, m_LabelEnd[v]);
            }
            j += step;
        }
    }
    // A base of -1 marks the number as unused for the loops over all blossoms.
    m_Label[b] = m_LabelEnd[b] = -1;
    m_BlossomChildren[b].clear();
    m_BlossomEndpoints[b].clear();
    m_BlossomBase[b] = -1;
    m_BlossomBestEdges[b].clear();
    m_HasBlossomBestEdges[b] = 0;
    m_BestEdge[b] = -1;
    m_UnusedBlossoms.push_back(b);
}

// Swaps matched and unmatched edges along the even side of the cycle from v to the old base, so
// that v can be matched outside b. Nested blossoms on the way are treated the same way first.
void CBlossomMatcher::AugmentBlossom(int b, int v)
{
    const int n = m_VertexCount;
    int t = v;
    while (m_BlossomParent[t] != b)
        t = m_BlossomParent[t];
    if (t >= n)
        AugmentBlossom(t, v);
    std::vector<int>& children = m_BlossomChildren[b];
    std::vector<int>& endpoints = m_BlossomEndpoints[b];
    const int length = static_cast<int>(children.size());
    const int i = ChildPosition(b, t);
    auto [j, step, trick] = EvenPathFrom(i, length);
    while (j != 0) {
        j += step;
        t = children[Wrap(b, j)];
        // p lies in the child just reached and p ^ 1 in the next one, whichever way the walk goes;
        // these two are matched with each other.
        const int p = endpoints[Wrap(b, j - trick)] ^ trick;
        if (t >= n)
            AugmentBlossom(t, Endpoint(p));
        j += step;
        t = children[Wrap(b, j)];
        if (t >= n)
            AugmentBlossom(t, Endpoint(p ^ 1));
        m_Mate[Endpoint(p)] = p ^ 1;
        m_Mate[Endpoint(p ^ 1)] = p;
    }
    // The child that holds v moves to the front of both lists, which keeps the rule that child 0
    // contains the base.
    std::rotate(children.begin(), children.begin() + i, children.end());
    std::rotate(endpoints.begin(), endpoints.begin() + i, endpoints.end());
    m_BlossomBase[b] = m_BlossomBase[children[0]];
}

// Follows the labels from each end of the edge back to a free root, turning unmatched edges into
// matched ones and back. Both roots end up matched, so the matching grows by exactly one pair.
void CBlossomMatcher::AugmentMatching(int edge)
{
    const int n = m_VertexCount;
    const int starts[2] = {m_EdgeStart[edge], m_EdgeEnd[edge]};
    // Each side begins with the endpoint at the opposite vertex, since that is the form m_Mate
    // stores.
    const int ends[2] = {2 * edge + 1, 2 * edge};
    for (int side = 0; side < 2; ++side) {
        int s = starts[side];
        int p = ends[side];
        while (true) {
            const int bs = m_InBlossom[s];
            if (bs >= n)
                AugmentBlossom(bs, s);
            m_Mate[s] = p;
            if (m_LabelEnd[bs] == -1)
                break;
            const int t = Endpoint(m_LabelEnd[bs]);
            const int bt = m_InBlossom[t];
            s = Endpoint(m_LabelEnd[bt]);
            const int j = Endpoint(m_LabelEnd[bt] ^ 1);
            // The inner blossom was entered at j, so its base moves there before j takes its new
            // partner.
            if (bt >= n)
                AugmentBlossom(bt, j);
            m_Mate[j] = m_LabelEnd[bt];
            p = m_LabelEnd[bt] ^ 1;
        }
    }
}

// Finds the largest step that keeps every constraint valid, applies it, and makes the edge or
// blossom that limited it available. It returns false if no step exists or the step limit is
// reached, and then the duals are unchanged.
bool CBlossomMatcher::UpdateDuals()
{
    const int n = m_VertexCount;
    // 1: half the least slack between outer blossoms, 2: least slack from an outer to a
    // free vertex, 3: the dual of an inner blossom; an earlier kind wins a tie.
    int kind = 0;
    int deltaEdge = -1;
    int deltaBlossom = -1;
    for (int b = 0; b < 2 * n; ++b) {
        // Both ends of such an edge are lowered, so its slack shrinks twice as fast: a slack of 8
        // allows a delta of 4.
        if (m_BlossomParent[b] == -1 && m_Label[b] == 1 && m_BestEdge[b] != -1 &&
            (kind == 0 || CompareSlackWith(m_BestEdge[b], m_Delta.data(), true) < 0)) {
            kind = 1;
            deltaEdge = m_BestEdge[b];
            SlackInto(deltaEdge, true, m_Delta.data());
        }
    }
    for (int v = 0; v < n; ++v) {
        // Here only the outer end moves, so the whole slack is available.
        if (m_Label[m_InBlossom[v]] == 0 && m_BestEdge[v] != -1 &&
            (kind == 0 || CompareSlackWith(m_BestEdge[v], m_Delta.data(), false) < 0)) {
            kind = 2;
            deltaEdge = m_BestEdge[v];
            SlackInto(deltaEdge, false, m_Delta.data());
        }
    }
    for (int b = n; b < 2 * n; ++b) {
        if (m_BlossomBase[b] >= 0 && m_BlossomParent[b] == -1 && m_Label[b] == 2 &&
            (kind == 0 || CompareWithDelta(Dual(b)) < 0)) {
            kind = 3;
            deltaBlossom = b;
            std::copy_n(Dual(b), m_Length, m_Delta.data());
        }
    }
    if (kind == 0)
        return false;
    if (m_Steps >= m_StepLimit) {
        m_LimitReached = true;
        return false;
    }
    ++m_Steps;

    // Outer down and inner up by the same amount leaves the slack of tree edges unchanged, so they
    // stay tight.
    for (int v = 0; v < n; ++v) {
        const int label = m_Label[m_InBlossom[v]];
        if (label == 1)
            AdjustDual(v, m_Delta.data(), -1);
        else if (label == 2)
            AdjustDual(v, m_Delta.data(), +1);
    }
    for (int b = n; b < 2 * n; ++b) {
        if (m_BlossomBase[b] < 0 || m_BlossomParent[b] != -1)
            continue;
        if (m_Label[b] == 1)
            AdjustDual(b, m_Delta.data(), +1);
        else if (m_Label[b] == 2)
            AdjustDual(b, m_Delta.data(), -1);
    }

    if (kind == 1) {
        m_AllowEdge[deltaEdge] = 1;
        // Both ends are outer; scanning from either one finds the edge that has just become tight.
        m_Queue.push_back(m_EdgeStart[deltaEdge]);
    } else if (kind == 2) {
        m_AllowEdge[deltaEdge] = 1;
        int i = m_EdgeStart[deltaEdge];
        // The scan has to begin at the outer end, because the other one is not in a tree yet.
        if (m_Label[m_InBlossom[i]] == 0)
            i = m_EdgeEnd[deltaEdge];
        m_Queue.push_back(i);
    } else {
        ExpandBlossom(deltaBlossom, false);
    }
    return true;
}

// Runs until one augmenting path is found. A false result leaves the pairs as they were, either
// because the limit was reached or because no dual step was possible.
bool CBlossomMatcher::RunStage()
{
    const int n = m_VertexCount;
    if (m_Steps >= m_StepLimit) {
        m_LimitReached = true;
        return false;
    }
    std::fill(m_Label.begin(), m_Label.end(), 0);
    std::fill(m_BestEdge.begin(), m_BestEdge.end(), -1);
    for (int b = n; b < 2 * n; ++b) {
        m_BlossomBestEdges[b].clear();
        m_HasBlossomBestEdges[b] = 0;
    }
    std::fill(m_AllowEdge.begin(), m_AllowEdge.end(), 0);
    m_Queue.clear();
    // Every free vertex becomes the root of a tree. The label test skips one whose blossom has a
    // label already.
    for (int v = 0; v < n; ++v)
        if (m_Mate[v] == -1 && m_Label[m_InBlossom[v]] == 0)
            AssignLabel(v, 1, -1);

    bool augmented = false;
    while (!augmented) {
        while (!m_Queue.empty() && !augmented) {
            const int v = m_Queue.back();
            m_Queue.pop_back();
            for (int w = 0; w < n && !augmented; ++w) {
                // Tested anew for each w, because CreateBlossom may have drawn w into v's blossom
                // during this same scan.
                if (w == v || m_InBlossom[v] == m_InBlossom[w])
                    continue;
                const int k = EdgeIndex(v, w);
                const int p = v < w ? 2 * k + 1 : 2 * k;  // the endpoint at w
                // Remembering a tight edge spares the component-by-component test the next time it
                // is met.
                if (!m_AllowEdge[k] && IsTight(k))
                    m_AllowEdge[k] = 1;
                if (m_AllowEdge[k]) {
                    if (m_Label[m_InBlossom[w]] == 0) {
                        AssignLabel(w, 2, p ^ 1);
                    } else if (m_Label[m_InBlossom[w]] == 1) {
                        const int base = ScanBlossom(v, w);
                        if (base >= 0) {
                            CreateBlossom(base, k);
                        } else {
                            AugmentMatching(k);
                            augmented = true;
                        }
                    } else if (m_Label[w] == 0) {
                        // w lies in an inner blossom that has its label already. Only the vertex
                        // is marked, for ExpandBlossom to use if that blossom is opened later in
                        // the stage.
                        m_Label[w] = 2;
                        m_LabelEnd[w] = p ^ 1;
                    }
                } else if (m_Label[m_InBlossom[w]] == 1) {
                    // Edges that are not tight yet are remembered as candidates for UpdateDuals:
                    // per blossom when both ends are outer, and below per vertex when w is
                    // unreached.
                    const int b = m_InBlossom[v];
                    if (m_BestEdge[b] == -1 || CompareSlacks(k, m_BestEdge[b]) < 0)
                        m_BestEdge[b] = k;
                } else if (m_Label[w] == 0) {
                    if (m_BestEdge[w] == -1 || CompareSlacks(k, m_BestEdge[w]) < 0)
                        m_BestEdge[w] = k;
                }
            }
        }
        if (augmented)
            break;
        if (!UpdateDuals())
            return false;
    }
    ++m_Steps;
    // A blossom with a zero dual no longer constrains anything, so it is dissolved and its number
    // can be used again.
    for (int b = n; b < 2 * n; ++b)
        if (m_BlossomParent[b] == -1 && m_BlossomBase[b] >= 0 && m_Label[b] == 1 &&
            std::all_of(Dual(b), Dual(b) + m_Length, [](int64_t z) { return z == 0; }))
            ExpandBlossom(b, true);
    return true;
}

// True means that every vertex has a partner. When the limit stops Solve, the pairs found so far
// can still be read with MateOf.
bool CBlossomMatcher::Run(int vertexCount, const WeightSource& weight, const ImprovementSink& improved, int stepLimit)
{
    // An odd count cannot be matched completely, and the edge ends are stored in 16 bits.
    if (vertexCount < 0 || vertexCount % 2 != 0 || vertexCount > INT16_MAX)
        throw std::invalid_argument("matching needs an even number of vertices");
    m_VertexCount = vertexCount;
    m_Steps = 0;
    m_StepLimit = stepLimit;
    m_LimitReached = false;
    m_Mate.assign(vertexCount, -1);
    if (vertexCount == 0)
        return true;
    LoadWeights(weight);
    const int offset = m_FullLength <= MW_FIXED_COUNT ? NO_TIE_BREAK : TieBreakOffset();
    if (offset == NO_TIE_BREAK)
        return Solve(m_FullLength, improved);
    // The first pass uses shorter vectors, which makes every comparison and dual update cheaper.
    // If refining the result fails for a reason other than the limit, the full vectors are solved
    // from the start. m_Steps is not reset in between, so all passes share one limit.
    if (Solve(MW_FIXED_COUNT + offset, improved) && RefinePositions(offset))
        return true;
    if (m_LimitReached)
        return false;
    return Solve(m_FullLength, improved);
}

// Works on the first length components only and rebuilds all state, so it can be called again with
// another length on the same loaded edges.
bool CBlossomMatcher::Solve(int length, const ImprovementSink& improved)
{
    const int n = m_VertexCount;
    m_Length = length;
    m_Mate.assign(n, -1);
    StartDuals();
    m_Delta.assign(m_Length, 0);
    m_Label.assign(2 * n, 0);
    m_LabelEnd.assign(2 * n, -1);
    m_InBlossom.resize(n);
    for (int v = 0; v < n; ++v)
        m_InBlossom[v] = v;
    m_BlossomParent.assign(2 * n, -1);
    m_BlossomChildren.assign(2 * n, {});
    m_BlossomEndpoints.assign(2 * n, {});
    m_BlossomBase.assign(2 * n, -1);
    for (int v = 0; v < n; ++v)
        m_BlossomBase[v] = v;
    m_BestEdge.assign(2 * n, -1);
    m_BlossomBestEdges.assign(2 * n, {});
    m_HasBlossomBestEdges.assign(2 * n, 0);
    m_UnusedBlossoms.clear();
    // Pushed from high to low, so that blossom n is the first one taken from the back.
    for (int b = 2 * n - 1; b >= n; --b)
        m_UnusedBlossoms.push_back(b);
    m_AllowEdge.assign(m_Edges.size(), 0);
    m_BestEdgeTo.assign(2 * n, -1);

    MatchTightEdgesGreedily();
    int pairs = MatchedPairs();
    if (pairs > 0 && improved)
        improved(pairs, m_Steps);
    // Each successful stage adds one pair: 300 vertices with 140 pairs from the greedy start need
    // ten stages.
    while (pairs < n / 2) {
        if (!RunStage())
            break;
        pairs = MatchedPairs();
        if (improved)
            improved(pairs, m_Steps);
    }
    return pairs == n / 2;
}
