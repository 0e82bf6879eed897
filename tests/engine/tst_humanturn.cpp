// The human's turn driven through the real controls: the roll button, the hold boxes and the
// rows of the human's score list.

#include "support/ScreenChecks.h"
#include "support/TestMain.h"

#include "GameDriver.h"

#include "engine/rules/Scoring.h"

using namespace GameDriver;
using Holds = std::array<bool, 5>;

Q_DECLARE_METATYPE(GameDriver::Dice)
Q_DECLARE_METATYPE(Holds)

namespace {

constexpr std::uint64_t kSeed = 20240611;

// Hold flags written die by die, "H" for held: "H-H--".
Holds holdsOf(const char *pattern)
{
    Holds held{};
    for (std::size_t i = 0; i < held.size(); ++i)
        held[i] = pattern[i] == 'H';
    return held;
}

} // namespace

class HumanTurnTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void threeRollsWalkTheTurnStates();
    void rollDrawsOnlyForDiceNotHeld_data();
    void rollDrawsOnlyForDiceNotHeld();
    void aFreeRowScoresAndPassesTheTurn_data();
    void aFreeRowScoresAndPassesTheTurn();
    void onlyALeftClickChoosesARow_data();
    void onlyALeftClickChoosesARow();
    void aSelectionFromCodeScoresExactlyOnce();
    void aUsedCategoryIsRefused_data();
    void aUsedCategoryIsRefused();
    void theKeyboardScoresLikeTheMouse_data();
    void theKeyboardScoresLikeTheMouse();
    void aTotalRowOnlyLosesItsSelection_data();
    void aTotalRowOnlyLosesItsSelection();
    void aScoreThatFillsBothSheetsEndsTheGameAtOnce();
    void newGameAfterGameOverStartsCleanWithoutRolling();

private:
    // Ticks exactly the boxes marked in `wanted`, with the mouse.
    void setHolds(const Holds &wanted);
    // Fills every category of both sheets except the two given, so the next pair of turns
    // ends the game.
    void leaveOneCategoryEach(int human, int computer);

    winMain *window = nullptr;
    Random draws{0};
};

void HumanTurnTest::init()
{
    window = winMainProbe::freshWindow();
    draws = seedDice(window, kSeed);
}

void HumanTurnTest::setHolds(const Holds &wanted)
{
    for (int die = 0; die < 5; ++die)
        if (holdBoxes(window)[die]->isChecked() != wanted[die])
            clickHold(window, die);
}

void HumanTurnTest::leaveOneCategoryEach(int human, int computer)
{
    winMainProbe p(window);
    for (int c : kCategories) {
        p.humanScores()[c] = c == human ? -1 : 1;
        p.computerScores()[c] = c == computer ? -1 : 1;
    }
    p.UpdateTotals(0);
    p.UpdateTotals(1);
}

void HumanTurnTest::threeRollsWalkTheTurnStates()
{
    winMainProbe p(window);
    verifyReadyToRoll(window);
    if (QTest::currentTestFailed())
        return;

    struct State {
        const char *rollsLeft;
        const char *caption;
        bool canRoll;
        const char *status;
    };
    const State afterPress[] = {
        {"2", "Roll Again", true, "Your turn. Click Roll Dice."},
        {"1", "Roll Again", true, "Your turn. Click Roll Dice."},
        {"0", "Score Roll", false, "Select an available category to score."},
    };
    for (const State &expected : afterPress) {
        pressRoll(window);
        QCOMPARE(window->lblRollsLeftValue()->text(), QLatin1String(expected.rollsLeft));
        QCOMPARE(p.rollsLeft(), QByteArray(expected.rollsLeft).toInt());
        QCOMPARE(window->btnRoll()->text(), QLatin1String(expected.caption));
        QCOMPARE(window->btnRoll()->isEnabled(), expected.canRoll);
        // Holding is possible exactly while another roll is to come; scoring exactly after the
        // last.
        for (QCheckBox *box : holdBoxes(window))
            QCOMPARE(box->isEnabled(), expected.canRoll);
        QCOMPARE(window->lstHumanScore()->isEnabled(), !expected.canRoll);
        QVERIFY(!window->lstComputerScore()->isEnabled());
        QCOMPARE(window->lblStatus()->text(), QLatin1String(expected.status));
        for (std::int64_t die : p.dice())
            QVERIFY(die >= 1 && die <= 6);
        QVERIFY(p.isHumanTurn());
        QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));
    }
}

