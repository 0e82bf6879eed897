/*
 * Decides which dice the computer keeps by trying three rules in order: three or more of the
 * highest such face, the lowest run of three consecutive values, then a pair of the highest such
 * face. HoldWhere turns the winning rule's test into one flag per die.
 */
#include "engine/rules/HoldStrategy.h"

#include "engine/rules/DiceFacts.h"

namespace {

HoldDecision HoldWhere(const std::array<std::int64_t, 5> &dice, HoldRule rule, auto keeps)
{
    HoldDecision decision{{}, rule};
    for (std::size_t i = 0; i < dice.size(); ++i) {
        decision.held[i] = keeps(dice[i]);
    }
    return decision;
}

} // namespace

HoldDecision DecideHolds(const std::array<std::int64_t, 5> &dice)
{
    const FaceCounts counts = CountFaces(dice);

    for (std::int64_t face = 6; face >= 1; --face) {
        if (counts[static_cast<std::size_t>(face)] >= 3) {
            return HoldWhere(dice, HoldRule::Triple, [face](std::int64_t v) { return v == face; });
        }
    }

    // For dice 2, 3, 4, 5, 5 the distinct values are {2, 3, 4, 5}. k = 0 already finds 2, 3, 4, so
    // those three are held and both 5s are rolled again, although 3, 4, 5 is a run too.
    const std::vector<std::int64_t> distinct = SortedDistinctValues(dice);
    // Strictly ascending, so adding 1 to any but the last value cannot overflow.
    for (std::size_t k = 0; k + 2 < distinct.size(); ++k) {
        const std::int64_t low = distinct[k];
        const std::int64_t high = distinct[k + 2];
        if (low + 1 == distinct[k + 1] && distinct[k + 1] + 1 == high) {
            return HoldWhere(dice, HoldRule::Run,
                             [low, high](std::int64_t v) { return v >= low && v <= high; });
        }
    }

    for (std::int64_t face = 6; face >= 1; --face) {
        if (counts[static_cast<std::size_t>(face)] == 2) {
            return HoldWhere(dice, HoldRule::Pair, [face](std::int64_t v) { return v == face; });
        }
    }

    return HoldDecision{{}, HoldRule::None};
}
