// Both score lists draw their headings bold on light grey and the two total rows bold on
// light yellow and light green; every other row keeps the list's standard look.

#include "BoardTestKit.h"
#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "toolkit/Graphics.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Timer.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace BoardTestKit;

namespace {

const QColor kHeadingGrey(210, 210, 210);
const QColor kUpperTotalYellow(255, 255, 128);
const QColor kGrandTotalGreen(128, 255, 128);
const QColor kGrid(220, 220, 220);
const QColor kUntouched(255, 0, 255);

enum class Sheet { Human, Computer };

OwnerDrawnList *listOf(winMain *window, Sheet sheet)
{
    return sheet == Sheet::Human ? window->lstHumanScore() : window->lstComputerScore();
}

void roll(winMain *window, int times)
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

// Two points of each cell clear of any text: inside the left padding and near the right end,
// both at the row's middle; the last pixel column and row are the grid.
QList<QPoint> cellPoints(OwnerDrawnList *list, int row, int column)
{
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    const int left = list->header()->sectionViewportPosition(column);
    const int right = left + list->header()->sectionSize(column) - 1;
    return {{left + 1, rect.center().y()}, {right - 3, rect.center().y()}};
}

// Beside the text of a heading cell: its left padding, and its top right above the text.
QList<QPoint> headingPoints(OwnerDrawnList *list, int column)
{
    const QHeaderView *header = list->header();
    const int left = header->sectionViewportPosition(column);
    const int right = left + header->sectionSize(column) - 1;
    return {{left + 1, header->height() / 2}, {right - 3, 2}};
}

// How many points of one colour run down from (x, y).
int runDown(const QImage &image, int x, int y, const QColor &color)
{
    const int height = int(image.height() / image.devicePixelRatio());
    int length = 0;
    while (y + length < height && At(image, x, y + length) == color)
        ++length;
    return length;
}

// The first point at or below (x, y) that has the colour; the image's height if none.
int firstDown(const QImage &image, int x, int y, const QColor &color)
{
    const int height = int(image.height() / image.devicePixelRatio());
    while (y < height && At(image, x, y) != color)
        ++y;
    return y;
}

// The three handlers of either list, called as the list calls them.
struct Handlers {
    winMain *window;
    Sheet sheet;

    bool header(Graphics &g, qint64 column) const
    {
        OwnerDrawnList *list = listOf(window, sheet);
        return sheet == Sheet::Human ? window->lstHumanScore_PaintHeaderContent(list, g, column)
                                     : window->lstComputerScore_PaintHeaderContent(list, g, column);
    }
    bool background(Graphics &g, qint64 row, qint64 column) const
    {
        OwnerDrawnList *list = listOf(window, sheet);
        return sheet == Sheet::Human
                   ? window->lstHumanScore_PaintCellBackground(list, g, row, column)
                   : window->lstComputerScore_PaintCellBackground(list, g, row, column);
    }
    bool text(Graphics &g, qint64 row, qint64 column) const
    {
        OwnerDrawnList *list = listOf(window, sheet);
        return sheet == Sheet::Human
                   ? window->lstHumanScore_PaintCellText(list, g, row, column, 4, 0)
                   : window->lstComputerScore_PaintCellText(list, g, row, column, 4, 0);
    }
};

// Runs one handler on a fresh context over a cell-sized image that starts magenta.
template <typename Call> QImage onFreshCell(Call call, bool *result, bool *bold)
{
    QImage cell(50, 17, QImage::Format_RGB32);
    cell.fill(kUntouched);
    QPainter painter(&cell);
    Graphics g(painter, cell.width(), cell.height());
    *result = call(g);
    *bold = g.Bold();
    painter.end();
    return cell;
}

bool isFilledWith(const QImage &cell, const QColor &color)
{
    for (const QPoint p :
         {QPoint(0, 0), QPoint(49, 0), QPoint(0, 16), QPoint(49, 16), QPoint(25, 8)})
        if (cell.pixelColor(p) != color)
            return false;
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Sheet)

namespace {

// One row for each list.
void bothSheets()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::newRow("human") << Sheet::Human;
    QTest::newRow("computer") << Sheet::Computer;
}

} // namespace

class TestScoreListPaint : public QObject {
    Q_OBJECT

private slots:
    void headingAndRowsShareTheListOnScreen_data();
    void headingAndRowsShareTheListOnScreen();
    void listShowsGreyHeadingsAndFilledTotalRows_data();
    void listShowsGreyHeadingsAndFilledTotalRows();
    void bothListsLookAlikeEnabledOrNot();
    void handlersFillAndEmboldenOnlyTheTotalRows_data();
    void handlersFillAndEmboldenOnlyTheTotalRows();
    void everyCellAndHeadingStartsNotBold_data();
    void everyCellAndHeadingStartsNotBold();
    void cellTextStartsAfterTheLeftPadding();
};

void TestScoreListPaint::headingAndRowsShareTheListOnScreen_data()
{
    bothSheets();
}

