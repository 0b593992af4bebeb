#pragma once
// Brute force over every perfect matching of a small complete graph: the oracle the
// matching engines are checked against.
#include <functional>
#include <vector>

#include "pairing/edge_weight.h"

// Total of a matching's edge weights, one value per weight component.
using WeightTotal = std::vector<long long>;

WeightTotal TotalWeight(const std::vector<int>& mate, const std::function<sEdgeWeight(int, int)>& weight,
                        int components);

// The least total over all perfect matchings of vertexCount (even) vertices, and how
// many matchings reach it.
struct sOracleResult {
    WeightTotal best;
    std::vector<int> bestMate;
    std::vector<std::vector<int>> optimalMates;
    int optimalCount = 0;
};
sOracleResult BruteForceMinimum(int vertexCount, const std::function<sEdgeWeight(int, int)>& weight, int components);

// The largest number of pairs over all matchings, by brute force.
int BruteForceCardinality(int vertexCount, const std::function<bool(int, int)>& adjacent);
