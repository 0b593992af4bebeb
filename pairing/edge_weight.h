#pragma once
// An edge weight as the matching stores it: the fixed components and at most two
// positional ones; every other component of the full vector is zero.
#include <cstdint>

#include "pairing/match_weight.h"

struct sEdgeWeight {
    static constexpr int NO_POSITION = -1;

    int32_t fixed[MW_FIXED_COUNT] = {};
    int16_t position[2] = {NO_POSITION, NO_POSITION};  // member k of component MW_POSITION + k
    int32_t positionValue[2] = {};

    void Set(int component, int64_t value);
    // The numerator of any component.
    int64_t Component(int component) const;
    // Highest component with a non-zero value, or -1.
    int HighestComponent() const;
    CMatchWeight ToMatchWeight() const;
};