// Measured on screen, down the left padding of the first column: the grey heading strip with
// its grid line, then sixteen rows of one height down to the list's bottom edge. The heading
// takes a row's share and what the division leaves, never less than a row: its bold text fits
// it, in the design size wherever that fits.
void TestScoreListPaint::headingAndRowsShareTheListOnScreen()
{
    QFETCH(Sheet, sheet);
    winMain *window = winMainProbe::freshWindow();
    OwnerDrawnList *list = listOf(window, sheet);
    const QImage shown = OnScreen(list);
    const int x = list->header()->geometry().left() + 1;

    const int top = firstDown(shown, x, 0, kHeadingGrey);
    const int strip = runDown(shown, x, top, kHeadingGrey) + 1;
    QCOMPARE(At(shown, x, top + strip - 1), kGrid);
    const int upperTop = firstDown(shown, x, top + strip, kUpperTotalYellow);
    const int row = runDown(shown, x, upperTop, kUpperTotalYellow) + 1;
    QCOMPARE(At(shown, x, upperTop + row - 1), kGrid);
    const int grandTop = firstDown(shown, x, upperTop + row, kGrandTotalGreen);
    QCOMPARE(runDown(shown, x, grandTop, kGrandTotalGreen) + 1, row);

    // The rows end where the list's frame begins, as thick below as above.
    QCOMPARE(upperTop, top + strip + 6 * row);
    QCOMPARE(grandTop, top + strip + 15 * row);
    QCOMPARE(grandTop + row, list->height() - top);

    QVERIFY2(strip >= row && strip < 2 * row,
             qPrintable(QStringLiteral("heading %1, rows %2").arg(strip).arg(row)));
    QFont heading = list->HeadingFont();
    heading.setBold(true);
    QVERIFY(QFontMetrics(heading).height() <= strip);
    QFont design = list->header()->font();
    design.setBold(true);
    if (QFontMetrics(design).height() <= strip)
        QCOMPARE(QFontInfo(heading).pixelSize(), QFontInfo(design).pixelSize());
}

void TestScoreListPaint::listShowsGreyHeadingsAndFilledTotalRows_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("rolls");
    QTest::addColumn<bool>("humanScores");
    QTest::newRow("human, new game") << Sheet::Human << 0 << false;
    QTest::newRow("computer, new game") << Sheet::Computer << 0 << false;
    QTest::newRow("human, enabled to choose") << Sheet::Human << 3 << false;
    QTest::newRow("human, totals written") << Sheet::Human << 3 << true;
}

void TestScoreListPaint::listShowsGreyHeadingsAndFilledTotalRows()
{
    QFETCH(Sheet, sheet);
    QFETCH(int, rolls);
    QFETCH(bool, humanScores);
    winMain *window = winMainProbe::freshWindow();
    roll(window, rolls);
    if (humanScores) {
        chooseRow(window, 0);
        window->tmrComputer()->SetRunMode(Timer::Off);
        QVERIFY(!window->lstHumanScore()->CellTextAt(15, 1).isEmpty());
    }
    OwnerDrawnList *list = listOf(window, sheet);
    QCOMPARE(list->isEnabled(), rolls == 3 && !humanScores);

    const QImage heading = Shot(list->header());
    for (int column = 0; column < 2; ++column)
        for (const QPoint &p : headingPoints(list, column))
            QCOMPARE(At(heading, p.x(), p.y()), kHeadingGrey);

    const QImage rows = Shot(list->viewport());
    for (int column = 0; column < 2; ++column) {
        for (const QPoint &p : cellPoints(list, 6, column))
            QCOMPARE(At(rows, p.x(), p.y()), kUpperTotalYellow);
        for (const QPoint &p : cellPoints(list, 15, column))
            QCOMPARE(At(rows, p.x(), p.y()), kGrandTotalGreen);
        // The bonus row right below the upper total looks like a category row.
        const QList<QPoint> bonus = cellPoints(list, 7, column);
        const QList<QPoint> category = cellPoints(list, 8, column);
        for (int i = 0; i < bonus.size(); ++i) {
            const QColor c = At(rows, bonus[i].x(), bonus[i].y());
            QCOMPARE(c, At(rows, category[i].x(), category[i].y()));
            QVERIFY(c != kUpperTotalYellow && c != kGrandTotalGreen && c != kHeadingGrey);
        }
    }
}

// Same sheet, same pixels: the computer's list against the human's, enabled against disabled.
void TestScoreListPaint::bothListsLookAlikeEnabledOrNot()
{
    winMain *window = winMainProbe::freshWindow();
    OwnerDrawnList *human = window->lstHumanScore();
    OwnerDrawnList *computer = window->lstComputerScore();
    QVERIFY(!human->isEnabled());
    const QImage humanDisabled = Shot(human);
    QCOMPARE(Shot(computer), humanDisabled);

    roll(window, 3);
    QVERIFY(human->isEnabled());
    QCOMPARE(Shot(human), humanDisabled);
}

void TestScoreListPaint::handlersFillAndEmboldenOnlyTheTotalRows_data()
{
    bothSheets();
}

