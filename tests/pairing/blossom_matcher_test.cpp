/*
 * Compares the matcher with a brute-force oracle on small graphs where every pair of vertices has
 * an edge. A graph is a table of weight vectors that is called like a function, so the matcher and
 * the oracle read the same weights. MakeGraph fills such tables from a seeded generator, and
 * ExpectOptimal runs both sides and compares the totals. Hand-built graphs cover a shared
 * component and blossoms, and further tests cover the step limit and the reports of progress. The
 * cardinality matching is checked separately, on graphs that may leave vertices unmatched.
 */
#include "pairing/blossom_matcher.h"

#include <gtest/gtest.h>

#include <random>

#include "matching_oracle.h"
#include "pairing/cardinality_matching.h"

namespace {

// The table has vertices * vertices slots, of which only those with i < j are filled. The field
// components tells the oracle how many parts of a weight to compare, so it must cover each part
// that is set.
struct sRandomGraph {
    int vertices = 0;
    int components = 0;
    std::vector<sEdgeWeight> edges;  // by i * vertices + j, i < j

    // Orders the ends first, so both directions read the same slot: with 4 vertices, (3, 1) and
    // (1, 3) both read slot 7.
    sEdgeWeight operator()(int i, int j) const { return edges[std::min(i, j) * vertices + std::max(i, j)]; }
};

// The order matters: the first random test casts round % 4 to this type and so reaches the first
// four values. FromBelow comes last and has a test of its own.
enum class Positions { None, Partner, Tied, Scattered, FromBelow };

// Weights from a tiny range make ties and odd cycles of tight edges common, so that
// blossoms form, nest and expand. Positional parts: none, the engine's own (partner
// + 1), values that tie, components away from the edge's ends, or the Buchholz type's
// (the partner's distance from the end at the lower end's successor and at the upper
// end, and the lower end's place at component 0 for some edges).
sRandomGraph MakeGraph(std::mt19937& random, int vertices, int range, Positions positions)
{
    sRandomGraph graph;
    graph.vertices = vertices;
    graph.components = MW_POSITION + vertices;
    graph.edges.resize(vertices * vertices);
    std::uniform_int_distribution<int> value(0, range);
    // One draw in four gives 0, so each fixed component is set on about a quarter of the edges.
    std::uniform_int_distribution<int> coin(0, 3);
    for (int i = 0; i < vertices; ++i) {
        for (int j = i + 1; j < vertices; ++j) {
            sEdgeWeight& edge = graph.edges[i * vertices + j];
            for (const int component : {MW_FORBIDDEN, MW_FLOATER, MW_SCORE_DIFF, MW_COLOR, MW_EXCHANGE_SIZE})
                if (coin(random) == 0)
                    edge.Set(component, value(random));
            switch (positions) {
            case Positions::None:
                break;
            case Positions::Partner:
                // Edge 1-4 puts 5 into component 1 and 2 into component 4, so each end's component
                // names its partner.
                edge.Set(MW_POSITION + i, j + 1);
                edge.Set(MW_POSITION + j, i + 1);
                break;
            case Positions::Tied:
                edge.Set(MW_POSITION + i, value(random));
                edge.Set(MW_POSITION + j, value(random));
                break;
            case Positions::Scattered:
                edge.Set(MW_POSITION + (i + 1) % vertices, value(random));
                edge.Set(MW_POSITION + 0, value(random) + 1);
                break;
            case Positions::FromBelow:
                if (coin(random) == 0) {
                    edge.Set(MW_POSITION + 0, i);
                } else {
                    // With 6 vertices, edge 1-4 puts 6 - 4 = 2 into component 2 and 6 - 1 = 5 into
                    // component 4.
                    edge.Set(MW_POSITION + i + 1, vertices - j);
                    edge.Set(MW_POSITION + j, vertices - i);
                }
                break;
            }
        }
    }
    return graph;
}

std::vector<int> Mates(const CBlossomMatcher& matcher, int vertices)
{
    std::vector<int> mate(vertices);
    for (int v = 0; v < vertices; ++v)
        mate[v] = matcher.MateOf(v);
    return mate;
}

void ExpectOptimal(const sRandomGraph& graph, const std::string& label)
{
    CBlossomMatcher matcher;
    // A failed ASSERT returns from this helper only, so the calling loop goes on with its next
    // case. The label tells which one failed.
    ASSERT_TRUE(matcher.Run(graph.vertices, graph, {}, 30000)) << label;
    const std::vector<int> mate = Mates(matcher, graph.vertices);
    for (int v = 0; v < graph.vertices; ++v)
        ASSERT_EQ(mate[mate[v]], v) << label;
    const sOracleResult oracle = BruteForceMinimum(graph.vertices, graph, graph.components);
    EXPECT_EQ(TotalWeight(mate, graph, graph.components), oracle.best) << label;
    // Tied optima may pair the vertices differently, so the partners are compared only when there
    // is a single optimum.
    if (oracle.optimalCount == 1) {
        EXPECT_EQ(mate, oracle.bestMate) << label;
    }
}

TEST(BlossomMatcher, FindsTheLexicographicMinimumOfRandomGraphs)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 800; ++round) {
        // Sizes run through 2, 4, 6, 8 and 10. Round 7 has 2 * (1 + 2) = 6 vertices, a range of 1
        // + 3 = 4 and Scattered positions. The combinations repeat after 20 rounds, which gives 40
        // graphs of each.
        const int vertices = 2 * (1 + round % 5);
        const int range = 1 + round % 4;
        const Positions positions = static_cast<Positions>(round % 4);
        ExpectOptimal(MakeGraph(random, vertices, range, positions),
                      "case " + std::to_string(round) + " with " + std::to_string(vertices) + " vertices");
    }
}

