// Upper total, bonus, grand total, full sheet and the end-of-game result.

#include "engine/rules/ScoreSheet.h"
#include "engine/rules/Totals.h"

#include <QTest>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

using namespace ScoreSheet;
using Values = std::vector<std::int64_t>;

namespace {

// The thirteen rows a player can score, in sheet order. The upper total, the bonus and the grand
// total rows are left out, so loops over this array never touch them.
constexpr std::array<std::int64_t, 13> kCategories{
    kCatOnes,          kCatTwos,         kCatThrees,      kCatFours,     kCatFives,
    kCatSixes,         kCatThreeOfAKind, kCatFourOfAKind, kCatFullHouse, kCatSmallStraight,
    kCatLargeStraight, kCatPentoro,      kCatChance};

// A new sheet with the given entries scored.
Values Sheet(std::initializer_list<std::pair<std::int64_t, std::int64_t>> entries)
{
    // Every row starts as kFree, including the total rows and the bonus, and each listed entry
    // then overwrites its row. If a row is listed twice, the later entry wins because the loop
    // runs in order. Each row must be below kRowCount, since the index is not checked.
    Values scores(kRowCount, kFree);
    for (const auto &[row, points] : entries) {
        scores[static_cast<std::size_t>(row)] = points;
    }
    return scores;
}

Values ZeroSheet()
{
    // Every category is scored 0, while the two total rows and the bonus stay kFree. This gives
    // the full sheet with the lowest possible total.
    Values scores(kRowCount, kFree);
    for (const std::int64_t c : kCategories) {
        scores[static_cast<std::size_t>(c)] = 0;
    }
    return scores;
}

} // namespace

// Lets GameResult be used as a data column, through addColumn and QFETCH, in the result test.
Q_DECLARE_METATYPE(GameResult)

class TestTotals : public QObject {
    Q_OBJECT

private slots:
    void totalsAndBonusFollowTheSheet_data();
    void totalsAndBonusFollowTheSheet();
    void grandTotalSkipsTheTotalRowsWhateverTheyHold();
    void sheetIsFullOnlyWhenEveryCategoryIsScored_data();
    void sheetIsFullOnlyWhenEveryCategoryIsScored();
    void resultNamesTheWinnerInItsColour_data();
    void resultNamesTheWinnerInItsColour();
};