// Called directly on fresh contexts, row by row: the heading fills grey and asks for bold
// text, rows 6 and 15 fill and ask for bold, every other row is left alone.
void TestScoreListPaint::handlersFillAndEmboldenOnlyTheTotalRows()
{
    QFETCH(Sheet, sheet);
    const Handlers handlers{winMainProbe::freshWindow(), sheet};
    bool result = true;
    bool bold = false;

    for (qint64 column : {0, 1, 2}) {
        const QImage cell =
            onFreshCell([&](Graphics &g) { return handlers.header(g, column); }, &result, &bold);
        QVERIFY(!result);
        QVERIFY(bold);
        QVERIFY(isFilledWith(cell, kHeadingGrey));
    }

    for (qint64 row = -1; row <= 16; ++row) {
        for (qint64 column : {0, 1}) {
            const bool total = row == 6 || row == 15;
            const QColor fill = row == 6 ? kUpperTotalYellow : kGrandTotalGreen;
            const QByteArray where =
                QStringLiteral("row %1, column %2").arg(row).arg(column).toUtf8();

            const QImage background = onFreshCell(
                [&](Graphics &g) { return handlers.background(g, row, column); }, &result, &bold);
            QVERIFY2(result == total, where);
            QVERIFY2(isFilledWith(background, total ? fill : kUntouched), where);
            QVERIFY2(!bold, where);

            const QImage text = onFreshCell(
                [&](Graphics &g) { return handlers.text(g, row, column); }, &result, &bold);
            QVERIFY2(!result, where);
            QVERIFY2(bold == total, where);
            QVERIFY2(isFilledWith(text, kUntouched), where);
        }
    }
}

void TestScoreListPaint::everyCellAndHeadingStartsNotBold_data()
{
    bothSheets();
}

// Through the list's own painting: the bold that a total row or a heading switches on must
// not reach the next cell, and every cell's text reaches the handlers.
void TestScoreListPaint::everyCellAndHeadingStartsNotBold()
{
    QFETCH(Sheet, sheet);
    winMain *window = winMainProbe::freshWindow();
    OwnerDrawnList *list = listOf(window, sheet);

    // Per painted cell: whether it started bold and whether the handler left it bold.
    QMap<QPair<int, int>, QPair<bool, bool>> cells;
    QMap<int, bool> headings;
    const auto paintText = list->PaintCellText;
    list->PaintCellText = [&](Graphics &g, int row, int column, int x, int y) {
        const bool startedBold = g.Bold();
        const bool drawn = paintText(g, row, column, x, y);
        cells.insert({row, column}, {startedBold, g.Bold()});
        return drawn;
    };
    const auto paintHeading = list->PaintHeaderContent;
    list->PaintHeaderContent = [&](Graphics &g, int column) {
        headings.insert(column, g.Bold());
        return paintHeading(g, column);
    };
    Shot(list->viewport());
    Shot(list->header());
    list->PaintCellText = paintText;
    list->PaintHeaderContent = paintHeading;

    QCOMPARE(headings, (QMap<int, bool>{{0, false}, {1, false}}));
    QCOMPARE(cells.size(), 32);
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const int row = it.key().first;
        const QByteArray where =
            QStringLiteral("row %1, column %2").arg(row).arg(it.key().second).toUtf8();
        QVERIFY2(!it.value().first, where);
        QVERIFY2(it.value().second == (row == 6 || row == 15), where);
    }
}

// Labels and scores stand left-aligned, a few points in from the cell's left edge, on a
// standard row and on a filled total row alike.
void TestScoreListPaint::cellTextStartsAfterTheLeftPadding()
{
    winMain *window = winMainProbe::freshWindow();
    OwnerDrawnList *list = window->lstHumanScore();
    list->SetCellTextAt(10, 1, QStringLiteral("25"));
    list->SetCellTextAt(15, 1, QStringLiteral("25"));
    const QImage rows = Shot(list->viewport());

    for (int row : {0, 6, 10, 15}) {
        for (int column : {0, 1}) {
            if (list->CellTextAt(row, column).isEmpty())
                continue;
            const QRect line = list->visualItemRect(list->topLevelItem(row));
            const int cellLeft = list->header()->sectionViewportPosition(column);
            const int cellRight = cellLeft + list->columnWidth(column) - 2;
            const QColor ground = At(rows, cellLeft + 1, line.top() + 1);
            int inkLeft = -1;
            for (int x = cellLeft; x <= cellRight && inkLeft < 0; ++x)
                for (int y = line.top(); y < line.bottom() && inkLeft < 0; ++y)
                    if (qAbs(At(rows, x, y).lightness() - ground.lightness()) > 100)
                        inkLeft = x;
            const QByteArray where =
                QStringLiteral("row %1, column %2").arg(row).arg(column).toUtf8();
            QVERIFY2(inkLeft - cellLeft >= 3 && inkLeft - cellLeft <= 7, where);
        }
    }
}

PENTORO_TEST_MAIN(TestScoreListPaint)
#include "tst_scorelistpaint.moc"