// Each roll takes one draw per die not held, from die 0 to die 4; a held die keeps its value,
// and a die released again is rolled again.
void HumanTurnTest::rollDrawsOnlyForDiceNotHeld_data()
{
    QTest::addColumn<Holds>("forSecond");
    QTest::addColumn<Holds>("forThird");

    QTest::newRow("all held: no draw, yet a roll is used") << holdsOf("HHHHH") << holdsOf("HHHHH");
    QTest::newRow("held for the second, released for the third")
        << holdsOf("HHHHH") << holdsOf("HH-HH");
    QTest::newRow("nothing held") << holdsOf("-----") << holdsOf("-----");
    QTest::newRow("outer dice, then the middle one") << holdsOf("H---H") << holdsOf("--H--");
}

void HumanTurnTest::rollDrawsOnlyForDiceNotHeld()
{
    QFETCH(Holds, forSecond);
    QFETCH(Holds, forThird);

    winMainProbe p(window);
    pressRoll(window);
    Dice expected = predictRoll({}, {}, draws);
    QCOMPARE(p.dice(), expected);

    for (const Holds &holds : {forSecond, forThird}) {
        setHolds(holds);
        QCOMPARE(p.held(), holds);
        pressRoll(window);
        expected = predictRoll(expected, holds, draws);
        QCOMPARE(p.dice(), expected);
    }
    QCOMPARE(p.rollsLeft(), 0);
    // The last holds stay ticked, now disabled, until the turn passes.
    QCOMPARE(p.held(), forThird);
    for (int die = 0; die < 5; ++die) {
        QCOMPARE(holdBoxes(window)[die]->isChecked(), forThird[die]);
        QVERIFY(!holdBoxes(window)[die]->isEnabled());
    }
}

// Any free row scores at once what its category pays for the dice, 0 included; the turn then
// passes to the computer with everything of the human's turn put away.
void HumanTurnTest::aFreeRowScoresAndPassesTheTurn_data()
{
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("points");

    QTest::newRow("full house") << Dice{3, 3, 3, 5, 5} << 10 << "25";
    QTest::newRow("ones without a one scores 0") << Dice{2, 2, 3, 4, 6} << 0 << "0";
    QTest::newRow("chance") << Dice{6, 5, 4, 1, 6} << 14 << "22";
    QTest::newRow("pentoro") << Dice{4, 4, 4, 4, 4} << 13 << "50";
    QTest::newRow("large straight") << Dice{2, 3, 4, 5, 6} << 12 << "40";
}

void HumanTurnTest::aFreeRowScoresAndPassesTheTurn()
{
    QFETCH(Dice, dice);
    QFETCH(int, row);
    QFETCH(QString, points);

    winMainProbe p(window);
    pressRoll(window);
    setHolds(holdsOf("H-H--"));
    pressRoll(window);
    pressRoll(window);
    p.dice() = dice;

    clickRow(window->lstHumanScore(), row);

    QCOMPARE(p.humanScores()[row], points.toLongLong());
    QCOMPARE(window->lstHumanScore()->CellTextAt(row, 1), points);
    QCOMPARE(window->lstHumanScore()->CellTextAt(15, 1), points);
    QCOMPARE(window->lstHumanScore()->SelectedRowIndex(), -1);
    QCOMPARE(p.computerScores(), QList<std::int64_t>(16, -1));

    // The computer's turn has begun; its first step comes one second later.
    QVERIFY(!p.isHumanTurn());
    QCOMPARE(p.dice(), dice);
    QCOMPARE(p.held(), Holds{});
    for (QCheckBox *box : holdBoxes(window)) {
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    QCOMPARE(window->btnRoll()->text(), QStringLiteral("Roll Dice"));
    QVERIFY(!window->btnRoll()->isEnabled());
    QVERIFY(!window->lstHumanScore()->isEnabled());
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Computer's turn."));
    QCOMPARE(window->lblRollsLeftValue()->text(), QStringLiteral("3"));
    QCOMPARE(p.timerAction(), QStringLiteral("ComputerTurn"));
    QCOMPARE(window->tmrComputer()->Period(), 1000);
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Once));
}

// A choice commits at once and cannot be undone, so only the left button makes one; a right
// or middle click, even doubled, leaves the turn exactly as it was.
void HumanTurnTest::onlyALeftClickChoosesARow_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<bool>("scores");

    QTest::newRow("left click") << int(Qt::LeftButton) << false << true;
    QTest::newRow("right click") << int(Qt::RightButton) << false << false;
    QTest::newRow("middle click") << int(Qt::MiddleButton) << false << false;
    QTest::newRow("right double-click") << int(Qt::RightButton) << true << false;
    QTest::newRow("middle double-click") << int(Qt::MiddleButton) << true << false;
}