// Each row is worked the way the window does it: the bonus is stored before the grand total is
// taken, so the grand total includes it.
void TestTotals::totalsAndBonusFollowTheSheet_data()
{
    QTest::addColumn<Values>("scores");
    QTest::addColumn<std::int64_t>("upper");
    QTest::addColumn<std::int64_t>("bonus");
    QTest::addColumn<std::int64_t>("grand");

    // Free rows add nothing, so an untouched sheet totals 0 everywhere.
    QTest::newRow("new sheet") << Sheet({}) << std::int64_t(0) << std::int64_t(0)
                               << std::int64_t(0);
    QTest::newRow("only Ones") << Sheet({{kCatOnes, 3}}) << std::int64_t(3) << std::int64_t(0)
                               << std::int64_t(3);
    // Chance is a lower category, so it reaches the grand total but not the upper total.
    QTest::newRow("only Chance") << Sheet({{kCatChance, 22}}) << std::int64_t(0) << std::int64_t(0)
                                 << std::int64_t(22);
    // 3 + 9 + 12 + 20 + 18 = 62 with Twos left free, one short of the bonus threshold.
    QTest::newRow("upper 62, no bonus")
        << Sheet(
               {{kCatOnes, 3}, {kCatThrees, 9}, {kCatFours, 12}, {kCatFives, 20}, {kCatSixes, 18}})
        << std::int64_t(62) << std::int64_t(0) << std::int64_t(62);
    // The upper rows sum to exactly 63, which earns the 35 bonus, so the grand total is 63 + 35 +
    // 20 = 118.
    QTest::newRow("upper 63, bonus") << Sheet({{kCatOnes, 3},
                                               {kCatTwos, 6},
                                               {kCatThrees, 9},
                                               {kCatFours, 12},
                                               {kCatFives, 15},
                                               {kCatSixes, 18},
                                               {kCatChance, 20}})
                                     << std::int64_t(63) << std::int64_t(35) << std::int64_t(118);
    // Scoring zeros in the lower section changes nothing: 63 + 35 + 0 = 98.
    QTest::newRow("upper 63, lower all zero")
        << Sheet({{kCatOnes, 3},
                  {kCatTwos, 6},
                  {kCatThrees, 9},
                  {kCatFours, 12},
                  {kCatFives, 15},
                  {kCatSixes, 18},
                  {kCatThreeOfAKind, 0},
                  {kCatFourOfAKind, 0},
                  {kCatFullHouse, 0},
                  {kCatSmallStraight, 0},
                  {kCatLargeStraight, 0},
                  {kCatPentoro, 0},
                  {kCatChance, 0}})
        << std::int64_t(63) << std::int64_t(35) << std::int64_t(98);
    QTest::newRow("thirteen zeros")
        << ZeroSheet() << std::int64_t(0) << std::int64_t(0) << std::int64_t(0);
    // The bonus row holds 35 on entry, but BonusFor(4) writes 0 over it before the grand total is
    // taken, so the grand total is 4 and not 39.
    QTest::newRow("bonus already stored is replaced")
        << Sheet({{kCatOnes, 4}, {kCatBonus, 35}}) << std::int64_t(4) << std::int64_t(0)
        << std::int64_t(4);
    // The upper rows give 105 and the lower rows give 30 + 30 + 25 + 30 + 40 + 50 + 30 = 235, so
    // the grand total is 105 + 35 + 235 = 375.
    QTest::newRow("highest possible") << Sheet({{kCatOnes, 5},
                                                {kCatTwos, 10},
                                                {kCatThrees, 15},
                                                {kCatFours, 20},
                                                {kCatFives, 25},
                                                {kCatSixes, 30},
                                                {kCatThreeOfAKind, 30},
                                                {kCatFourOfAKind, 30},
                                                {kCatFullHouse, 25},
                                                {kCatSmallStraight, 30},
                                                {kCatLargeStraight, 40},
                                                {kCatPentoro, 50},
                                                {kCatChance, 30}})
                                      << std::int64_t(105) << std::int64_t(35) << std::int64_t(375);
}

void TestTotals::totalsAndBonusFollowTheSheet()
{
    QFETCH(Values, scores);
    QFETCH(std::int64_t, upper);
    QFETCH(std::int64_t, bonus);
    QFETCH(std::int64_t, grand);

    QCOMPARE(UpperTotal(scores), upper);
    // GrandTotal reads the bonus from the sheet, so this store has to come before it. Without the
    // store, the "bonus already stored" row would total 39 and the "upper 63" rows would lack
    // their 35.
    scores[kCatBonus] = BonusFor(UpperTotal(scores));
    QCOMPARE(scores[kCatBonus], bonus);
    QCOMPARE(GrandTotal(scores), grand);
}

// Rows 6 and 15 stay free in play; even holding points they must never count.
void TestTotals::grandTotalSkipsTheTotalRowsWhateverTheyHold()
{
    // The total rows hold large values and the bonus holds 35, even though the upper total here
    // earns no bonus. The grand total is 10 + 35 = 45: the stored bonus counts as it stands, and
    // the total rows do not count.
    const Values scores =
        Sheet({{kCatFives, 10}, {kRowUpperTotal, 100}, {kCatBonus, 35}, {kRowGrandTotal, 200}});
    QCOMPARE(UpperTotal(scores), std::int64_t(10));
    QCOMPARE(GrandTotal(scores), std::int64_t(45));
}

