// The computer's choice of category for its final dice.

#include "engine/rules/CategoryChoice.h"
#include "engine/rules/ScoreSheet.h"

#include <QTest>

#include <cstdint>
#include <vector>

using namespace ScoreSheet;
using Values = std::vector<std::int64_t>;

namespace {

// The thirteen scoring categories. They are passed whole as the free list when every category is
// open, and SheetWithFree uses them to mark each one scored. Rows not listed here are not
// categories.
const Values kAllCategories{kCatOnes,      kCatTwos,          kCatThrees,        kCatFours,
                            kCatFives,     kCatSixes,         kCatThreeOfAKind,  kCatFourOfAKind,
                            kCatFullHouse, kCatSmallStraight, kCatLargeStraight, kCatPentoro,
                            kCatChance};

// A sheet on which only the given categories are free. The scored ones hold points that no
// choice would produce, and the total and bonus rows stay -1 as on a new sheet, so picking any
// of them would show.
Values SheetWithFree(const Values &free)
{
    // Every row starts at kFree, including the total and bonus rows, which the loops below never
    // touch.
    Values scores(kRowCount, kFree);
    // All categories are marked taken first and the free ones reopened after, so the free list
    // alone decides what is open. A duplicate in it just reopens the same row, and an empty list
    // leaves no category free.
    for (const std::int64_t c : kAllCategories) {
        // Each category constant is used directly as a row index, so it must be below kRowCount.
        scores[static_cast<std::size_t>(c)] = 7;
    }
    for (const std::int64_t c : free) {
        scores[static_cast<std::size_t>(c)] = kFree;
    }
    return scores;
}

} // namespace

class TestCategoryChoice : public QObject {
    Q_OBJECT

private slots:
    // Each row added by the _data slot runs the next slot once, its values fetched by column name.
    void choosesByPassesThenSacrifice_data();
    void choosesByPassesThenSacrifice();
    void fullSheetGivesNoChoice();
};

