// A press on a die's square toggles that die's hold, ticks its box and repaints the board,
// but only between the human's rolls; everywhere else a press changes nothing.

#include "BoardTestKit.h"
#include "support/ScreenChecks.h"
#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "toolkit/Canvas.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Timer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace BoardTestKit;

namespace {

using Holds = std::array<bool, 5>;

QList<QCheckBox *> holdBoxes(const winMain *window)
{
    return {window->chkHold1(), window->chkHold2(), window->chkHold3(), window->chkHold4(),
            window->chkHold5()};
}

Holds ticks(const winMain *window)
{
    Holds ticked{};
    const QList<QCheckBox *> boxes = holdBoxes(window);
    for (int i = 0; i < 5; ++i)
        ticked[i] = boxes[i]->isChecked();
    return ticked;
}

void press(winMain *window, QPoint at)
{
    QTest::mousePress(window->cnvDice(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window->cnvDice(), Qt::LeftButton, {}, at);
}

void roll(winMain *window, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(window->btnRoll(), Qt::LeftButton);
}

void chooseRow(winMain *window, int row)
{
    OwnerDrawnList *list = window->lstHumanScore();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(row)).center());
}

enum class Way { PressDie, TickBox };

void toggleHold(winMain *window, Way way, int die)
{
    if (way == Way::PressDie)
        press(window, {DieLeft(die) + 37, 42});
    else
        QTest::mouseClick(holdBoxes(window)[die], Qt::LeftButton);
}

enum class Phase {
    BeforeFirstRoll,
    AfterThirdRoll,
    ComputersTurn,
    BoxesOnButNotHumansTurn,
    GameOver
};

// Brings a new game into the phase by real play where it can; the probe steps the computer.
void enter(winMain *window, Phase phase)
{
    winMainProbe probe(window);
    switch (phase) {
    case Phase::BeforeFirstRoll:
        break;
    case Phase::AfterThirdRoll:
        roll(window);
        QTest::mouseClick(window->chkHold2(), Qt::LeftButton);
        roll(window, 2);
        break;
    case Phase::ComputersTurn:
        roll(window, 3);
        chooseRow(window, 0);
        probe.ComputerTurn();
        probe.ComputerDecideAndRoll();
        break;
    // Not reachable in play; it shows that the turn is tested, not just the boxes.
    case Phase::BoxesOnButNotHumansTurn:
        roll(window);
        QTest::mouseClick(window->chkHold4(), Qt::LeftButton);
        probe.isHumanTurn() = false;
        break;
    case Phase::GameOver:
        // Both sheets full but for Chance: the human's choice and the computer's end the game.
        for (qint64 row : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) {
            probe.humanScores()[row] = 0;
            probe.computerScores()[row] = 0;
        }
        roll(window, 3);
        chooseRow(window, 14);
        probe.ComputerTurn();
        probe.ComputerDecideAndRoll();
        probe.ComputerRollAgain();
        probe.ComputerChooseAndScore();
        probe.EndComputerTurn();
        QVERIFY(probe.gameOver());
        break;
    }
    window->tmrComputer()->SetRunMode(Timer::Off);
}

} // namespace

Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(Way)

class TestClickToHold : public QObject {
    Q_OBJECT

private slots:
    void pressTogglesOnlyTheDieUnderIt_data();
    void pressTogglesOnlyTheDieUnderIt();
    void holdTogglesOnceAndShowsOnScreen_data();
    void holdTogglesOnceAndShowsOnScreen();
    void heldByPressKeepsItsValueOnTheNextRoll();
    void doubleClickIsTwoPresses();
    void pressChangesNothingWhileHoldingIsNotAllowed_data();
    void pressChangesNothingWhileHoldingIsNotAllowed();
};

// Both edges of a square count; the gaps, the margins and the rows above and below do not.
void TestClickToHold::pressTogglesOnlyTheDieUnderIt_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("die");
    QTest::newRow("die 0 top-left corner") << QPoint(10, 5) << 0;
    QTest::newRow("die 0 bottom-right corner") << QPoint(84, 79) << 0;
    QTest::newRow("left of die 0") << QPoint(9, 40) << -1;
    QTest::newRow("gap start") << QPoint(85, 40) << -1;
    QTest::newRow("gap end") << QPoint(121, 40) << -1;
    QTest::newRow("above die 0") << QPoint(40, 4) << -1;
    QTest::newRow("below die 0") << QPoint(40, 80) << -1;
    QTest::newRow("die 1 top-left corner") << QPoint(122, 5) << 1;
    QTest::newRow("die 2 centre") << QPoint(271, 42) << 2;
    QTest::newRow("die 3 left edge, bottom") << QPoint(346, 79) << 3;
    QTest::newRow("die 4 bottom-right corner") << QPoint(532, 79) << 4;
    QTest::newRow("right of die 4") << QPoint(533, 40) << -1;
}

