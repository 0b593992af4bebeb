/*
 * Grows a matching by augmenting paths: a breadth-first search from a free vertex alternates
 * unmatched and matched edges, and shrinks each odd cycle it meets to one base vertex. FindPath
 * leaves the path in m_Parent, where Augment reads it, so no other search may run between the two.
 * MaximumCardinalityMatching starts from nothing, while AugmentFrom extends the matching its
 * caller brings.
 */
#include "pairing/cardinality_matching.h"

#include <algorithm>
#include <deque>

namespace {

class CAugmentingSearch {
public:
    CAugmentingSearch(int vertexCount, const AdjacencyTest& adjacent, std::vector<int>& mate)
        : m_Count(vertexCount), m_Adjacent(adjacent), m_Mate(mate), m_Parent(vertexCount), m_Base(vertexCount),
          m_Used(vertexCount), m_InBlossom(vertexCount), m_OnPath(vertexCount)
    {
    }

    // The free vertex that ends an augmenting path from root, or -1.
    int FindPath(int root)
    {
        std::fill(m_Used.begin(), m_Used.end(), 0);
        std::fill(m_Parent.begin(), m_Parent.end(), -1);
        for (int v = 0; v < m_Count; ++v)
            m_Base[v] = v;
        m_Used[root] = 1;
        std::deque<int> queue{root};
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop_front();
            for (int to = 0; to < m_Count; ++to) {
                if (to == v || !m_Adjacent(v, to) || m_Base[v] == m_Base[to] || m_Mate[v] == to)
                    continue;
                // Here to is already an outer vertex, so the edge closes an odd cycle. With root
                // 0, the pair 1-2 and edges 0-1 and 0-2, vertex 1 gets parent 0; the edge 0-2 then
                // shrinks 0, 1 and 2 to base 0.
                if (to == root || (m_Mate[to] != -1 && m_Parent[m_Mate[to]] != -1)) {
                    const int base = CommonAncestor(v, to);
                    std::fill(m_InBlossom.begin(), m_InBlossom.end(), 0);
                    MarkPath(v, base, to);
                    MarkPath(to, base, v);
                    for (int i = 0; i < m_Count; ++i) {
                        if (!m_InBlossom[m_Base[i]])
                            continue;
                        m_Base[i] = base;
                        // Inner vertices of the cycle become outer ones, so their edges must now
                        // be scanned too.
                        if (!m_Used[i]) {
                            m_Used[i] = 1;
                            queue.push_back(i);
                        }
                    }
                } else if (m_Parent[to] == -1) {
                    m_Parent[to] = v;
                    if (m_Mate[to] == -1)
                        return to;
                    m_Used[m_Mate[to]] = 1;
                    queue.push_back(m_Mate[to]);
                }
            }
        }
        return -1;
    }

    void Augment(int end)
    {
        // Swaps matched and unmatched edges back to the root, whose mate of -1 ends the loop. On
        // the path 0-1-2-3 with 1-2 matched, end 3 takes 2, then 1 takes 0: one pair becomes two.
        while (end != -1) {
            const int parent = m_Parent[end];
            const int next = m_Mate[parent];
            m_Mate[end] = parent;
            m_Mate[parent] = end;
            end = next;
        }
    }

private:
    int CommonAncestor(int a, int b)
    {
        std::fill(m_OnPath.begin(), m_OnPath.end(), 0);
        while (true) {
            a = m_Base[a];
            m_OnPath[a] = 1;
            if (m_Mate[a] == -1)
                break;
            a = m_Parent[m_Mate[a]];
        }
        while (true) {
            // This walk stops at the root at the latest, since the first walk has marked it.
            b = m_Base[b];
            if (m_OnPath[b])
                return b;
            b = m_Parent[m_Mate[b]];
        }
    }

    void MarkPath(int v, int base, int child)
    {
        while (m_Base[v] != base) {
            m_InBlossom[m_Base[v]] = 1;
            m_InBlossom[m_Base[m_Mate[v]]] = 1;
            // The link across the cycle lets a later path go round it the other way, which is why
            // both sides are marked.
            m_Parent[v] = child;
            child = m_Mate[v];
            v = m_Parent[m_Mate[v]];
        }
    }

    int m_Count;
    const AdjacencyTest& m_Adjacent;
    std::vector<int>& m_Mate;
    std::vector<int> m_Parent;
    std::vector<int> m_Base;
    std::vector<char> m_Used;
    std::vector<char> m_InBlossom;
    std::vector<char> m_OnPath;
};

}  // namespace

int MaximumCardinalityMatching(int vertexCount, const AdjacencyTest& adjacent, std::vector<int>& mate)
{
    mate.assign(vertexCount, -1);
    // A greedy start leaves few vertices for the searches.
    for (int v = 0; v < vertexCount; ++v) {
        if (mate[v] != -1)
            continue;
        for (int w = v + 1; w < vertexCount; ++w) {
            if (mate[w] == -1 && adjacent(v, w)) {
                mate[v] = w;
                mate[w] = v;
                break;
            }
        }
    }
    CAugmentingSearch search(vertexCount, adjacent, mate);
    // One search per free vertex is enough: a vertex without an augmenting path does not gain one
    // through later augmentations.
    for (int v = 0; v < vertexCount; ++v) {
        if (mate[v] != -1)
            continue;
        const int end = search.FindPath(v);
        if (end != -1)
            search.Augment(end);
    }
    int pairs = 0;
    // Counts a pair at its lower vertex only; an unmatched -1 is never above v.
    for (int v = 0; v < vertexCount; ++v)
        pairs += mate[v] > v ? 1 : 0;
    return pairs;
}

bool AugmentFrom(int vertexCount, const AdjacencyTest& adjacent, std::vector<int>& mate, int root)
{
    CAugmentingSearch search(vertexCount, adjacent, mate);
    const int end = search.FindPath(root);
    if (end == -1)
        return false;
    search.Augment(end);
    return true;
}
