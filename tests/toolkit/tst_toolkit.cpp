/*
 * Tests the toolkit layer beneath the game, one slot at a time: the Timer armed with Once, the
 * Random generator with and without a seed, OwnerDrawnList's tags, cells, column widths and
 * required selection, and SetAnchors. Each slot builds its own objects on the stack, so nothing
 * carries between slots. Slots that depend on real layout or on clicks show their widget and wait
 * until it is exposed before they measure or click.
 */
#include "toolkit/Anchors.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Random.h"
#include "toolkit/Timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// The small layer under the game: timer, generator, list and anchoring.
class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void timerFiresOncePerArming();
    void timerSwitchedOffNeverFires();
    void randomStaysInItsClosedRange();
    void randomSequenceFollowsItsSeed();
    void listKeepsTagsAndCells();
    void listSharesWidthBetweenStarAndFixedColumns();
    void requiredSelectionCannotBeClearedByClicking();
    void anchoredControlsFollowTheirEdges();
};

// Armed once, the timer waits its period, fires once and switches itself off. A loaded machine
// only makes it later, so the time it fired at can be held against the period.
void ToolkitTest::timerFiresOncePerArming()
{
    constexpr int period = 200;
    Timer timer;
    // The spy keeps every Action emission with its arguments, so the sender check and the count of
    // firings can both be made afterwards.
    QSignalSpy actions(&timer, &Timer::Action);
    QElapsedTimer clock;
    qint64 firedAfter = -1;
    // Each firing overwrites firedAfter with the elapsed milliseconds; the clock starts after
    // SetPeriod, just before arming.
    connect(&timer, &Timer::Action, &timer, [&] { firedAfter = clock.elapsed(); });
    timer.SetPeriod(period);
    clock.start();
    timer.SetRunMode(Timer::Once);
    QCOMPARE(timer.RunMode(), int(Timer::Once));

    // Returns on the first emission, allowing a full second beyond the period.
    QVERIFY(actions.wait(period + 1000));
    // Only a lower bound: with a period of 200 the firing must come at 100 ms or later; load can
    // only delay it.
    QVERIFY2(firedAfter >= period / 2, qPrintable(QString::number(firedAfter)));
    QCOMPARE(actions.first().first().value<Timer *>(), &timer);
    QCOMPARE(timer.RunMode(), int(Timer::Off));
    // One more period of waiting: a second firing would show up as a spy count of 2.
    QTest::qWait(period);
    QCOMPARE(actions.size(), 1);
}

void ToolkitTest::timerSwitchedOffNeverFires()
{
    Timer timer;
    QSignalSpy actions(&timer, &Timer::Action);
    timer.SetPeriod(10);
    timer.SetRunMode(Timer::Once);
    // Switching off within the 10 ms period must cancel the pending firing; the 50 ms wait covers
    // five periods.
    timer.SetRunMode(Timer::Off);
    QTest::qWait(50);
    QCOMPARE(actions.size(), 0);
}

void ToolkitTest::randomStaysInItsClosedRange()
{
    // A fixed seed of 7 makes the 600 draws the same on every run, so the check that all six faces
    // appear is repeatable.
    Random random(7);
    QSet<std::int64_t> seen;
    for (int i = 0; i < 600; ++i) {
        const std::int64_t value = random.InRange(1, 6);
        QVERIFY(value >= 1 && value <= 6);
        seen.insert(value);
    }
    QCOMPARE(seen.size(), 6);
    // A range whose bounds are equal can only yield that bound.
    QCOMPARE(random.InRange(4, 4), 4);
}

// A given seed repeats its sequence; two generators seeded from the system do not share one,
// so no two games deal the same dice. 64 dice alike by chance: one in 6^64.
void ToolkitTest::randomSequenceFollowsItsSeed()
{
    const auto draw = [](Random &random) {
        QList<std::int64_t> dice;
        for (int i = 0; i < 64; ++i)
            dice.append(random.InRange(1, 6));
        return dice;
    };
    Random first(42);
    Random second(42);
    QCOMPARE(draw(first), draw(second));

    Random fromSystem;
    Random alsoFromSystem;
    // Two unseeded generators must differ somewhere in 64 draws.
    QVERIFY(draw(fromSystem) != draw(alsoFromSystem));
}

