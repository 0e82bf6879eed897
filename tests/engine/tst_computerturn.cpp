// The computer's turn, one timer event at a time: which step comes next, how long the timer
// waits for it, what the board, the status line and the computer's sheet show meanwhile.

#include "support/ScreenChecks.h"
#include "support/TestMain.h"

#include "GameDriver.h"

#include "engine/rules/HoldStrategy.h"
#include "engine/rules/Scoring.h"

using namespace GameDriver;

Q_DECLARE_METATYPE(GameDriver::Dice)

namespace {

constexpr std::uint64_t kSeed = 777;

// Lets the armed step run when the timer itself fires, on the clock.
void waitForArmedStep(winMain *window)
{
    QSignalSpy fired(window->tmrComputer(), &Timer::Action);
    QVERIFY(fired.wait(window->tmrComputer()->Period() + 1000));
}

} // namespace

class ComputerTurnTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void aTurnStepsThroughItsChain();
    void fiveOfAKindStillTakesThreeRolls();
    void scoreMessageNamesTheRow_data();
    void scoreMessageNamesTheRow();
    void rollAgainWithNoRollLeftScoresAtOnce();
    void anUnknownStepDoesNothing_data();
    void anUnknownStepDoesNothing();
    void theLastTurnEndsTheGame();

private:
    // What must hold at every moment of the computer's turn until it ends.
    void verifyHumanLockedOut();
    // Leaves only `free` open on the computer's sheet.
    void leaveComputerFree(const QList<int> &free);

    winMain *window = nullptr;
    Random draws{0};
};

void ComputerTurnTest::init()
{
    window = winMainProbe::freshWindow();
    draws = seedDice(window, kSeed);
    rollThreeTimes(window);
    for (int i = 0; i < 15; ++i)
        draws.InRange(1, 6);
    clickRow(window->lstHumanScore(), 14);
}

void ComputerTurnTest::verifyHumanLockedOut()
{
    winMainProbe p(window);
    QVERIFY(!p.isHumanTurn());
    QVERIFY(!window->btnRoll()->isEnabled());
    QVERIFY(!window->lstHumanScore()->isEnabled());
    for (QCheckBox *box : holdBoxes(window)) {
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
}

void ComputerTurnTest::leaveComputerFree(const QList<int> &free)
{
    winMainProbe p(window);
    for (int c : kCategories)
        p.computerScores()[c] = free.contains(c) ? -1 : 2;
}

// Three rolls with two hold decisions between them, each a step of its own armed for one second;
// the score stays on show for two and a half before the turn goes back to the human. The timer
// runs each step on the clock, and the screen shows what each step did before the next one.
void ComputerTurnTest::aTurnStepsThroughItsChain()
{
    winMainProbe p(window);
    struct Step {
        const char *next;
        int period;
        const char *rollsLeft;
        bool rolls;
    };
    const Step steps[] = {
        {"ComputerDecideAndRoll", 1000, "2", true},  {"ComputerRollAgain", 1000, "2", false},
        {"ComputerDecideAndRoll", 1000, "1", true},  {"ComputerRollAgain", 1000, "1", false},
        {"ComputerChooseAndScore", 1000, "0", true},
    };
    QCOMPARE(p.timerAction(), QStringLiteral("ComputerTurn"));
    QCOMPARE(window->tmrComputer()->Period(), 1000);
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Once));
    // The first roll rolls all five dice, whatever the human held last.
    std::array<bool, 5> held{};
    verifyGameOnScreen(window);

    for (const Step &step : steps) {
        const Dice before = p.dice();
        Random ahead = draws;
        waitForArmedStep(window);
        if (step.rolls) {
            QCOMPARE(p.dice(), predictRoll(before, held, ahead));
            draws = ahead;
        } else {
            QCOMPARE(p.dice(), before);
            held = DecideHolds(before).held;
            QCOMPARE(p.held(), held);
        }
        QCOMPARE(p.timerAction(), QLatin1String(step.next));
        QCOMPARE(window->tmrComputer()->Period(), step.period);
        QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Once));
        QCOMPARE(window->lblRollsLeftValue()->text(), QLatin1String(step.rollsLeft));
        QCOMPARE(window->lblStatus()->text(), QStringLiteral("Computer is rolling..."));
        verifyHumanLockedOut();
        verifyGameOnScreen(window);
        if (QTest::currentTestFailed())
            return;
    }

    const QList<std::int64_t> sheetBefore = p.computerScores();
    const Dice finalDice = p.dice();
    waitForArmedStep(window);
    QCOMPARE(p.timerAction(), QStringLiteral("EndComputerTurn"));
    QCOMPARE(window->tmrComputer()->Period(), 2500);
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Once));
    QCOMPARE(freeCount(p.computerScores()), 12);
    int scored = -1;
    for (int c : kCategories)
        if (p.computerScores()[c] != sheetBefore[c])
            scored = c;
    QVERIFY(scored >= 0);
    const std::int64_t points = p.computerScores()[scored];
    QCOMPARE(points, CalculateScore(scored, finalDice));
    QCOMPARE(window->lstComputerScore()->CellTextAt(scored, 1), QString::number(points));
    QCOMPARE(window->lstComputerScore()->CellTextAt(15, 1), QString::number(points));
    QCOMPARE(window->lblStatus()->text(),
             QStringLiteral("Computer scores %1 for %2.").arg(points).arg(kRowLabels[scored]));
    // The last roll and its holds stay on the board while the message shows.
    QCOMPARE(p.dice(), finalDice);
    QCOMPARE(p.held(), held);
    verifyHumanLockedOut();
    verifyGameOnScreen(window);
    if (QTest::currentTestFailed())
        return;

    waitForArmedStep(window);
    verifyReadyToRoll(window);
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));
    QCOMPARE(p.timerAction(), QStringLiteral("EndComputerTurn"));
    QCOMPARE(p.dice(), finalDice);
    verifyGameOnScreen(window);
}