TEST(BlossomMatcher, FindsTheMinimumWhenEachComponentFollowsTheVertexBelow)
{
    std::mt19937 random(20261219);
    for (int round = 0; round < 400; ++round) {
        const int vertices = 2 * (1 + round % 5);
        ExpectOptimal(MakeGraph(random, vertices, 1 + round % 3, Positions::FromBelow),
                      "case " + std::to_string(round) + " with " + std::to_string(vertices) + " vertices");
    }
}

// Edge 0-2 adds to the component of vertex 1's choice: 1's cheaper partner 3 leaves
// 0 with 2 and costs more there than partner 2 does.
TEST(BlossomMatcher, AnEdgeFromBelowCountsInTheComponentItShares)
{
    sRandomGraph graph;
    graph.vertices = 4;
    graph.components = MW_POSITION + 4;
    graph.edges.resize(16);
    // The three perfect matchings total, in components 1 and 2: 5 and 0 for 0-1 with 2-3, 1 and 11
    // for 0-2 with 1-3, 1 and 3 for 0-3 with 1-2. The earlier component decides first, which rules
    // out the first matching, and then 3 beats 11.
    auto set = [&graph](int i, int j, int member, int value) {
        graph.edges[i * 4 + j].Set(MW_POSITION + member, value);
    };
    set(0, 1, 1, 5);
    set(0, 2, 1, 1);
    set(0, 2, 2, 10);
    set(0, 3, 1, 1);
    set(1, 2, 2, 3);
    set(1, 3, 2, 1);
    ExpectOptimal(graph, "edge from below");
    CBlossomMatcher matcher;
    ASSERT_TRUE(matcher.Run(4, graph, {}, 30000));
    EXPECT_EQ(matcher.MateOf(0), 3);
    EXPECT_EQ(matcher.MateOf(1), 2);
}

TEST(BlossomMatcher, PositionalComponentsMakeTheOptimumUnique)
{
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const sRandomGraph graph = MakeGraph(random, 10, 1, Positions::Partner);
        // In the total, component v holds the partner of v plus one, so two different matchings
        // can't tie. ExpectOptimal therefore compares the partners in each of these rounds.
        EXPECT_EQ(BruteForceMinimum(graph.vertices, graph, graph.components).optimalCount, 1);
        ExpectOptimal(graph, "case " + std::to_string(round));
    }
}

