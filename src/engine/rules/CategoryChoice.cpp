#include "engine/rules/CategoryChoice.h"

#include "engine/rules/ScoreSheet.h"
#include "engine/rules/Scoring.h"

#include <array>
#include <map>

namespace {

using namespace ScoreSheet;

bool IsFree(std::span<const std::int64_t> scores, std::int64_t category)
{
    return category < std::ssize(scores) && scores[static_cast<std::size_t>(category)] == kFree;
}

// Not the row order reversed: Four of a Kind before Full House, and Chance last, so that on equal
// points Chance wins over the kinds and Three of a Kind over Four of a Kind.
constexpr std::array<std::int64_t, 7> kLowerPriority{
    kCatPentoro,   kCatLargeStraight, kCatSmallStraight, kCatFourOfAKind,
    kCatFullHouse, kCatThreeOfAKind,  kCatChance};

} // namespace

std::optional<CategoryChoice> ChooseCategory(std::span<const std::int64_t> dice,
                                             std::span<const std::int64_t> scores)
{
    std::map<std::int64_t, std::int64_t> candidates;
    for (std::int64_t c = kCatOnes; c <= kCatChance; ++c) {
        if (c == kRowUpperTotal || c == kRowBonus) {
            continue;
        }
        if (IsFree(scores, c)) {
            candidates[c] = CalculateScore(c, dice);
        }
    }

    std::int64_t best = -1;
    std::int64_t chosen = -1;

    // Greater-or-equal: the later entry wins a tie, and the first free one is taken even at 0.
    for (const std::int64_t c : kLowerPriority) {
        const auto it = candidates.find(c);
        if (it != candidates.end() && it->second >= best) {
            chosen = c;
            best = it->second;
        }
    }
    if (best > 0) {
        return CategoryChoice{chosen, best};
    }

    // Strictly greater: on a tie the higher face, met first, stays.
    for (std::int64_t c = kCatSixes; c >= kCatOnes; --c) {
        const auto it = candidates.find(c);
        if (it != candidates.end() && it->second > best) {
            chosen = c;
            best = it->second;
        }
    }
    if (best > 0) {
        return CategoryChoice{chosen, best};
    }

    // Nothing pays: give up the cheapest upper category before any lower one.
    for (std::int64_t c = kCatOnes; c <= kCatSixes; ++c) {
        if (IsFree(scores, c)) {
            return CategoryChoice{c, 0};
        }
    }

    if (chosen >= 0) {
        return CategoryChoice{chosen, best};
    }
    return std::nullopt;
}