// All five dice held after the first roll: the second and third roll still count down and take
// no draw, and the dice stay as they are.
void ComputerTurnTest::fiveOfAKindStillTakesThreeRolls()
{
    winMainProbe p(window);
    stepComputer(window);
    p.dice() = {4, 4, 4, 4, 4};
    const Random untouched = *window->mRand;

    for (const char *rollsLeft : {"1", "0"}) {
        stepComputer(window);
        QCOMPARE(p.held(), (std::array<bool, 5>{true, true, true, true, true}));
        stepComputer(window);
        QCOMPARE(window->lblRollsLeftValue()->text(), QLatin1String(rollsLeft));
        QCOMPARE(p.dice(), (Dice{4, 4, 4, 4, 4}));
    }
    QCOMPARE(p.rollsLeft(), 0);
    Random expected = untouched;
    for (int i = 0; i < 20; ++i)
        QCOMPARE(window->mRand->InRange(1, 6), expected.InRange(1, 6));

    stepComputer(window);
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Computer scores 50 for Pentoro."));
}

// The message names the category by its row's label, with the points the window entered.
void ComputerTurnTest::scoreMessageNamesTheRow_data()
{
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<QList<int>>("free");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("status");

    const QList<int> all(std::begin(kCategories), std::end(kCategories));
    QTest::newRow("full house") << Dice{3, 3, 3, 5, 5} << all << 10
                                << "Computer scores 25 for Full House.";
    QTest::newRow("upper section when the lower pays nothing")
        << Dice{1, 1, 2, 4, 6} << QList<int>{0, 3, 13, 12} << 3 << "Computer scores 4 for Fours.";
    QTest::newRow("sacrifice of the lowest free upper category")
        << Dice{2, 2, 3, 5, 6} << QList<int>{0, 3, 13} << 0 << "Computer scores 0 for Ones.";
    QTest::newRow("zero in a lower category when no upper one is free")
        << Dice{2, 2, 3, 5, 6} << QList<int>{13, 9} << 9 << "Computer scores 0 for Four of a Kind.";
    QTest::newRow("the last free category")
        << Dice{6, 6, 6, 2, 1} << QList<int>{11} << 11 << "Computer scores 0 for Small Straight.";
}

