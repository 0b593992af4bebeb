#pragma once
// Lines of the explanation trace that show the engine's inner values.
#include "pairing/match_weight.h"

// The weight of members i < j (j may be the bye vertex) as the matching evaluates it.
void DumpWeight(int i, int j, const CMatchWeight& weight);
