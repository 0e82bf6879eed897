// The dice board paints five framed faces from the dice values and hold flags alone: white
// background, black or green outline, white face, black pips in fixed places.

#include "BoardTestKit.h"
#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "toolkit/Canvas.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace BoardTestKit;

namespace {

// Tests compare pixels to these colours for exact equality, so any change of shade in the board's
// painting fails them; kHeldGreen is the outline of a held die.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kHeldGreen(0, 192, 0);

// One pixel on each edge of die's 74-point square, at the middle of the edge.
QList<QPoint> outlinePoints(int die)
{
    const int l = DieLeft(die);
    // Columns l to l+73 and rows 5 to 78 make the 74-point square, so each point lies on one edge
    // near its middle.
    return {{l, 42}, {l + 37, 5}, {l + 73, 42}, {l + 37, 78}};
}

// The pixels right inside the outline (the face's rim) and right outside it.
QList<QPoint> rimAndSurroundPoints(int die)
{
    const int l = DieLeft(die);
    // Each inner point is one step in from an outline point and each outer point one step out; all
    // eight must be white, so the outline is exactly one point thick.
    return {{l + 1, 42}, {l + 72, 42}, {l + 37, 6}, {l + 37, 77},
            {l - 1, 42}, {l + 74, 42}, {l + 37, 4}, {l + 37, 79}};
}

QImage faceOf(const QImage &board, int die)
{
    // The 72-point square inside the outline runs from l+1 to l+72 and from row 6 to row 77, so
    // these copies hold face and pips without the outline colour.
    return board.copy(DieLeft(die) + 1, 6, 72, 72);
}

// A 12-point pip around the place, as far as rounding allows: dark four points out along
// both axes, white seven points out. Empty when it is there, else what is wrong.
QString pipProblem(const QImage &board, QPoint place)
{
    // The centre and the points 4 away must be dark, so the pip reaches at least that far; the
    // first failing point is named in the message.
    for (const QPoint d : {QPoint(0, 0), QPoint(-4, 0), QPoint(4, 0), QPoint(0, -4), QPoint(0, 4)})
        if (!IsDark(At(board, place.x() + d.x(), place.y() + d.y())))
            return QStringLiteral("no pip at (%1, %2)")
                .arg(place.x() + d.x())
                .arg(place.y() + d.y());
    // The points 7 away must be whitish; a 12-point pip has radius 6, so 7 lies just outside it.
    for (const QPoint d : {QPoint(-7, 0), QPoint(7, 0), QPoint(0, -7), QPoint(0, 7)})
        if (!IsWhitish(At(board, place.x() + d.x(), place.y() + d.y())))
            return QStringLiteral("pip reaches (%1, %2)")
                .arg(place.x() + d.x())
                .arg(place.y() + d.y());
    // An empty result means both checks passed; callers test it with isEmpty.
    return {};
}

} // namespace

// Each test slot asks winMainProbe::freshWindow for its window, and each _data slot feeds rows to
// the test of the same name, which QTest runs once per row.
class TestDiceBoard : public QObject {
    Q_OBJECT

private slots:
    void newGameShowsFiveBlankFramedFaces();
    void backgroundIsWhiteAroundTheDiceAtAnySize();
    void heldDieIsOutlinedGreenUntilReleased_data();
    void heldDieIsOutlinedGreenUntilReleased();
    void pipsFollowTheValueOnEveryDie_data();
    void pipsFollowTheValueOnEveryDie();
    void onePipIsTheCircleInItsSquare_data();
    void onePipIsTheCircleInItsSquare();
    void drawDiceOnlyAsksForALaterRepaint();
};

void TestDiceBoard::newGameShowsFiveBlankFramedFaces()
{
    winMain *window = winMainProbe::freshWindow();
    const QImage board = Shot(window->cnvDice());
    // Dividing by the device pixel ratio compares the size in points, 540 by 84 here, whatever the
    // screen density.
    QCOMPARE(board.size() / board.devicePixelRatio(), QSize(540, 84));

    for (int die = 0; die < 5; ++die) {
        for (const QPoint &p : outlinePoints(die))
            QCOMPARE(At(board, p.x(), p.y()), kBlack);
        for (const QPoint &p : rimAndSurroundPoints(die))
            QCOMPARE(At(board, p.x(), p.y()), kWhite);
        // All nine pip places are white, because no die has a value yet.
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row) {
                const QPoint p = PipPlace(die, column, row);
                QCOMPARE(At(board, p.x(), p.y()), kWhite);
            }
    }
}

