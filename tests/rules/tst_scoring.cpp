// Scoring every category for a set of dice.

#include "engine/rules/ScoreSheet.h"
#include "engine/rules/Scoring.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <vector>

using Values = std::vector<std::int64_t>;

class TestScoring : public QObject {
    Q_OBJECT

private slots:
    void scoresEveryRowOfTheSheet_data();
    void scoresEveryRowOfTheSheet();
    void numbersThatNameNoCategoryScoreZero_data();
    void numbersThatNameNoCategoryScoreZero();
};

// Each row lists the points for rows 0 to 15 in order, so the non-category rows 6, 7 and 15 are
// checked against every set of dice as well.
void TestScoring::scoresEveryRowOfTheSheet_data()
{
    // The five values from kMax - 4 to kMax sum to 5·kMax - 10. This wraps modulo 2^64 to kMax -
    // 14, the chance entry of the top-of-range row.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

    QTest::addColumn<Values>("dice");
    QTest::addColumn<Values>("points");

    //                                           1  2  3  4  5  6  U  B 3K 4K FH SS LS  P  Ch T
    QTest::newRow("five ones") << Values{1, 1, 1, 1, 1}
                               << Values{5, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 0, 50, 5, 0};
    // Five fives score 25 in fives, three of a kind, four of a kind and chance, and 50 as pentoro.
    // The U, B and T rows are 0 for every set of dice in this table.
    QTest::newRow("five fives") << Values{5, 5, 5, 5, 5}
                                << Values{0, 0, 0, 0, 25, 0, 0, 0, 25, 25, 0, 0, 0, 50, 25, 0};
    QTest::newRow("five sixes") << Values{6, 6, 6, 6, 6}
                                << Values{0, 0, 0, 0, 0, 30, 0, 0, 30, 30, 0, 0, 0, 50, 30, 0};
    // For 2,2,3,3,3: twos 4, threes 9, three of a kind and chance the sum 13, full house 25, four
    // of a kind 0.
    QTest::newRow("full house") << Values{2, 2, 3, 3, 3}
                                << Values{0, 4, 9, 0, 0, 0, 0, 0, 13, 0, 25, 0, 0, 0, 13, 0};
    QTest::newRow("four and a single")
        << Values{4, 4, 4, 4, 2} << Values{0, 2, 0, 16, 0, 0, 0, 0, 18, 18, 0, 0, 0, 0, 18, 0};
    // The run 1-4 scores 30 even with a second four, and the fours row counts both fours for 8.
    QTest::newRow("small straight with a pair inside")
        << Values{1, 2, 3, 4, 4} << Values{1, 2, 3, 8, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 14, 0};
    QTest::newRow("large straight low")
        << Values{1, 2, 3, 4, 5} << Values{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 30, 40, 0, 15, 0};
    // Dice order does not matter: 6,5,4,3,2 still scores both straights.
    QTest::newRow("large straight high, descending")
        << Values{6, 5, 4, 3, 2} << Values{0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 30, 40, 0, 20, 0};
    // The run 3,4,5,6 is found though the 1 comes last.
    QTest::newRow("small straight by the third run")
        << Values{3, 4, 5, 6, 1} << Values{1, 0, 3, 4, 5, 6, 0, 0, 0, 0, 0, 30, 0, 0, 19, 0};
    QTest::newRow("four in a row, then a gap")
        << Values{1, 2, 3, 4, 6} << Values{1, 2, 3, 4, 0, 6, 0, 0, 0, 0, 0, 30, 0, 0, 16, 0};
    // There are no four consecutive values, so both straights score 0 and only the face rows and
    // chance pay.
    QTest::newRow("gap in the middle")
        << Values{1, 2, 3, 5, 6} << Values{1, 2, 3, 0, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 17, 0};

    // Dice the game never scores: 0 is no face but is a value, for the total and the straights.
    QTest::newRow("unrolled dice")
        << Values{0, 0, 0, 0, 0} << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // 0,1,2,3,4 counts as a five-value run though 0 names no face; the fives row is 0 and chance
    // is 10.
    QTest::newRow("a zero extends the straight")
        << Values{0, 1, 2, 3, 4} << Values{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 30, 40, 0, 10, 0};
    // Three threes score 9 as three of a kind, but the two zeros do not make a full house.
    QTest::newRow("zeros are no pair for the full house")
        << Values{0, 0, 3, 3, 3} << Values{0, 0, 9, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 9, 0};
    // The ones and twos rows count the single 1 and 2, and chance is the sum, 0.
    QTest::newRow("negative run") << Values{-2, -1, 0, 1, 2}
                                  << Values{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0};
    // The total wraps rather than overflowing; the straight test must not overflow either.
    QTest::newRow("run at the top of the range")
        << Values{kMax - 4, kMax - 3, kMax - 2, kMax - 1, kMax}
        << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, kMax - 14, 0};

    // The rules hold for a list of any length.
    QTest::newRow("no dice") << Values{} << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Six dice holding the run 1-6 score both straights, and chance is 21.
    QTest::newRow("six dice, straight from the first five")
        << Values{6, 5, 4, 3, 2, 1} << Values{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 30, 40, 0, 21, 0};
    // 1,2,3,4,5,9 still scores both straights from its first five values; chance is 24.
    QTest::newRow("six dice, gap after the fifth value")
        << Values{1, 2, 3, 4, 5, 9} << Values{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 30, 40, 0, 24, 0};
    // Six threes score 18 in threes, three of a kind, four of a kind and chance, but pentoro gives
    // 0.
    QTest::newRow("six of a kind is no pentoro")
        << Values{3, 3, 3, 3, 3, 3} << Values{0, 0, 18, 0, 0, 0, 0, 0, 18, 18, 0, 0, 0, 0, 18, 0};
}

void TestScoring::scoresEveryRowOfTheSheet()
{
    QFETCH(Values, dice);
    QFETCH(Values, points);
    // Each expected list must cover every row, or the loop below would index past its end.
    QCOMPARE(points.size(), std::size_t(ScoreSheet::kRowCount));

    // Each row from 0 to kRowCount - 1 goes to CalculateScore in turn; the first mismatch ends the
    // test and names the row.
    for (std::int64_t row = 0; row < ScoreSheet::kRowCount; ++row) {
        const std::int64_t expected = points[static_cast<std::size_t>(row)];
        const std::int64_t actual = CalculateScore(row, dice);
        if (actual != expected) {
            QFAIL(qPrintable(QStringLiteral("row %1 scored %2, expected %3")
                                 .arg(row)
                                 .arg(actual)
                                 .arg(expected)));
        }
    }
}

// Five sixes would score in most categories, so a stray match would show.
void TestScoring::numbersThatNameNoCategoryScoreZero_data()
{
    QTest::addColumn<std::int64_t>("category");

    // -1 lies just below the first row and 16 just past the last of the 16 rows.
    QTest::newRow("-1") << std::int64_t(-1);
    QTest::newRow("16") << std::int64_t(16);
    QTest::newRow("19") << std::int64_t(19);
    // The extremes check that numbers far out of range also give 0.
    QTest::newRow("lowest") << std::numeric_limits<std::int64_t>::min();
    QTest::newRow("highest") << std::numeric_limits<std::int64_t>::max();
}

void TestScoring::numbersThatNameNoCategoryScoreZero()
{
    QFETCH(std::int64_t, category);
    const Values dice{6, 6, 6, 6, 6};
    // 0 is expected for every number that names no row, whatever the dice.
    QCOMPARE(CalculateScore(category, dice), std::int64_t(0));
}

// Runs without a QApplication, since only CalculateScore is exercised.
QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
