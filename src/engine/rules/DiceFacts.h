#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// What the scoring and the computer's holds both read off a roll.

// Index 1 to 6 counts that face; index 0 stays unused. A value that is no face counts nowhere.
using FaceCounts = std::array<std::int64_t, 7>;
FaceCounts CountFaces(std::span<const std::int64_t> dice);

// Each value shown once, ascending; values outside 1 to 6 included.
std::vector<std::int64_t> SortedDistinctValues(std::span<const std::int64_t> dice);