// The dice keep their places on a larger board; everything else turns white.
void TestDiceBoard::backgroundIsWhiteAroundTheDiceAtAnySize()
{
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    // The probe writes dice and hold flags straight into the game with no roll, so the painting
    // depends on these values alone.
    probe.dice() = {6, 6, 6, 6, 6};
    probe.held() = {true, false, true, false, true};

    // 540 by 84 is the design size; at 700 by 130 the extra width and height must be white while
    // the dice stay in place.
    for (const QSize size : {QSize(540, 84), QSize(700, 130)}) {
        window->cnvDice()->resize(size);
        const QImage board = Shot(window->cnvDice());
        // These points lie between and around the dice; the last three follow the size, out to its
        // right and bottom edges.
        const QList<QPoint> background = {{0, 0},
                                          {9, 42},
                                          {85, 42},
                                          {103, 20},
                                          {121, 70},
                                          {309, 42},
                                          {533, 5},
                                          {539, 83},
                                          {47, 2},
                                          {47, 81},
                                          {495, 0},
                                          {size.width() - 1, 42},
                                          {size.width() - 1, size.height() - 1},
                                          {270, size.height() - 1}};
        for (const QPoint &p : background)
            QVERIFY2(At(board, p.x(), p.y()) == kWhite,
                     qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        // die % 2 is nonzero only for dice 1 and 3, the ones not held, so those stay black while
        // dice 0, 2 and 4 are green.
        for (int die = 0; die < 5; ++die)
            QCOMPARE(At(board, DieLeft(die), 42), die % 2 ? kBlack : kHeldGreen);
    }
}

// Ticking die N's box after a real roll turns only that outline green; face and pips stay.
void TestDiceBoard::heldDieIsOutlinedGreenUntilReleased_data()
{
    QTest::addColumn<int>("die");
    for (int die = 0; die < 5; ++die)
        QTest::addRow("die %d", die) << die;
}

void TestDiceBoard::heldDieIsOutlinedGreenUntilReleased()
{
    QFETCH(int, die);
    winMain *window = winMainProbe::freshWindow();
    // A real roll comes first, so the faces have pips and the hold boxes can be ticked.
    QTest::mouseClick(window->btnRoll(), Qt::LeftButton);
    QCheckBox *boxes[] = {window->chkHold1(), window->chkHold2(), window->chkHold3(),
                          window->chkHold4(), window->chkHold5()};
    // This shot of the unheld board is the reference for both the held and the released state.
    const QImage before = Shot(window->cnvDice());

    QTest::mouseClick(boxes[die], Qt::LeftButton);
    QVERIFY(boxes[die]->isChecked());
    const QImage held = Shot(window->cnvDice());
    for (int other = 0; other < 5; ++other)
        for (const QPoint &p : outlinePoints(other))
            QCOMPARE(At(held, p.x(), p.y()), other == die ? kHeldGreen : kBlack);
    // Holding a die must not change its face, so the inner square must match pixel for pixel.
    QCOMPARE(faceOf(held, die), faceOf(before, die));
    for (const QPoint &p : rimAndSurroundPoints(die))
        QCOMPARE(At(held, p.x(), p.y()), kWhite);

    QTest::mouseClick(boxes[die], Qt::LeftButton);
    QVERIFY(!boxes[die]->isChecked());
    // Unticking must bring back exactly the board from before, outline included.
    QCOMPARE(Shot(window->cnvDice()), before);
}

// Masks read top row first, left column first: 'o' a pip, '.' blank face.
void TestDiceBoard::pipsFollowTheValueOnEveryDie_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("mask");
    // The mask "... .o. ..." splits into three rows, so only the centre place has a pip.
    QTest::newRow("1") << qint64(1) << "... .o. ...";
    QTest::newRow("2") << qint64(2) << "o.. ... ..o";
    QTest::newRow("3") << qint64(3) << "o.. .o. ..o";
    QTest::newRow("4") << qint64(4) << "o.o ... o.o";
    QTest::newRow("5") << qint64(5) << "o.o .o. o.o";
    QTest::newRow("6") << qint64(6) << "o.o o.o o.o";
    // Zero, 7 and -1 lie outside 1 to 6 and must leave every face blank.
    QTest::newRow("0, not rolled") << qint64(0) << "... ... ...";
    QTest::newRow("7") << qint64(7) << "... ... ...";
    QTest::newRow("-1") << qint64(-1) << "... ... ...";
}

