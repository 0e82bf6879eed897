#pragma once

#include <cstdint>
#include <random>

// The game's dice generator: a standard engine behind the one call the game needs.
class Random {
public:
    Random();                            // seeded from the system
    explicit Random(std::uint64_t seed); // repeatable sequences for tests and replays

    // A uniform integer in the closed range [low, high].
    std::int64_t InRange(std::int64_t low, std::int64_t high);

private:
    std::mt19937_64 mEngine;
};
