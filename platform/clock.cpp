/*
 * Answers date and chance queries from two pieces of file-level state, an optional date override
 * and one shared generator, which the two setters can pin.
 */
#include "platform/clock.h"

#include <ctime>
#include <random>

namespace platform {
namespace {

std::optional<sLocalDate> g_DateOverride;

std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

sLocalDate CurrentLocalDate()
{
    if (g_DateOverride)
        return *g_DateOverride;
    const std::time_t now = std::time(nullptr);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetDateOverride(std::optional<sLocalDate> date)
{
    g_DateOverride = date;
}

int RandomBelow(int bound)
{
    std::uniform_int_distribution<int> distribution(0, bound - 1);
    return distribution(Generator());
}

void SeedRandom(std::uint32_t seed)
{
    Generator().seed(seed);
}

}  // namespace platform
