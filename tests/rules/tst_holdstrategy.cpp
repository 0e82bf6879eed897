// The computer's choice of dice to keep between rolls.

#include "engine/rules/HoldStrategy.h"

#include <QTest>

#include <array>
#include <cstdint>
#include <limits>

using Dice = std::array<std::int64_t, 5>;
using Held = std::array<bool, 5>;

// Registers HoldRule with Qt's meta-type system so it can be a test data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(HoldRule)

namespace {

// "x" marks a held die, "." a die to re-roll, left to right.
Held HeldFrom(const char (&marks)[6])
{
    // Only the first five marks are read; the sixth array element is the string terminator. Any
    // character other than 'x' means re-roll.
    Held held{};
    for (std::size_t i = 0; i < held.size(); ++i) {
        held[i] = marks[i] == 'x';
    }
    return held;
}

// Decisions are compared as mark strings, so a failure prints a readable pattern such as x.x.x.
QString Marks(const Held &held)
{
    QString marks;
    for (const bool h : held) {
        marks += h ? u'x' : u'.';
    }
    return marks;
}

} // namespace

class TestHoldStrategy : public QObject {
    Q_OBJECT

private slots:
    void holdsByTheFirstRuleThatApplies_data();
    void holdsByTheFirstRuleThatApplies();
    void everyOutcomeKeepsAtLeastTwoDice();
};

void TestHoldStrategy::holdsByTheFirstRuleThatApplies_data()
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

    QTest::addColumn<Dice>("dice");
    QTest::addColumn<HoldRule>("rule");
    QTest::addColumn<Held>("held");

    // Triple keeps only the matching dice: the three fives here, all four sixes in the next row
    // and all five fours after that.
    QTest::newRow("triple") << Dice{5, 5, 5, 2, 3} << HoldRule::Triple << HeldFrom("xxx..");
    QTest::newRow("four of a kind") << Dice{6, 1, 6, 6, 6} << HoldRule::Triple << HeldFrom("x.xxx");
    QTest::newRow("five of a kind") << Dice{4, 4, 4, 4, 4} << HoldRule::Triple << HeldFrom("xxxxx");
    // 2,3,4 is also a run, but the triple of twos decides first.
    QTest::newRow("triple before run")
        << Dice{2, 4, 2, 3, 2} << HoldRule::Triple << HeldFrom("x.x.x");
    // 3,5,3,5,3 keeps the three threes and re-rolls both fives.
    QTest::newRow("full house drops its pair")
        << Dice{3, 5, 3, 5, 3} << HoldRule::Triple << HeldFrom("x.x.x");
    // A run holds three consecutive values, the lowest such three: 1,2,3 here, and 4,3,2 out of
    // 6,5,4,3,2 in the next row.
    QTest::newRow("large straight keeps the lowest three")
        << Dice{1, 2, 3, 4, 5} << HoldRule::Run << HeldFrom("xxx..");
    QTest::newRow("descending straight")
        << Dice{6, 5, 4, 3, 2} << HoldRule::Run << HeldFrom("..xxx");
    // The values 1,2,4,5,6 hold only one three-value run, 4,5,6, at positions 1, 2 and 4.
    QTest::newRow("run after a gap") << Dice{2, 6, 5, 1, 4} << HoldRule::Run << HeldFrom(".xx.x");
    // Both threes of 4,3,6,2,3 are held along with the 2 and the 4.
    QTest::newRow("run keeps its duplicate")
        << Dice{4, 3, 6, 2, 3} << HoldRule::Run << HeldFrom("xx.xx");
    QTest::newRow("every die in the run")
        << Dice{2, 3, 4, 3, 2} << HoldRule::Run << HeldFrom("xxxxx");
    // 3,4,5 is held and the pair of ones is re-rolled.
    QTest::newRow("run before a pair") << Dice{3, 1, 4, 1, 5} << HoldRule::Run << HeldFrom("x.x.x");
    // Sixes and ones both pair; only the sixes are kept.
    QTest::newRow("higher of two pairs")
        << Dice{6, 1, 4, 6, 1} << HoldRule::Pair << HeldFrom("x..x.");
    QTest::newRow("pair, values 1 2 5 6")
        << Dice{2, 5, 2, 1, 6} << HoldRule::Pair << HeldFrom("x.x..");
    QTest::newRow("pair of threes") << Dice{1, 3, 5, 3, 6} << HoldRule::Pair << HeldFrom(".x.x.");
    // The values 1,2,4,5 hold no three-value run, so the pair of ones is kept.
    QTest::newRow("pair, values 1 2 4 5")
        << Dice{5, 1, 2, 4, 1} << HoldRule::Pair << HeldFrom(".x..x");

    // Never seen in play; they must only stay in bounds and not overflow.
    QTest::newRow("unrolled dice") << Dice{0, 0, 0, 0, 0} << HoldRule::None << HeldFrom(".....");
    // -1,0,1 still counts as a run, ahead of the pair of nines.
    QTest::newRow("run through zero") << Dice{-1, 0, 1, 9, 9} << HoldRule::Run << HeldFrom("xxx..");
    // Like five zeros above, these pairs of extreme values give None and hold nothing.
    QTest::newRow("extremes") << Dice{kMin, kMax, kMin, kMax, 7} << HoldRule::None
                              << HeldFrom(".....");
    // kMax down to kMax - 2 is the run; finding it must not step past kMax.
    QTest::newRow("run at the top")
        << Dice{kMax, kMax - 1, kMax - 2, kMin, kMin + 1} << HoldRule::Run << HeldFrom("xxx..");
}

