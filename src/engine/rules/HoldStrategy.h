#pragma once

#include <array>
#include <cstdint>

// Which dice the computer keeps for its next roll, judged from the five values alone.

enum class HoldRule { Triple, Run, Pair, None };

struct HoldDecision {
    std::array<bool, 5> held;
    HoldRule rule;
};

// The first rule that applies decides: three or more of a face (highest face first), else the
// lowest run of three consecutive values, else a pair (highest face first), else nothing. Any
// values are safe; in play they are 1 to 6, and then some rule always applies.
HoldDecision DecideHolds(const std::array<std::int64_t, 5> &dice);