void TestTotals::sheetIsFullOnlyWhenEveryCategoryIsScored_data()
{
    QTest::addColumn<Values>("scores");
    QTest::addColumn<bool>("full");

    QTest::newRow("new sheet") << Sheet({}) << false;
    // The total rows and the bonus stay -1 here: they are not categories.
    QTest::newRow("thirteen zeros") << ZeroSheet() << true;
    // Frees each category in turn on an otherwise full sheet, so the test catches any single
    // category that IsSheetFull fails to check.
    for (const std::int64_t c : kCategories) {
        Values scores = ZeroSheet();
        scores[static_cast<std::size_t>(c)] = kFree;
        QTest::addRow("only category %d free", int(c)) << scores << false;
    }
    // Builds a sheet kCatChance entries long, all zero, so the Chance index lies past the end.
    // IsSheetFull is expected to report false for it.
    QTest::newRow("too short for Chance") << Values(kCatChance, 0) << false;
}

void TestTotals::sheetIsFullOnlyWhenEveryCategoryIsScored()
{
    QFETCH(Values, scores);
    QFETCH(bool, full);
    QCOMPARE(IsSheetFull(scores), full);
}

void TestTotals::resultNamesTheWinnerInItsColour_data()
{
    QTest::addColumn<std::int64_t>("human");
    QTest::addColumn<std::int64_t>("computer");
    QTest::addColumn<GameResult>("result");
    QTest::addColumn<QString>("text");
    // The colour is given as separate red, green and blue ints, compared channel by channel with
    // ResultColor.
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // 250 beats 198, so the human wins. The text puts the human's score first, ends in "!", and
    // the colour is pure green at 155.
    QTest::newRow("human wins") << std::int64_t(250) << std::int64_t(198) << GameResult::HumanWins
                                << "Game Over! You win 250 to 198!" << 0 << 155 << 0;
    // When the computer wins, its own score comes first and the text ends with a period. The
    // colour is red at 155.
    QTest::newRow("computer wins")
        << std::int64_t(180) << std::int64_t(231) << GameResult::ComputerWins
        << "Game Over! Computer wins 231 to 180." << 155 << 0 << 0;
    // A tie names its single score once, and its colour has both red and green at 155.
    QTest::newRow("tie") << std::int64_t(200) << std::int64_t(200) << GameResult::Tie
                         << "Game Over! It's a tie at 200!" << 155 << 155 << 0;
    // A one-point margin checks that the comparison is strict in each direction.
    QTest::newRow("won by one") << std::int64_t(8) << std::int64_t(7) << GameResult::HumanWins
                                << "Game Over! You win 8 to 7!" << 0 << 155 << 0;
    QTest::newRow("lost by one") << std::int64_t(99) << std::int64_t(100)
                                 << GameResult::ComputerWins
                                 << "Game Over! Computer wins 100 to 99." << 155 << 0 << 0;
    // Two zero scores still count as a tie and not as a win for either side.
    QTest::newRow("tie at zero") << std::int64_t(0) << std::int64_t(0) << GameResult::Tie
                                 << "Game Over! It's a tie at 0!" << 155 << 155 << 0;
}

void TestTotals::resultNamesTheWinnerInItsColour()
{
    QFETCH(std::int64_t, human);
    QFETCH(std::int64_t, computer);
    QFETCH(GameResult, result);
    QFETCH(QString, text);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    QCOMPARE(ResultOf(human, computer), result);
    // ResultText returns a std::string, which is converted so QCOMPARE can compare it with the
    // QString column.
    QCOMPARE(QString::fromStdString(ResultText(human, computer)), text);
    // ResultColor takes the GameResult and not the scores, so the colour depends only on who won.
    const Rgb colour = ResultColor(result);
    QCOMPARE(colour.r, red);
    QCOMPARE(colour.g, green);
    QCOMPARE(colour.b, blue);
}

// Runs without creating a QApplication, since only the scoring rules are exercised here.
QTEST_APPLESS_MAIN(TestTotals)
#include "tst_totals.moc"
