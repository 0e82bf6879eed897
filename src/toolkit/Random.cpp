/*
 * Draws uniform integers from a 64-bit Mersenne Twister seeded by two system random draws or a
 * given seed.
 */
#include "toolkit/Random.h"

namespace {
std::uint64_t systemSeed()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}
} // namespace

Random::Random()
    : mEngine(systemSeed())
{
}

Random::Random(std::uint64_t seed)
    : mEngine(seed)
{
}

std::int64_t Random::InRange(std::int64_t low, std::int64_t high)
{
    return std::uniform_int_distribution<std::int64_t>(low, high)(mEngine);
}
