#pragma once
// The largest number of pairs in an undirected graph (Edmonds' blossom method).
#include <functional>
#include <vector>

using AdjacencyTest = std::function<bool(int, int)>;

// Fills mate (partner or -1 per vertex) and returns the number of pairs.
int MaximumCardinalityMatching(int vertexCount, const AdjacencyTest& adjacent, std::vector<int>& mate);

// Searches an augmenting path from the free vertex root and augments mate along it;
// false when there is none.
bool AugmentFrom(int vertexCount, const AdjacencyTest& adjacent, std::vector<int>& mate, int root);
