// Speed of the pure rules: scoring, the computer's holds, and whole games played headless with
// the computer's strategy on both sheets.

#include "engine/rules/CategoryChoice.h"
#include "engine/rules/HoldStrategy.h"
#include "engine/rules/ScoreSheet.h"
#include "engine/rules/Scoring.h"
#include "engine/rules/Totals.h"
#include "toolkit/Random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Dice = std::array<std::int64_t, 5>;
using Sheet = std::array<std::int64_t, ScoreSheet::kRowCount>;

// Only the thirteen scoring rows, in row order: upper total (6), bonus (7) and grand total (15)
// are left out. The array's size of 13 also sets how many rounds a whole game runs.
constexpr std::array<std::int64_t, 13> kCategories{
    ScoreSheet::kCatOnes,          ScoreSheet::kCatTwos,          ScoreSheet::kCatThrees,
    ScoreSheet::kCatFours,         ScoreSheet::kCatFives,         ScoreSheet::kCatSixes,
    ScoreSheet::kCatThreeOfAKind,  ScoreSheet::kCatFourOfAKind,   ScoreSheet::kCatFullHouse,
    ScoreSheet::kCatSmallStraight, ScoreSheet::kCatLargeStraight, ScoreSheet::kCatPentoro,
    ScoreSheet::kCatChance};

// Every ordered roll of five dice: 6^5 = 7,776.
const std::vector<Dice> &allOutcomes()
{
    // A function-local static is built once, on first call. Each benchmark calls this before its
    // timed loop, so building the table is never measured.
    static const std::vector<Dice> outcomes = [] {
        std::vector<Dice> list;
        list.reserve(7776);
        for (int code = 0; code < 7776; ++code) {
            Dice dice{};
            int rest = code;
            for (std::int64_t &die : dice) {
                // The code is read as five base-6 digits, lowest first. For example, code 7 gives
                // 7 % 6 = 1 (die 2), then rest 1 gives die 2, then 0, 0, 0, so the roll is {2, 2,
                // 1, 1, 1}.
                die = rest % 6 + 1;
                rest /= 6;
            }
            list.push_back(dice);
        }
        return list;
    }();
    return outcomes;
}

void BM_ScoreAllOutcomes(benchmark::State &state)
{
    const std::vector<Dice> &outcomes = allOutcomes();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const Dice &dice : outcomes)
            for (const std::int64_t category : kCategories)
                sum += CalculateScore(category, dice);
        // The sum goes to DoNotOptimize so the compiler cannot drop the scoring calls, whose
        // results are otherwise unused.
        benchmark::DoNotOptimize(sum);
    }
    // Each scoring counts as one item: 7,776 × 13 = 101,088 items per iteration.
    state.SetItemsProcessed(state.iterations() * std::int64_t(outcomes.size()) *
                            std::int64_t(kCategories.size()));
    state.SetLabel("7776 outcomes x 13 categories");
}
BENCHMARK(BM_ScoreAllOutcomes)->Unit(benchmark::kMicrosecond);

void BM_HoldRuleAllOutcomes(benchmark::State &state)
{
    const std::vector<Dice> &outcomes = allOutcomes();
    for (auto _ : state) {
        int held = 0;
        // Counting the kept dice uses every decision, so none of the DecideHolds calls can be
        // optimised away.
        for (const Dice &dice : outcomes)
            for (const bool keep : DecideHolds(dice).held)
                held += keep ? 1 : 0;
        benchmark::DoNotOptimize(held);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(outcomes.size()));
    state.SetLabel("7776 outcomes");
}
BENCHMARK(BM_HoldRuleAllOutcomes)->Unit(benchmark::kMicrosecond);

// One turn as the computer plays it: three rolls with the hold rule between them, then the
// category choice, then the derived rows as the window writes them.
void playTurn(Random &rand, Sheet &scores)
{
    // held starts all false, so the first roll sets all five dice; later rolls change only the
    // dice the hold rule lets go.
    Dice dice{};
    std::array<bool, 5> held{};
    for (int roll = 0; roll < 3; ++roll) {
        if (roll > 0)
            held = DecideHolds(dice).held;
        for (std::size_t i = 0; i < dice.size(); ++i)
            if (!held[i])
                dice[i] = rand.InRange(1, 6);
    }
    // ChooseCategory only picks a free category. Across the 13 turns of a game, each turn fills
    // one, so every category is filled by the end.
    if (const std::optional<CategoryChoice> choice = ChooseCategory(dice, scores))
        scores[static_cast<std::size_t>(choice->category)] = choice->points;
    // The bonus is worked out again after every turn, so the row holds 35 from the turn the upper
    // rows first reach 63.
    scores[ScoreSheet::kCatBonus] = BonusFor(UpperTotal(scores));
    benchmark::DoNotOptimize(GrandTotal(scores));
}

void BM_WholeGames(benchmark::State &state)
{
    // The generator is seeded once, outside the timed loop, and its state carries over from one
    // game to the next.
    Random rand(20240501);
    std::int64_t games = 0;
    std::int64_t pointsSum = 0;
    for (auto _ : state) {
        Sheet human;
        Sheet computer;
        // Every row starts at kFree, the bonus row too. GrandTotal skips negative entries, so the
        // bonus adds nothing until playTurn writes it.
        human.fill(ScoreSheet::kFree);
        computer.fill(ScoreSheet::kFree);
        for (std::size_t round = 0; round < kCategories.size(); ++round) {
            playTurn(rand, human);
            playTurn(rand, computer);
            // The game-over check the window makes after every computer turn.
            benchmark::DoNotOptimize(IsSheetFull(human) && IsSheetFull(computer));
        }
        const std::int64_t humanTotal = GrandTotal(human);
        const std::int64_t computerTotal = GrandTotal(computer);
        benchmark::DoNotOptimize(ResultOf(humanTotal, computerTotal));
        pointsSum += humanTotal + computerTotal;
        ++games;
    }
    // kIsRate divides the game count by the elapsed time, which gives games per second.
    state.counters["games/s"] = benchmark::Counter(double(games), benchmark::Counter::kIsRate);
    // A sanity figure: the strategy's average final total per sheet.
    state.counters["avg_total"] = games ? double(pointsSum) / double(2 * games) : 0.0;
    state.SetLabel("13 rounds, two sheets");
}
BENCHMARK(BM_WholeGames)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
