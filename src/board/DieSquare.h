#pragma once

#include <cstdint>

// Where die i sits on the dice board, in board points. Painting and the click test share
// these squares; a click counts on both edges, so a die's hit area is 75 points across.
namespace DieSquare {

inline constexpr std::int64_t kTop = 5;
inline constexpr std::int64_t kSide = 74;
inline constexpr std::int64_t kCount = 5;

constexpr std::int64_t Left(std::int64_t die)
{
    return 10 + 112 * die;
}

// The die whose square holds the point, or -1.
constexpr std::int64_t At(std::int64_t x, std::int64_t y)
{
    if (y < kTop || y > kTop + kSide)
        return -1;
    for (std::int64_t die = 0; die < kCount; ++die)
        if (x >= Left(die) && x <= Left(die) + kSide)
            return die;
    return -1;
}

} // namespace DieSquare
