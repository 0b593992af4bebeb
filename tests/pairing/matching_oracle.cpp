/*
 * Finds optimal matchings by trying them all, with a matching held as an array that gives each
 * vertex its partner. Both searches change one shared array in place and undo each choice on the
 * way back. The number of matchings grows so fast that this suits small graphs alone.
 */
#include "matching_oracle.h"

#include <algorithm>

WeightTotal TotalWeight(const std::vector<int>& mate, const std::function<sEdgeWeight(int, int)>& weight,
                        int components)
{
    WeightTotal total(components, 0);
    for (int v = 0; v < static_cast<int>(mate.size()); ++v) {
        // Counts a pair from its lower vertex, and skips vertices without a partner.
        if (mate[v] <= v)
            continue;
        const sEdgeWeight edge = weight(v, mate[v]);
        for (int c = 0; c < components; ++c)
            total[c] += edge.Component(c);
    }
    return total;
}

namespace {

// The lowest free vertex always chooses next, so each perfect matching is visited once: 4 vertices
// give 3 visits. An odd count gives none.
void Enumerate(std::vector<int>& mate, const std::function<void()>& visit)
{
    const auto free = std::find(mate.begin(), mate.end(), -1);
    if (free == mate.end()) {
        visit();
        return;
    }
    const int v = static_cast<int>(free - mate.begin());
    for (int w = v + 1; w < static_cast<int>(mate.size()); ++w) {
        if (mate[w] != -1)
            continue;
        mate[v] = w;
        mate[w] = v;
        Enumerate(mate, visit);
        mate[v] = mate[w] = -1;
    }
}

int BestPairs(std::vector<int>& mate, int from, const std::function<bool(int, int)>& adjacent)
{
    const int n = static_cast<int>(mate.size());
    while (from < n && mate[from] != -1)
        ++from;
    if (from >= n)
        return 0;
    // Pointing the vertex at itself keeps later vertices from choosing it, as -1 alone means free.
    mate[from] = from;  // left single
    int best = BestPairs(mate, from + 1, adjacent);
    for (int w = from + 1; w < n; ++w) {
        if (mate[w] != -1 || !adjacent(from, w))
            continue;
        mate[from] = w;
        mate[w] = from;
        best = std::max(best, 1 + BestPairs(mate, from + 1, adjacent));
        mate[w] = -1;
    }
    mate[from] = -1;
    return best;
}

}  // namespace

sOracleResult BruteForceMinimum(int vertexCount, const std::function<sEdgeWeight(int, int)>& weight, int components)
{
    sOracleResult result;
    std::vector<int> mate(vertexCount, -1);
    Enumerate(mate, [&] {
        const WeightTotal total = TotalWeight(mate, weight, components);
        // Vectors compare lexicographically, so earlier weight components outrank later ones.
        if (result.optimalCount == 0 || total < result.best) {
            result.best = total;
            result.bestMate = mate;
            result.optimalMates = {mate};
            result.optimalCount = 1;
        } else if (total == result.best) {
            result.optimalMates.push_back(mate);
            ++result.optimalCount;
        }
    });
    return result;
}

int BruteForceCardinality(int vertexCount, const std::function<bool(int, int)>& adjacent)
{
    std::vector<int> mate(vertexCount, -1);
    return BestPairs(mate, 0, adjacent);
}