void HumanTurnTest::onlyALeftClickChoosesARow()
{
    QFETCH(int, button);
    QFETCH(bool, twice);
    QFETCH(bool, scores);

    winMainProbe p(window);
    rollThreeTimes(window);
    p.dice() = {3, 3, 3, 5, 5};
    OwnerDrawnList *list = window->lstHumanScore();

    clickRow(list, 10, Qt::MouseButton(button), twice);

    QCOMPARE(p.humanScores()[10], scores ? 25 : -1);
    QCOMPARE(list->CellTextAt(10, 1), scores ? QStringLiteral("25") : QString());
    QCOMPARE(list->SelectedRowIndex(), -1);
    QCOMPARE(p.isHumanTurn(), !scores);
    if (scores)
        return;
    QVERIFY(list->isEnabled());
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Select an available category to score."));
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));

    // Nothing was taken: the left click that follows chooses as usual.
    clickRow(list, 10);
    QCOMPARE(p.humanScores()[10], 25);
    QVERIFY(!p.isHumanTurn());
}

// Setting the selection from code raises the same handler; the score must be entered once, and
// the deselection it makes must not be taken for a second choice.
void HumanTurnTest::aSelectionFromCodeScoresExactlyOnce()
{
    winMainProbe p(window);
    rollThreeTimes(window);
    p.dice() = {1, 1, 1, 2, 2};
    QSignalSpy writes(window->lstHumanScore()->model(), &QAbstractItemModel::dataChanged);

    window->lstHumanScore()->SetSelectedRowIndex(0);

    QCOMPARE(p.humanScores()[0], 3);
    int scoreWrites = 0;
    for (const QList<QVariant> &write : writes)
        scoreWrites += write.at(0).toModelIndex() == window->lstHumanScore()->model()->index(0, 1);
    QCOMPARE(scoreWrites, 1);
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Computer's turn."));
    QCOMPARE(freeCount(p.humanScores()), 12);
}

// A category that holds points, 0 included, is refused; the player stays on the list and can
// still take a free row.
void HumanTurnTest::aUsedCategoryIsRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("firstPoints");

    QTest::newRow("scored with points") << 14 << "16";
    QTest::newRow("scored with 0") << 13 << "0";
}

void HumanTurnTest::aUsedCategoryIsRefused()
{
    QFETCH(int, row);
    QFETCH(QString, firstPoints);

    winMainProbe p(window);
    rollThreeTimes(window);
    p.dice() = {2, 2, 3, 4, 5};
    clickRow(window->lstHumanScore(), row);
    QCOMPARE(window->lstHumanScore()->CellTextAt(row, 1), firstPoints);
    QCOMPARE(finishComputerTurn(window), 7);
    verifyReadyToRoll(window);
    if (QTest::currentTestFailed())
        return;

    rollThreeTimes(window);
    const QList<std::int64_t> before = p.humanScores();
    const Dice dice = p.dice();
    clickRow(window->lstHumanScore(), row);

    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Category already used. Choose another."));
    QCOMPARE(window->lstHumanScore()->SelectedRowIndex(), -1);
    QVERIFY(window->lstHumanScore()->isEnabled());
    QCOMPARE(p.humanScores(), before);
    QCOMPARE(window->lstHumanScore()->CellTextAt(row, 1), firstPoints);
    QVERIFY(p.isHumanTurn());
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));

    clickRow(window->lstHumanScore(), 5);
    QCOMPARE(p.humanScores()[5], CalculateScore(5, dice));
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Computer's turn."));
}