void TestDiceBoard::pipsFollowTheValueOnEveryDie()
{
    QFETCH(qint64, value);
    QFETCH(QString, mask);
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    // All five dice get the same value, so one mask checks them all.
    probe.dice().fill(value);
    const QImage board = Shot(window->cnvDice());

    // rows[row][column] reads the mask with row first, while PipPlace takes column first.
    const QStringList rows = mask.split(u' ');
    for (int die = 0; die < 5; ++die) {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const QPoint p = PipPlace(die, column, row);
                // A pip place needs the whole pip through pipProblem; a blank place checks only
                // that its centre is pure white.
                const QString problem =
                    rows[row][column] == u'o'
                        ? pipProblem(board, p)
                        : (At(board, p.x(), p.y()) == kWhite
                               ? QString()
                               : QStringLiteral("pip at (%1, %2)").arg(p.x()).arg(p.y()));
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
        // Nothing is held, so every outline stays black whatever the value.
        for (const QPoint &p : outlinePoints(die))
            QCOMPARE(At(board, p.x(), p.y()), kBlack);
    }
}

// A one is the 12-point circle inscribed in its square: dark across its middle, white at the
// square's corners and just outside.
void TestDiceBoard::onePipIsTheCircleInItsSquare_data()
{
    QTest::addColumn<int>("die");
    QTest::addColumn<int>("squareLeft");
    // squareLeft is the left edge of the centre pip's square; with top 36 the square for die 0
    // spans x 41 to 52 and y 36 to 47, centred at (47, 42).
    QTest::newRow("die 0") << 0 << 41;
    QTest::newRow("die 4") << 4 << 489;
}

void TestDiceBoard::onePipIsTheCircleInItsSquare()
{
    QFETCH(int, die);
    QFETCH(int, squareLeft);
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    // Only this die gets a value; the other dice keep what freshWindow gave them.
    probe.dice()[die] = 1;
    const QImage board = Shot(window->cnvDice());

    const int l = squareLeft;
    const int t = 36;
    // The centre and the points 5 away along each axis lie inside the radius of 6, so all must be
    // dark.
    for (const QPoint &p : {QPoint(l + 6, t + 6), QPoint(l + 1, t + 6), QPoint(l + 11, t + 6),
                            QPoint(l + 6, t + 1), QPoint(l + 6, t + 11)})
        QVERIFY2(IsDark(At(board, p.x(), p.y())),
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    // The square's corners lie outside its inscribed circle, and each point one beyond a side lies
    // outside the square, so all must stay near white.
    for (const QPoint &p :
         {QPoint(l, t), QPoint(l + 11, t), QPoint(l, t + 11), QPoint(l + 11, t + 11),
          QPoint(l - 1, t + 6), QPoint(l + 12, t + 6), QPoint(l + 6, t - 1), QPoint(l + 6, t + 12)})
        QVERIFY2(IsWhitish(At(board, p.x(), p.y())),
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
}

// Nothing is drawn inside DrawDice; the event loop paints once for any number of requests.
void TestDiceBoard::drawDiceOnlyAsksForALaterRepaint()
{
    winMain *window = winMainProbe::freshWindow();
    winMainProbe probe(window);
    PaintCounter paints(window->cnvDice());
    // Restart drops any paints counted so far, so only paints caused by the calls below are
    // counted.
    paints.Restart();

    probe.DrawDice();
    probe.held()[1] = true;
    probe.DrawDice();
    // No paint has happened yet, which shows that DrawDice only asks for a repaint and draws
    // nothing itself.
    QCOMPARE(paints.count, 0);
    Settle();
    // Once Settle has let pending events run, the two requests have turned into a single paint.
    QCOMPARE(paints.count, 1);
}

PENTORO_TEST_MAIN(TestDiceBoard)
#include "tst_diceboard.moc"
