#pragma once
// Lines of the explanation trace that show the engine's inner values.
#include "pairing/edge_weight.h"

// The weight of members i < j (j may be the bye vertex) as the matching evaluates it:
// its denominator (always 1) and its first fifteen components.
void DumpWeight(int i, int j, const sEdgeWeight& weight);
