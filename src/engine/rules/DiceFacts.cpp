/*
 * Reduces a roll to the two summaries that scoring and the hold rule share: a count for each face
 * from 1 to 6, and the distinct values in ascending order.
 */
#include "engine/rules/DiceFacts.h"

#include <algorithm>

FaceCounts CountFaces(std::span<const std::int64_t> dice)
{
    FaceCounts counts{};
    for (const std::int64_t value : dice)
        if (value >= 1 && value <= 6)
            ++counts[static_cast<std::size_t>(value)];
    return counts;
}

std::vector<std::int64_t> SortedDistinctValues(std::span<const std::int64_t> dice)
{
    std::vector<std::int64_t> values(dice.begin(), dice.end());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}