void TestHoldStrategy::holdsByTheFirstRuleThatApplies()
{
    QFETCH(Dice, dice);
    QFETCH(HoldRule, rule);
    QFETCH(Held, held);

    // DecideHolds gives both the rule that applied and one hold flag per die position.
    const HoldDecision decision = DecideHolds(dice);
    QCOMPARE(decision.rule, rule);
    QCOMPARE(Marks(decision.held), Marks(held));
}

// Over all 7,776 ordered rolls: how often each rule decides, and that the computer always keeps
// at least two dice.
void TestHoldStrategy::everyOutcomeKeepsAtLeastTwoDice()
{
    int triples = 0;
    int runs = 0;
    int pairs = 0;
    // n runs through every five-digit base-6 number, 6^5 = 7776 of them, so each ordered roll
    // appears once.
    for (int n = 0; n < 7776; ++n) {
        Dice dice{};
        int rest = n;
        for (std::int64_t &die : dice) {
            // Digit i of n becomes die i: n = 7 gives 2, then 2, then 1, 1, 1, the roll 2,2,1,1,1.
            die = rest % 6 + 1;
            rest /= 6;
        }
        const HoldDecision decision = DecideHolds(dice);
        switch (decision.rule) {
        case HoldRule::Triple:
            ++triples;
            break;
        case HoldRule::Run:
            ++runs;
            break;
        case HoldRule::Pair:
            ++pairs;
            break;
        case HoldRule::None:
            // QFAIL ends the test at the first roll that no rule matches.
            QFAIL("a roll of five faces always matches a rule");
        }
        // The at-least-two rule is checked for every roll, alongside the counts per rule.
        const auto kept = std::count(decision.held.begin(), decision.held.end(), true);
        QVERIFY2(kept >= 2, qPrintable(Marks(decision.held)));
    }
    // 1656 + 3240 + 2880 = 7776, so every roll is counted under exactly one rule.
    QCOMPARE(triples, 1656);
    QCOMPARE(runs, 3240);
    QCOMPARE(pairs, 2880);
}

QTEST_APPLESS_MAIN(TestHoldStrategy)
#include "tst_holdstrategy.moc"
