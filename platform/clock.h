#pragma once
// The clock and the random source of the program. Tests fix both so that
// results that depend on today's date or on chance are repeatable.
#include <cstdint>
#include <optional>

namespace platform {

struct sLocalDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

sLocalDate CurrentLocalDate();
// A fixed date replaces the system clock until it is cleared with std::nullopt.
void SetDateOverride(std::optional<sLocalDate> date);

// A uniformly drawn integer in [0, bound); bound must be positive.
int RandomBelow(int bound);
void SeedRandom(std::uint32_t seed);

}  // namespace platform
