// The derived rows of both score sheets and the end of the game, as the window shows them.

#include "support/TestMain.h"

#include "GameDriver.h"

using namespace GameDriver;

namespace {

// Writes six upper entries and seven lower ones into a score array; -1 leaves a category free.
void fillSheet(QList<std::int64_t> &scores, const QList<int> &upper, const QList<int> &lower)
{
    // Upper entries go into indices 0 to 5 in order, so upper[0] is Ones and upper[5] is Sixes.
    for (int i = 0; i < 6; ++i)
        scores[i] = upper[i];
    // Lower entries start at index 8, which skips 6 (upper total) and 7 (bonus). So lower[0] lands
    // on Three of a Kind at 8 and lower[6] on Chance at 14; index 15 is never written.
    for (int i = 0; i < 7; ++i)
        scores[8 + i] = lower[i];
}

// Six -1 entries, for a sheet whose upper half is entirely free.
const QList<int> kNoneUpper(6, -1);
const QList<int> kNoneLower(7, -1);

} // namespace

// Drives UpdateTotals and CheckGameOver through the probe on a fresh window, then reads back both
// the score arrays and the cells the lists show.
class TotalsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each test function and each data row gets a new window, so sheets written by one row never
    // reach the next.
    void init() { window = winMainProbe::freshWindow(); }

    void totalsFillTheChosenSheetOnly_data();
    void totalsFillTheChosenSheetOnly();
    void fullSheetsEndTheGameWithTheResult_data();
    void fullSheetsEndTheGameWithTheResult();
    void aFreeCategoryKeepsTheGameGoing_data();
    void aFreeCategoryKeepsTheGameGoing();

private:
    winMain *window = nullptr;
};

// UpdateTotals writes the upper total, the bonus (also kept in entry 7) and the grand total into
// one player's list, derived afresh from the array; the other sheet stays as it was.
void TotalsWindowTest::totalsFillTheChosenSheetOnly_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QList<int>>("upper");
    QTest::addColumn<QList<int>>("lower");
    // Written into entry 7 before UpdateTotals runs, to show that the old bonus is ignored.
    QTest::addColumn<int>("storedBonus");
    QTest::addColumn<QString>("upperText");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<QString>("grandText");

    const QList<int> zerosLower(7, 0);
    // 2+6+9+12+15+18 = 62 is one short of the 63 the next row needs, so the bonus is 0 and the
    // grand total is 62.
    QTest::newRow("upper 62 earns no bonus")
        << 0 << QList<int>{2, 6, 9, 12, 15, 18} << kNoneLower << -1 << "62" << 0 << "62";
    // 3+6+9+12+15+18 = 63 earns 35, so the grand total is 63 + 35 + seven zeros = 98.
    QTest::newRow("upper 63 earns the bonus, lower zeros")
        << 0 << QList<int>{3, 6, 9, 12, 15, 18} << zerosLower << -1 << "63" << 35 << "98";
    QTest::newRow("only Ones") << 1 << QList<int>{3, -1, -1, -1, -1, -1} << kNoneLower << -1 << "3"
                               << 0 << "3";
    QTest::newRow("only Chance") << 1 << kNoneUpper << QList<int>{-1, -1, -1, -1, -1, -1, 22} << -1
                                 << "0" << 0 << "22";
    QTest::newRow("thirteen zeros") << 0 << QList<int>(6, 0) << zerosLower << -1 << "0" << 0 << "0";
    QTest::newRow("a stored bonus is recomputed, not kept")
        << 0 << QList<int>{1, -1, -1, -1, -1, -1} << kNoneLower << 35 << "1" << 0 << "1";
    // Upper 105 plus bonus 35 is 140; lower 30+30+25+30+40+50+30 = 235; 140 + 235 = 375.
    QTest::newRow("highest possible total")
        << 1 << QList<int>{5, 10, 15, 20, 25, 30} << QList<int>{30, 30, 25, 30, 40, 50, 30} << -1
        << "105" << 35 << "375";
    // Upper 63 plus bonus 35 plus 25 at index 10 is 123, all on the computer's sheet.
    QTest::newRow("any other player number is the computer")
        << 5 << QList<int>{3, 6, 9, 12, 15, 18} << QList<int>{-1, -1, 25, -1, -1, -1, -1} << -1
        << "63" << 35 << "123";
}

