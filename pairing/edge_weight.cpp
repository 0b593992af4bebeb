/*
 * Keeps a long weight vector in little space: Set puts the fixed components in an array and a
 * positional one in a slot keyed by its member, and the readers treat a member without a slot as
 * zero.
 */
#include "pairing/edge_weight.h"

#include <algorithm>
#include <stdexcept>

#include "pairing/checked_math.h"

void sEdgeWeight::Set(int component, int64_t value)
{
    if (value < INT32_MIN || value > INT32_MAX)
        throw CWeightOverflow();
    if (component < MW_FIXED_COUNT) {
        fixed[component] = static_cast<int32_t>(value);
        return;
    }
    const int member = component - MW_POSITION;
    for (int slot = 0; slot < 2; ++slot) {
        // Setting a member again overwrites its slot. A stored zero still occupies one, so a third
        // member throws even then.
        if (position[slot] == member || position[slot] == NO_POSITION) {
            position[slot] = static_cast<int16_t>(member);
            positionValue[slot] = static_cast<int32_t>(value);
            return;
        }
    }
    throw std::logic_error("edge weight with more than two positional components");
}

int64_t sEdgeWeight::Component(int component) const
{
    if (component < MW_FIXED_COUNT)
        return fixed[component];
    const int member = component - MW_POSITION;
    for (int slot = 0; slot < 2; ++slot)
        if (position[slot] == member)
            return positionValue[slot];
    return 0;
}

int sEdgeWeight::HighestComponent() const
{
    // Positional components rank above the fixed ones, which therefore count only when no slot
    // holds a non-zero value.
    int highest = -1;
    for (int slot = 0; slot < 2; ++slot)
        if (position[slot] != NO_POSITION && positionValue[slot] != 0)
            highest = std::max(highest, MW_POSITION + position[slot]);
    if (highest >= 0)
        return highest;
    for (int k = MW_FIXED_COUNT - 1; k >= 0; --k)
        if (fixed[k] != 0)
            return k;
    return -1;
}

CMatchWeight sEdgeWeight::ToMatchWeight() const
{
    CMatchWeight weight;
    for (int k = 0; k < MW_FIXED_COUNT; ++k)
        weight[k] = fixed[k];
    // The bound keeps a member beyond the full vector from being written outside it.
    for (int slot = 0; slot < 2; ++slot)
        if (position[slot] != NO_POSITION && MW_POSITION + position[slot] < MW_NUMERATOR_COUNT)
            weight[MW_POSITION + position[slot]] = positionValue[slot];
    return weight;
}
