#include "engine/rules/Scoring.h"

#include "engine/rules/DiceFacts.h"
#include "engine/rules/ScoreSheet.h"

#include <algorithm>
#include <array>

namespace {

using namespace ScoreSheet;

// Every value counts, faces or not. Summed as unsigned so that absurd values wrap instead of
// overflowing.
std::int64_t Total(std::span<const std::int64_t> dice)
{
    std::uint64_t sum = 0;
    for (const std::int64_t value : dice) {
        sum += static_cast<std::uint64_t>(value);
    }
    return static_cast<std::int64_t>(sum);
}

bool AnyCountAtLeast(const FaceCounts &counts, std::int64_t least)
{
    return std::any_of(counts.begin() + 1, counts.end(),
                       [least](std::int64_t count) { return count >= least; });
}

bool AnyCountExactly(const FaceCounts &counts, std::int64_t exact)
{
    return std::find(counts.begin() + 1, counts.end(), exact) != counts.end();
}

// The straights look at values, not faces: a 0 or a 7 can complete a run.
bool HasSmallStraight(const std::vector<std::int64_t> &distinct)
{
    static constexpr std::array<std::array<std::int64_t, 4>, 3> kRuns{
        {{1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6}}};
    return std::any_of(kRuns.begin(), kRuns.end(), [&distinct](const auto &run) {
        return std::includes(distinct.begin(), distinct.end(), run.begin(), run.end());
    });
}

// Only the five lowest distinct values count. They are strictly ascending, so adding 1 to any
// but the last cannot overflow.
bool HasLargeStraight(const std::vector<std::int64_t> &distinct)
{
    if (distinct.size() < 5) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (distinct[i] + 1 != distinct[i + 1]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::int64_t CalculateScore(std::int64_t category, std::span<const std::int64_t> dice)
{
    const FaceCounts counts = CountFaces(dice);
    const std::int64_t total = Total(dice);

    if (category >= kCatOnes && category <= kCatSixes) {
        const std::int64_t face = category + 1;
        return face * counts[static_cast<std::size_t>(face)];
    }
    switch (category) {
    case kCatThreeOfAKind:
        return AnyCountAtLeast(counts, 3) ? total : 0;
    case kCatFourOfAKind:
        return AnyCountAtLeast(counts, 4) ? total : 0;
    case kCatFullHouse:
        return AnyCountExactly(counts, 3) && AnyCountExactly(counts, 2) ? 25 : 0;
    case kCatSmallStraight:
        return HasSmallStraight(SortedDistinctValues(dice)) ? 30 : 0;
    case kCatLargeStraight:
        return HasLargeStraight(SortedDistinctValues(dice)) ? 40 : 0;
    case kCatPentoro:
        return AnyCountExactly(counts, 5) ? 50 : 0;
    case kCatChance:
        return total;
    default:
        return 0;
    }
}
