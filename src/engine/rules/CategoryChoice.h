#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The computer's category for its final dice: the best-paying free lower category, else the
// best-paying free upper one, else a zero in the lowest free upper category, and only when no
// upper category is free a zero in a lower one.

struct CategoryChoice {
    std::int64_t category;
    std::int64_t points;
};

// scores is the computer's score sheet (-1 = free). Without a free category there is nothing
// to choose.
std::optional<CategoryChoice> ChooseCategory(std::span<const std::int64_t> dice,
                                             std::span<const std::int64_t> scores);