void TestClickToHold::pressTogglesOnlyTheDieUnderIt()
{
    QFETCH(QPoint, at);
    QFETCH(int, die);
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    roll(window);
    const Holds before = probe.held();
    PaintCounter paints(window->cnvDice());
    paints.Restart();

    press(window, at);
    Holds expected = before;
    if (die >= 0)
        expected[die] = !expected[die];
    QCOMPARE(probe.held(), expected);
    QCOMPARE(ticks(window), expected);
    Settle();
    QCOMPARE(paints.count > 0, die >= 0);

    // Every path reports the press handled; a second press puts things back.
    QVERIFY(window->cnvDice_MouseDown(window->cnvDice(), at.x(), at.y()));
    QCOMPARE(probe.held(), before);
    QCOMPARE(ticks(window), before);
}

// A press on a die or a tick in its box holds it, and the next one releases it. The box's own
// handler runs for a press and copies the same flag back: one toggle each time. The outline on
// screen turns green at once and black again.
void TestClickToHold::holdTogglesOnceAndShowsOnScreen_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("die");
    QTest::newRow("press on die 0") << Way::PressDie << 0;
    QTest::newRow("press on die 2") << Way::PressDie << 2;
    QTest::newRow("tick the box of die 2") << Way::TickBox << 2;
    QTest::newRow("tick the box of die 4") << Way::TickBox << 4;
}

void TestClickToHold::holdTogglesOnceAndShowsOnScreen()
{
    QFETCH(Way, way);
    QFETCH(int, die);
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    roll(window, 2);
    verifyDiceOnScreen(window);

    for (const bool held : {true, false}) {
        toggleHold(window, way, die);
        Holds expected{};
        expected[die] = held;
        QCOMPARE(probe.held(), expected);
        QCOMPARE(ticks(window), expected);
        verifyDiceOnScreen(window);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestClickToHold::heldByPressKeepsItsValueOnTheNextRoll()
{
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    roll(window);
    verifyDiceOnScreen(window);
    const auto first = probe.dice();
    press(window, {47, 42});
    press(window, {495, 42});

    roll(window);
    QCOMPARE(probe.dice()[0], first[0]);
    QCOMPARE(probe.dice()[4], first[4]);
    QCOMPARE(probe.held(), (Holds{true, false, false, false, true}));
    verifyDiceOnScreen(window);
}

// A real double-click reaches the board as press, release, double-click, release; the
// double-click is the second press and toggles back.
void TestClickToHold::doubleClickIsTwoPresses()
{
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    roll(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint inWindow = window->cnvDice()->mapTo(window, QPoint(159, 42));

    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(probe.held(), Holds{});
    QVERIFY(!window->chkHold2()->isChecked());
}

void TestClickToHold::pressChangesNothingWhileHoldingIsNotAllowed_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::newRow("before the first roll") << Phase::BeforeFirstRoll;
    QTest::newRow("after the third roll") << Phase::AfterThirdRoll;
    QTest::newRow("computer's turn") << Phase::ComputersTurn;
    QTest::newRow("boxes on, not the human's turn") << Phase::BoxesOnButNotHumansTurn;
    QTest::newRow("game over") << Phase::GameOver;
}

void TestClickToHold::pressChangesNothingWhileHoldingIsNotAllowed()
{
    QFETCH(Phase, phase);
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    enter(window, phase);
    if (QTest::currentTestFailed())
        return;
    const Holds held = probe.held();
    const Holds ticked = ticks(window);
    PaintCounter paints(window->cnvDice());
    paints.Restart();

    for (const QPoint at : {QPoint(47, 42), QPoint(159, 42), QPoint(383, 42), QPoint(532, 79)}) {
        press(window, at);
        QVERIFY(window->cnvDice_MouseDown(window->cnvDice(), at.x(), at.y()));
    }
    QCOMPARE(probe.held(), held);
    QCOMPARE(ticks(window), ticked);
    Settle();
    QCOMPARE(paints.count, 0);
}

PENTORO_TEST_MAIN(TestClickToHold)
#include "tst_clicktohold.moc"