void TestCategoryChoice::choosesByPassesThenSacrifice_data()
{
    QTest::addColumn<Values>("dice");
    QTest::addColumn<Values>("free");
    QTest::addColumn<std::int64_t>("category");
    QTest::addColumn<std::int64_t>("points");

    // 3,3,3,5,5 sums to 19 for three of a kind and chance, so the 25 for a full house is the
    // highest.
    QTest::newRow("full house beats its sum")
        << Values{3, 3, 3, 5, 5} << kAllCategories << kCatFullHouse << std::int64_t(25);
    // The sum, 28, pays the same for chance and three of a kind, above the full house's 25; the
    // tie goes to chance.
    QTest::newRow("chance wins the tie with three of a kind")
        << Values{6, 6, 6, 5, 5} << kAllCategories << kCatChance << std::int64_t(28);
    // 6,6,6,6,1 gives 25 in three of a kind, four of a kind and chance, while sixes gives only 24
    // and so takes no part in the tie.
    QTest::newRow("chance wins a three-way tie, sixes unweighed")
        << Values{6, 6, 6, 6, 1} << kAllCategories << kCatChance << std::int64_t(25);
    // Without chance, sixes scores 24, full house 0, and three and four of a kind 25 each; three
    // of a kind wins.
    QTest::newRow("three of a kind wins the tie with four of a kind")
        << Values{6, 6, 6, 6, 1}
        << Values{kCatSixes, kCatThreeOfAKind, kCatFourOfAKind, kCatFullHouse} << kCatThreeOfAKind
        << std::int64_t(25);
    // Pentoro's 50 beats the 30 that five sixes score in every other paying category.
    QTest::newRow("pentoro") << Values{6, 6, 6, 6, 6} << kAllCategories << kCatPentoro
                             << std::int64_t(50);
    // 40 for the large straight beats 30 for the small straight and 20 for chance.
    QTest::newRow("large straight")
        << Values{2, 3, 4, 5, 6} << kAllCategories << kCatLargeStraight << std::int64_t(40);
    // Sixes and chance both score 30 here.
    QTest::newRow("free chance beats an equal upper")
        << Values{6, 6, 6, 6, 6} << Values{kCatSixes, kCatChance} << kCatChance << std::int64_t(30);
    // Pentoro and the large straight score 0, so the upper categories decide: fours scores 4, ones
    // only 2.
    QTest::newRow("upper pass when the lower ones pay nothing")
        << Values{1, 1, 2, 4, 6} << Values{kCatOnes, kCatFours, kCatPentoro, kCatLargeStraight}
        << kCatFours << std::int64_t(4);
    // Twos and threes both score 6; threes, the higher face, is taken.
    QTest::newRow("higher face keeps an upper tie")
        << Values{2, 2, 2, 3, 3} << Values{kCatTwos, kCatThrees, kCatPentoro} << kCatThrees
        << std::int64_t(6);
    QTest::newRow("upper pass with no lower category free")
        << Values{2, 2, 3, 5, 6} << Values{kCatOnes, kCatTwos, kCatFives} << kCatFives
        << std::int64_t(5);
    // Every free category scores 0 with these dice; ones is given up rather than fours or pentoro.
    QTest::newRow("sacrifice the lowest upper before a lower")
        << Values{2, 2, 3, 5, 6} << Values{kCatOnes, kCatFours, kCatPentoro} << kCatOnes
        << std::int64_t(0);
    // Ones is chosen though it is listed after fours, so the lowest face, not the order of the
    // free list, decides.
    QTest::newRow("sacrifice the lowest upper, no lower free")
        << Values{2, 2, 3, 5, 6} << Values{kCatFours, kCatOnes} << kCatOnes << std::int64_t(0);
    // Both score 0; four of a kind is given up before pentoro.
    QTest::newRow("zero in the later lower category")
        << Values{2, 2, 3, 5, 6} << Values{kCatPentoro, kCatFourOfAKind} << kCatFourOfAKind
        << std::int64_t(0);

    // Again both score 0, and full house goes before four of a kind; in neither case does the
    // order of the free list decide.
    QTest::newRow("zero in full house, listed after four of a kind")
        << Values{2, 2, 3, 5, 6} << Values{kCatFullHouse, kCatFourOfAKind} << kCatFullHouse
        << std::int64_t(0);

    // The last turn: whatever is left is taken at its worth.
    QTest::newRow("last free is Pentoro")
        << Values{2, 2, 3, 5, 6} << Values{kCatPentoro} << kCatPentoro << std::int64_t(0);
    // 2+2+3+5+6 = 18.
    QTest::newRow("last free is Chance")
        << Values{2, 2, 3, 5, 6} << Values{kCatChance} << kCatChance << std::int64_t(18);
    QTest::newRow("last free is Sixes")
        << Values{2, 2, 3, 5, 6} << Values{kCatSixes} << kCatSixes << std::int64_t(6);
    // There is no three among 2,2,4,5,6, so the category scores 0.
    QTest::newRow("last free is Threes, worth nothing")
        << Values{2, 2, 4, 5, 6} << Values{kCatThrees} << kCatThrees << std::int64_t(0);
}

void TestCategoryChoice::choosesByPassesThenSacrifice()
{
    QFETCH(Values, dice);
    QFETCH(Values, free);
    QFETCH(std::int64_t, category);
    QFETCH(std::int64_t, points);

    // A value is expected for each row, since every row leaves at least one category free.
    const std::optional<CategoryChoice> choice = ChooseCategory(dice, SheetWithFree(free));
    QVERIFY(choice.has_value());
    QCOMPARE(choice->category, category);
    QCOMPARE(choice->points, points);
}

// Only the total and bonus rows are -1 here, and they are no categories.
void TestCategoryChoice::fullSheetGivesNoChoice()
{
    // With no category free, no choice is expected, even for five sixes that would score 50 as
    // pentoro.
    const std::optional<CategoryChoice> choice =
        ChooseCategory(Values{6, 6, 6, 6, 6}, SheetWithFree({}));
    QVERIFY(!choice.has_value());
}

// No QApplication is created; these tests call the rules functions only.
QTEST_APPLESS_MAIN(TestCategoryChoice)
#include "tst_categorychoice.moc"
