#pragma once

#include <cstdint>

// One number names a category, a score-list row and a score-array index at once.
namespace ScoreSheet {

inline constexpr std::int64_t kCatOnes = 0;
inline constexpr std::int64_t kCatTwos = 1;
inline constexpr std::int64_t kCatThrees = 2;
inline constexpr std::int64_t kCatFours = 3;
inline constexpr std::int64_t kCatFives = 4;
inline constexpr std::int64_t kCatSixes = 5;
inline constexpr std::int64_t kRowUpperTotal = 6;
inline constexpr std::int64_t kRowBonus = 7;
inline constexpr std::int64_t kCatBonus = 7;
inline constexpr std::int64_t kCatThreeOfAKind = 8;
inline constexpr std::int64_t kCatFourOfAKind = 9;
inline constexpr std::int64_t kCatFullHouse = 10;
inline constexpr std::int64_t kCatSmallStraight = 11;
inline constexpr std::int64_t kCatLargeStraight = 12;
inline constexpr std::int64_t kCatPentoro = 13;
inline constexpr std::int64_t kCatChance = 14;
inline constexpr std::int64_t kRowGrandTotal = 15;

inline constexpr std::int64_t kPlayerHuman = 0;
inline constexpr std::int64_t kPlayerComputer = 1;

inline constexpr int kRowCount = 16;
inline constexpr int kDiceCount = 5;
// An entry of a score array that holds no points yet.
inline constexpr std::int64_t kFree = -1;

} // namespace ScoreSheet
