#pragma once

#include <cstdint>
#include <span>

// The points that the dice would earn in one category. Any number that names no category scores
// 0, and so does an empty list; the dice may be of any length and hold any values.
std::int64_t CalculateScore(std::int64_t category, std::span<const std::int64_t> dice);