// After a refused row the list keeps the keyboard focus; an arrow key onto a free row must
// score it once and hand over to the computer, exactly as a click does.
void HumanTurnTest::theKeyboardScoresLikeTheMouse_data()
{
    QTest::addColumn<int>("usedRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("scoredRow");

    QTest::newRow("Down") << 13 << int(Qt::Key_Down) << 14;
    QTest::newRow("Up") << 13 << int(Qt::Key_Up) << 12;
    QTest::newRow("Up from a total row") << 15 << int(Qt::Key_Up) << 14;
    QTest::newRow("Page Up from a total row") << 15 << int(Qt::Key_PageUp) << 0;
}

void HumanTurnTest::theKeyboardScoresLikeTheMouse()
{
    QFETCH(int, usedRow);
    QFETCH(int, key);
    QFETCH(int, scoredRow);

    winMainProbe p(window);
    if (usedRow != 15) {
        p.humanScores()[usedRow] = 0;
        window->lstHumanScore()->SetCellTextAt(usedRow, 1, QStringLiteral("0"));
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    rollThreeTimes(window);
    p.dice() = {3, 3, 3, 5, 5};
    clickRow(window->lstHumanScore(), usedRow);
    QVERIFY(window->lstHumanScore()->hasFocus());

    QTest::keyClick(window->lstHumanScore(), Qt::Key(key));

    QCOMPARE(p.humanScores()[scoredRow], CalculateScore(scoredRow, p.dice()));
    QCOMPARE(freeCount(p.humanScores()), usedRow == 15 ? 12 : 11);
    QCOMPARE(window->lstHumanScore()->SelectedRowIndex(), -1);
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Computer's turn."));
    QVERIFY(!p.isHumanTurn());
    QCOMPARE(p.timerAction(), QStringLiteral("ComputerTurn"));
}

// "Upper Score", "Bonus" and "TOTAL SCORE" carry no category: choosing one only takes the
// selection away, whatever the status line said.
void HumanTurnTest::aTotalRowOnlyLosesItsSelection_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("afterRefusal");

    QTest::newRow("Upper Score") << 6 << false;
    QTest::newRow("Bonus") << 7 << false;
    QTest::newRow("TOTAL SCORE") << 15 << false;
    QTest::newRow("TOTAL SCORE after a refusal") << 15 << true;
}

void HumanTurnTest::aTotalRowOnlyLosesItsSelection()
{
    QFETCH(int, row);
    QFETCH(bool, afterRefusal);

    winMainProbe p(window);
    if (afterRefusal) {
        p.humanScores()[14] = 20;
        window->lstHumanScore()->SetCellTextAt(14, 1, QStringLiteral("20"));
    }
    rollThreeTimes(window);
    if (afterRefusal)
        clickRow(window->lstHumanScore(), 14);
    const QString status = window->lblStatus()->text();
    const QList<std::int64_t> before = p.humanScores();

    clickRow(window->lstHumanScore(), row);

    QCOMPARE(window->lstHumanScore()->SelectedRowIndex(), -1);
    QCOMPARE(window->lblStatus()->text(), status);
    QVERIFY(window->lstHumanScore()->isEnabled());
    QCOMPARE(p.humanScores(), before);
    QCOMPARE(window->lstHumanScore()->CellTextAt(row, 1), QString());
    QVERIFY(p.isHumanTurn());
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));
}

// Play never gets here, since the human moves first, but the handler allows for it: a score
// that leaves no category free on either sheet ends the game instead of passing the turn.
void HumanTurnTest::aScoreThatFillsBothSheetsEndsTheGameAtOnce()
{
    winMainProbe p(window);
    leaveOneCategoryEach(5, -1);
    rollThreeTimes(window);
    p.dice() = {6, 6, 6, 1, 2};

    clickRow(window->lstHumanScore(), 5);

    QCOMPARE(p.humanScores()[5], 18);
    QVERIFY(p.gameOver());
    QVERIFY(p.isHumanTurn());
    QVERIFY(!window->lstHumanScore()->isEnabled());
    QCOMPARE(window->btnRoll()->text(), QStringLiteral("New Game"));
    QVERIFY(window->btnRoll()->isEnabled());
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Game Over! You win 30 to 13!"));
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));
}

// The last pair of turns ends the game; "New Game" then starts a clean one that rolls nothing
// and goes on with the same generator.
void HumanTurnTest::newGameAfterGameOverStartsCleanWithoutRolling()
{
    winMainProbe p(window);
    leaveOneCategoryEach(14, 13);
    rollThreeTimes(window);
    clickRow(window->lstHumanScore(), 14);
    QCOMPARE(finishComputerTurn(window), 7);
    QVERIFY(p.gameOver());
    QCOMPARE(window->btnRoll()->text(), QStringLiteral("New Game"));
    QVERIFY(window->btnRoll()->isEnabled());
    QVERIFY(TextColor(window->lblStatus()) != QColor(0, 0, 0));
    // The finished game on screen: the computer's last dice and both full sheets.
    verifyGameOnScreen(window);
    QVERIFY(p.dice() != Dice{});

    Random continued = *window->mRand;
    pressRoll(window);

    verifyCleanGame(window);
    // Blank dice and empty sheets on screen too.
    verifyGameOnScreen(window);
    if (QTest::currentTestFailed())
        return;
    pressRoll(window);
    QCOMPARE(p.dice(), predictRoll({}, {}, continued));
}

PENTORO_TEST_MAIN(HumanTurnTest)
#include "tst_humanturn.moc"
