/*
 * Derives the computed rows of a score sheet and gives the end-of-game verdict. Entries below
 * zero, kFree among them, count as unscored, so sheets that are only partly filled can be summed;
 * loops stop at the span's end. ResultOf decides the winner, and ResultText and ResultColor turn
 * that result into the status line and its colour.
 */
#include "engine/rules/Totals.h"

#include "engine/rules/ScoreSheet.h"

namespace {

using namespace ScoreSheet;

bool IsScored(std::int64_t entry)
{
    return entry >= 0;
}

bool IsCategory(std::int64_t row)
{
    // Category rows are 0–5 and 8–14. Rows 6, 7 and 15 are derived, so IsSheetFull waits on
    // exactly thirteen entries.
    return (row >= kCatOnes && row <= kCatSixes) || (row >= kCatThreeOfAKind && row <= kCatChance);
}

} // namespace

std::int64_t UpperTotal(std::span<const std::int64_t> scores)
{
    std::int64_t total = 0;
    for (std::int64_t row = kCatOnes; row <= kCatSixes && row < std::ssize(scores); ++row) {
        if (IsScored(scores[static_cast<std::size_t>(row)])) {
            total += scores[static_cast<std::size_t>(row)];
        }
    }
    return total;
}

std::int64_t BonusFor(std::int64_t upperTotal)
{
    // The test is "greater than 62": an upper total of 63 earns 35, and 62 earns nothing.
    return upperTotal > 62 ? 35 : 0;
}

std::int64_t GrandTotal(std::span<const std::int64_t> scores)
{
    std::int64_t total = 0;
    for (std::int64_t row = 0; row < std::ssize(scores); ++row) {
        // Leaving out the upper-total row keeps the upper scores from counting twice. The bonus
        // row, 7, is not left out.
        if (row == kRowUpperTotal || row == kRowGrandTotal) {
            continue;
        }
        if (IsScored(scores[static_cast<std::size_t>(row)])) {
            total += scores[static_cast<std::size_t>(row)];
        }
    }
    return total;
}

bool IsSheetFull(std::span<const std::int64_t> scores)
{
    for (std::int64_t row = 0; row < kRowCount; ++row) {
        if (!IsCategory(row)) {
            continue;
        }
        if (row >= std::ssize(scores) || scores[static_cast<std::size_t>(row)] == kFree) {
            return false;
        }
    }
    return true;
}

GameResult ResultOf(std::int64_t human, std::int64_t computer)
{
    if (human > computer) {
        return GameResult::HumanWins;
    }
    if (computer > human) {
        return GameResult::ComputerWins;
    }
    return GameResult::Tie;
}

std::string ResultText(std::int64_t human, std::int64_t computer)
{
    const std::string h = std::to_string(human);
    const std::string c = std::to_string(computer);
    switch (ResultOf(human, computer)) {
    case GameResult::HumanWins:
        return "Game Over! You win " + h + " to " + c + "!";
    case GameResult::ComputerWins:
        return "Game Over! Computer wins " + c + " to " + h + ".";
    case GameResult::Tie:
        break;
    }
    // In a tie both totals are equal, so the text shows one number.
    return "Game Over! It's a tie at " + h + "!";
}

Rgb ResultColor(GameResult result)
{
    switch (result) {
    case GameResult::HumanWins:
        return {0, 155, 0};
    case GameResult::ComputerWins:
        return {155, 0, 0};
    case GameResult::Tie:
        break;
    }
    return {155, 155, 0};
}