void ComputerTurnTest::scoreMessageNamesTheRow()
{
    QFETCH(Dice, dice);
    QFETCH(QList<int>, free);
    QFETCH(int, row);
    QFETCH(QString, status);

    winMainProbe p(window);
    leaveComputerFree(free);
    for (int i = 0; i < 5; ++i)
        stepComputer(window);
    p.dice() = dice;
    stepComputer(window);

    QCOMPARE(window->lblStatus()->text(), status);
    QVERIFY(p.computerScores()[row] >= 0);
    QCOMPARE(window->lstComputerScore()->CellTextAt(row, 1),
             QString::number(p.computerScores()[row]));
    QCOMPARE(freeCount(p.computerScores()), free.size() - 1);
}

// Entered without a roll left, the roll step scores straight away and leaves the dice and the
// rolls-left display alone.
void ComputerTurnTest::rollAgainWithNoRollLeftScoresAtOnce()
{
    winMainProbe p(window);
    for (int i = 0; i < 5; ++i)
        stepComputer(window);
    QCOMPARE(p.rollsLeft(), 0);
    p.dice() = {6, 6, 6, 6, 6};
    window->lblRollsLeftValue()->clear();

    p.ComputerRollAgain();

    QCOMPARE(p.rollsLeft(), 0);
    QCOMPARE(window->lblRollsLeftValue()->text(), QString());
    QCOMPARE(p.dice(), (Dice{6, 6, 6, 6, 6}));
    QCOMPARE(p.computerScores()[13], 50);
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Computer scores 50 for Pentoro."));
    QCOMPARE(p.timerAction(), QStringLiteral("EndComputerTurn"));
    QCOMPARE(window->tmrComputer()->Period(), 2500);
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Once));
}

void ComputerTurnTest::anUnknownStepDoesNothing_data()
{
    QTest::addColumn<QString>("step");

    QTest::newRow("empty") << QString();
    QTest::newRow("unknown name") << QStringLiteral("ComputerPonder");
    QTest::newRow("a known name with a trailing space") << QStringLiteral("ComputerTurn ");
}

void ComputerTurnTest::anUnknownStepDoesNothing()
{
    QFETCH(QString, step);

    winMainProbe p(window);
    stepComputer(window);
    p.timerAction() = step;
    const Dice dice = p.dice();
    const QString status = window->lblStatus()->text();
    const QList<std::int64_t> sheet = p.computerScores();

    stepComputer(window);

    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));
    QCOMPARE(p.timerAction(), step);
    QCOMPARE(p.dice(), dice);
    QCOMPARE(p.rollsLeft(), 2);
    QCOMPARE(window->lblStatus()->text(), status);
    QCOMPARE(p.computerScores(), sheet);
    QVERIFY(!p.isHumanTurn());
}

// When the computer fills both sheets' last category, its turn ends the game: no turn follows,
// the timer stays off and the board keeps the computer's dice and holds.
void ComputerTurnTest::theLastTurnEndsTheGame()
{
    winMainProbe p(window);
    for (int c : kCategories)
        if (c != 14)
            p.humanScores()[c] = 3;
    p.UpdateTotals(0);
    leaveComputerFree({12});
    for (int i = 0; i < 6; ++i)
        stepComputer(window);
    const Dice dice = p.dice();
    const std::array<bool, 5> held = p.held();

    stepComputer(window);

    QVERIFY(p.gameOver());
    QVERIFY(!p.isHumanTurn());
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));
    QCOMPARE(p.timerAction(), QStringLiteral("EndComputerTurn"));
    QCOMPARE(window->btnRoll()->text(), QStringLiteral("New Game"));
    QVERIFY(window->btnRoll()->isEnabled());
    QVERIFY(window->lblStatus()->text().startsWith(QStringLiteral("Game Over! ")));
    QCOMPARE(p.dice(), dice);
    QCOMPARE(p.held(), held);
}

PENTORO_TEST_MAIN(ComputerTurnTest)
#include "tst_computerturn.moc"
