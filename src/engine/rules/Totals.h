#pragma once

#include <cstdint>
#include <span>
#include <string>

// Derived rows of a score sheet and the end-of-game verdict. A score sheet is a player's array of
// row entries, -1 marking a free category.

// Sum of the scored upper categories (Ones to Sixes).
std::int64_t UpperTotal(std::span<const std::int64_t> scores);

// 35 once the upper total reaches 63, else 0.
std::int64_t BonusFor(std::int64_t upperTotal);

// Sum of every scored entry except the upper-total and grand-total rows; the bonus row counts as
// it is stored.
std::int64_t GrandTotal(std::span<const std::int64_t> scores);

// True when none of the thirteen categories is free. A sheet too short to hold a category has
// not filled it.
bool IsSheetFull(std::span<const std::int64_t> scores);

enum class GameResult { HumanWins, ComputerWins, Tie };

struct Rgb {
    int r;
    int g;
    int b;
};

GameResult ResultOf(std::int64_t human, std::int64_t computer);

// The status line that announces the result, winner's total first.
std::string ResultText(std::int64_t human, std::int64_t computer);

// The status line's colour for the result.
Rgb ResultColor(GameResult result);