void ToolkitTest::listKeepsTagsAndCells()
{
    OwnerDrawnList list(2);
    list.AddRow({"Ones", ""});
    list.AddRow({"Upper Score", ""});
    // Only row 0 gets a tag; row 1 must report an invalid QVariant, not a default value.
    list.SetRowTagAt(0, 0);
    QCOMPARE(list.RowTagAt(0), QVariant(0));
    QVERIFY(!list.RowTagAt(1).isValid());
    list.SetCellTextAt(1, 1, QStringLiteral("63"));
    QCOMPARE(list.CellTextAt(1, 1), QStringLiteral("63"));
    list.RemoveAllRows();
    QCOMPARE(list.RowCount(), 0);
}

void ToolkitTest::listSharesWidthBetweenStarAndFixedColumns()
{
    OwnerDrawnList list(2);
    list.resize(250, 298);
    // Column 1 is fixed at 50 and the star column takes whatever remains of the viewport, so their
    // sum equals the viewport's width.
    list.SetColumnWidths(QStringLiteral("*,50"));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.columnWidth(1), 50);
    QCOMPARE(list.columnWidth(0) + 50, list.viewport()->width());
}

void ToolkitTest::requiredSelectionCannotBeClearedByClicking()
{
    OwnerDrawnList list(2);
    list.resize(250, 298);
    for (int row = 0; row < 3; ++row)
        list.AddRow({QString::number(row), ""});
    list.SetSelectionRequired(true);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy changes(&list, &OwnerDrawnList::SelectionChanged);

    // Clicks aim at the centre of row 1's drawn rectangle, wherever the style places it.
    const QPoint row1 = list.visualItemRect(list.topLevelItem(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row1);
    QCOMPARE(list.SelectedRowIndex(), 1);
    // A Ctrl-click on the selected row and a plain click in the empty space at y 250, below the
    // three rows, would each clear the selection in a plain list; with selection required, row 1
    // stays selected.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, row1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, 250)); // below the rows
    QCOMPARE(list.SelectedRowIndex(), 1);

    // Code still can, and the list reports it.
    changes.clear();
    // Setting -1 from code still clears the selection and emits SelectionChanged exactly once.
    list.SetSelectedRowIndex(-1);
    QCOMPARE(list.SelectedRowIndex(), -1);
    QCOMPARE(changes.size(), 1);
}

void ToolkitTest::anchoredControlsFollowTheirEdges()
{
    QWidget parent;
    parent.resize(600, 576);
    QWidget text(&parent);
    text.setGeometry(0, 0, 600, 537);
    // Anchored on all four edges, the control stretches with the parent: 600 to 700 wide, and 537
    // less 176 gives 361 tall, as the parent shrinks from 576 to 400.
    SetAnchors(&text, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    QWidget button(&parent);
    button.setGeometry(505, 543, 84, 24);
    // Anchored right and bottom, the button keeps its size and moves by the parent's change: 505
    // plus 100 is 605, and 543 less 176 is 367.
    SetAnchors(&button, Qt::RightEdge | Qt::BottomEdge);
    QWidget fixed(&parent);
    fixed.setGeometry(20, 10, 50, 20);
    SetAnchors(&fixed, Qt::LeftEdge | Qt::TopEdge);

    parent.resize(700, 400);
    // Delivers the events posted by the resize before the window is shown and the geometries are
    // read.
    QCoreApplication::sendPostedEvents();
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QCOMPARE(text.geometry(), QRect(0, 0, 700, 361));
    QCOMPARE(button.geometry(), QRect(605, 367, 84, 24));
    QCOMPARE(fixed.geometry(), QRect(20, 10, 50, 20));
    QCOMPARE(AnchorsOf(&button), Qt::RightEdge | Qt::BottomEdge);
}

// Plain QTest main, with only the application object and not the program's start-up.
QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