// Two triangles of cheap edges joined by one dearer bridge: the perfect matching must
// use the bridge, which the search finds only through both blossoms.
sRandomGraph TwoTriangles()
{
    sRandomGraph graph;
    graph.vertices = 6;
    // Only the fixed components count here; there are no positional parts to break ties.
    graph.components = MW_FIXED_COUNT;
    graph.edges.resize(36);
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            graph.edges[i * 6 + j].Set(MW_SCORE_DIFF, 10);
    for (const auto& [i, j] : {std::pair{0, 1}, {1, 2}, {0, 2}, {3, 4}, {4, 5}, {3, 5}})
        graph.edges[i * 6 + j].Set(MW_SCORE_DIFF, 1);
    // Three vertices can't pair among themselves, so an edge must cross. The bridge 2-3 with 0-1
    // and 4-5 costs 2 + 1 + 1 = 4, whereas any other single crossing costs 10 + 1 + 1 = 12.
    graph.edges[2 * 6 + 3].Set(MW_SCORE_DIFF, 2);
    return graph;
}

TEST(BlossomMatcher, OddCycleOfCheapEdgesNeedsABlossom)
{
    ExpectOptimal(TwoTriangles(), "two triangles");
}

TEST(BlossomMatcher, StepLimitEndsTheRun)
{
    const sRandomGraph graph = TwoTriangles();
    CBlossomMatcher matcher;
    // A limit of 0 ends the run before its first step. The same matcher then has to solve the
    // graph, so Run must not depend on what a stopped run left behind.
    EXPECT_FALSE(matcher.Run(graph.vertices, graph, {}, 0));
    EXPECT_EQ(matcher.Steps(), 0);
    EXPECT_TRUE(matcher.Run(graph.vertices, graph, {}, 30000));
    EXPECT_GT(matcher.Steps(), 0);
}

TEST(BlossomMatcher, ReportsEveryGrowthOfThePairCount)
{
    std::mt19937 random(11);
    const sRandomGraph graph = MakeGraph(random, 8, 2, Positions::Partner);
    std::vector<int> reported;
    CBlossomMatcher matcher;
    matcher.Run(graph.vertices, graph, [&](int pairs, int) { reported.push_back(pairs); }, 30000);
    ASSERT_FALSE(reported.empty());
    // Eight vertices end in four pairs. The sorted check allows the same count to be reported
    // twice but never a lower one.
    EXPECT_EQ(reported.back(), 4);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
}

TEST(CardinalityMatching, AgreesWithBruteForce)
{
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        // Sizes 1 to 11 include odd ones, where at least one vertex stays unmatched.
        const int vertices = 1 + round % 11;
        std::vector<char> adjacency(vertices * vertices, 0);
        std::bernoulli_distribution edge(0.1 + 0.1 * (round % 5));
        for (int i = 0; i < vertices; ++i)
            for (int j = i + 1; j < vertices; ++j)
                adjacency[i * vertices + j] = adjacency[j * vertices + i] = edge(random) ? 1 : 0;
        const auto adjacent = [&](int a, int b) { return adjacency[a * vertices + b] != 0; };
        std::vector<int> mate;
        const int pairs = MaximumCardinalityMatching(vertices, adjacent, mate);
        EXPECT_EQ(pairs, BruteForceCardinality(vertices, adjacent)) << "case " << round;
        for (int v = 0; v < vertices; ++v) {
            // An unmatched vertex is marked by -1, which must not be used as an index. The others
            // must point at each other and be joined by an edge.
            if (mate[v] != -1) {
                EXPECT_EQ(mate[mate[v]], v);
                EXPECT_TRUE(adjacent(v, mate[v]));
            }
        }
    }
}

}  // namespace
