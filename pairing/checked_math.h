#pragma once
// 64-bit arithmetic of the match weights. An overflow would silently change which
// pairing is best, so it ends the matching run with an exception instead.
#include <cstdint>
#include <stdexcept>

struct CWeightOverflow : std::overflow_error {
    CWeightOverflow() : std::overflow_error("match weight overflow") {}
};

inline int64_t CheckedAdd(int64_t a, int64_t b)
{
    int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result))
        throw CWeightOverflow();
    return result;
}

inline int64_t CheckedSub(int64_t a, int64_t b)
{
    int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result))
        throw CWeightOverflow();
    return result;
}

inline int64_t CheckedMul(int64_t a, int64_t b)
{
    int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        throw CWeightOverflow();
    return result;
}