void TotalsWindowTest::totalsFillTheChosenSheetOnly()
{
    QFETCH(int, player);
    QFETCH(QList<int>, upper);
    QFETCH(QList<int>, lower);
    QFETCH(int, storedBonus);
    QFETCH(QString, upperText);
    QFETCH(int, bonus);
    QFETCH(QString, grandText);

    winMainProbe p(window);
    // Only 0 selects the human, so the references below follow UpdateTotals in treating 5 as the
    // computer.
    const bool human = player == 0;
    QList<std::int64_t> &scores = human ? p.humanScores() : p.computerScores();
    const QList<std::int64_t> &other = human ? p.computerScores() : p.humanScores();
    OwnerDrawnList *list = human ? window->lstHumanScore() : window->lstComputerScore();
    OwnerDrawnList *otherList = human ? window->lstComputerScore() : window->lstHumanScore();
    fillSheet(scores, upper, lower);
    scores[7] = storedBonus;

    p.UpdateTotals(player);

    QCOMPARE(list->CellTextAt(6, 1), upperText);
    QCOMPARE(list->CellTextAt(7, 1), QString::number(bonus));
    // The bonus is written back into the array as well as shown, unlike the two totals checked
    // below.
    QCOMPARE(scores[7], bonus);
    QCOMPARE(list->CellTextAt(15, 1), grandText);
    // The two totals are only shown, never stored.
    QCOMPARE(scores[6], -1);
    QCOMPARE(scores[15], -1);

    // The other sheet is still the fresh window's sixteen -1 entries.
    QCOMPARE(other, QList<std::int64_t>(16, -1));
    for (int row : {6, 7, 15})
        QCOMPARE(otherList->CellTextAt(row, 1), QString());
}

// The result is read back from the two grand-total cells as shown, not from the arrays; entry 7
// is no category, so a sheet with its bonus entry still -1 counts as full.
void TotalsWindowTest::fullSheetsEndTheGameWithTheResult_data()
{
    QTest::addColumn<QString>("humanTotal");
    QTest::addColumn<QString>("computerTotal");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("status");

    // Green marks a human win, red a computer win and yellow a tie, as the colour column checks.
    QTest::newRow("human wins") << "250"
                                << "198" << QColor(0, 155, 0) << "Game Over! You win 250 to 198!";
    QTest::newRow("computer wins")
        << "180"
        << "231" << QColor(155, 0, 0) << "Game Over! Computer wins 231 to 180.";
    QTest::newRow("tie") << "200"
                         << "200" << QColor(155, 155, 0) << "Game Over! It's a tie at 200!";
    QTest::newRow("win by one") << "99"
                                << "98" << QColor(0, 155, 0) << "Game Over! You win 99 to 98!";
}

void TotalsWindowTest::fullSheetsEndTheGameWithTheResult()
{
    QFETCH(QString, humanTotal);
    QFETCH(QString, computerTotal);
    QFETCH(QColor, color);
    QFETCH(QString, status);

    winMainProbe p(window);
    // Zeros fill all thirteen categories, so both sheets count as full. The totals shown come only
    // from the two cells set next, which is what lets a row choose any result.
    fillSheet(p.humanScores(), QList<int>(6, 0), QList<int>(7, 0));
    fillSheet(p.computerScores(), QList<int>(6, 0), QList<int>(7, 0));
    window->lstHumanScore()->SetCellTextAt(15, 1, humanTotal);
    window->lstComputerScore()->SetCellTextAt(15, 1, computerTotal);
    // Disabled first, so the check below proves that CheckGameOver enables it again.
    window->btnRoll()->setEnabled(false);

    QVERIFY(p.CheckGameOver());

    QVERIFY(p.gameOver());
    QCOMPARE(window->btnRoll()->text(), QStringLiteral("New Game"));
    QVERIFY(window->btnRoll()->isEnabled());
    QCOMPARE(TextColor(window->lblStatus()), color);
    QCOMPARE(window->lblStatus()->text(), status);
}

void TotalsWindowTest::aFreeCategoryKeepsTheGameGoing_data()
{
    QTest::addColumn<bool>("humanSheet");
    QTest::addColumn<int>("category");

    QTest::newRow("human Ones") << true << 0;
    QTest::newRow("human Chance") << true << 14;
    QTest::newRow("computer Sixes") << false << 5;
    QTest::newRow("computer Three of a Kind") << false << 8;
}

void TotalsWindowTest::aFreeCategoryKeepsTheGameGoing()
{
    QFETCH(bool, humanSheet);
    QFETCH(int, category);

    winMainProbe p(window);
    // Ones fill every category of both sheets; the next line frees exactly one.
    fillSheet(p.humanScores(), QList<int>(6, 1), QList<int>(7, 1));
    fillSheet(p.computerScores(), QList<int>(6, 1), QList<int>(7, 1));
    (humanSheet ? p.humanScores() : p.computerScores())[category] = -1;
    // Both lists get totals that match the arrays before the check runs.
    p.UpdateTotals(0);
    p.UpdateTotals(1);
    // Captured so that the game going on is seen to leave the status line and button caption
    // untouched.
    const QString status = window->lblStatus()->text();
    const QString caption = window->btnRoll()->text();

    QVERIFY(!p.CheckGameOver());

    QVERIFY(!p.gameOver());
    QCOMPARE(window->lblStatus()->text(), status);
    // Black means no result colour was applied.
    QCOMPARE(TextColor(window->lblStatus()), QColor(0, 0, 0));
    QCOMPARE(window->btnRoll()->text(), caption);
}

PENTORO_TEST_MAIN(TotalsWindowTest)
#include "tst_totals_window.moc"
