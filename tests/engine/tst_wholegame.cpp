// Whole games played through the real handlers: the human side with the button, the hold boxes
// and the list rows, chosen at random; the computer side stepped through its timer.

#include "support/TestMain.h"

#include "GameDriver.h"

#include "engine/rules/Scoring.h"

using namespace GameDriver;

namespace {

// Counts writes into column 1 of each row of a list's model.
class CellWrites : public QObject {
public:
    // Each dataChanged range that covers column 1 adds one to the count of every row in it; counts
    // covers rows 0 through 15.
    explicit CellWrites(OwnerDrawnList *list)
    {
        connect(list->model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) {
                    // For example, a change spanning rows 2 to 4 and columns 0 to 2 adds one to
                    // rows 2, 3 and 4, while a change spanning only columns 2 to 3 adds nothing.
                    for (int row = from.row(); row <= to.row(); ++row)
                        if (from.column() <= 1 && to.column() >= 1)
                            ++counts[row];
                });
    }
    // Cleared before each game, so the check after thirteen turns sees that game's writes only.
    void reset() { counts.fill(0); }
    std::array<int, 16> counts{};
};

// Rows 0 to 5 form the upper sum and rows 8 to 14 the lower sum; rows 6 and 7 are left out. An
// upper sum of 63 or more earns 35: upper 63 and lower 100 give 198, while upper 62 and lower 100
// give 162.
std::int64_t expectedGrandTotal(const QList<std::int64_t> &scores)
{
    std::int64_t upper = 0;
    for (int c = 0; c < 6; ++c)
        upper += scores[c];
    std::int64_t lower = 0;
    for (int c = 8; c < 15; ++c)
        lower += scores[c];
    return upper + (upper >= 63 ? 35 : 0) + lower;
}

} // namespace

class WholeGameTest : public QObject {
    Q_OBJECT

private slots:
    void gamesEndWithTheResultOfTheirTotals_data();
    void gamesEndWithTheResultOfTheirTotals();

private:
    void playHumanTurn(Random &choices);
    void playComputerTurn();
    void verifyGameOver();

    // Set for each seed by gamesEndWithTheResultOfTheirTotals; the turn helpers and verifyGameOver
    // all read it.
    winMain *window = nullptr;
};

void WholeGameTest::gamesEndWithTheResultOfTheirTotals_data()
{
    QTest::addColumn<std::uint64_t>("seed");
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
}

// Ten seeds, five games each on one window: every game ends after thirteen turns a side with
// every category filled once, the result matching the two totals, and "New Game" starts the
// next one clean.
void WholeGameTest::gamesEndWithTheResultOfTheirTotals()
{
    QFETCH(std::uint64_t, seed);

    // Each seed gets its own window, so no state from an earlier seed's games carries over.
    window = winMainProbe::freshWindow();
    seedDice(window, seed);
    // A second random stream, apart from the dice, makes the human's holds and row picks
    // repeatable for each seed; seed 3, for example, starts it at 23757.
    Random choices(seed * 7919);
    CellWrites humanWrites(window->lstHumanScore());
    CellWrites computerWrites(window->lstComputerScore());

    for (int game = 0; game < 5; ++game) {
        humanWrites.reset();
        computerWrites.reset();
        for (int turn = 0; turn < 13; ++turn) {
            playHumanTurn(choices);
            // A failed check inside a helper returns only from that helper, so the loop stops here
            // rather than playing on in a broken state.
            if (QTest::currentTestFailed())
                return;
            playComputerTurn();
            if (QTest::currentTestFailed())
                return;
        }
        verifyGameOver();
        if (QTest::currentTestFailed())
            return;
        // A category written twice, or never, in column 1 would show up here for either side.
        for (int c : kCategories) {
            QCOMPARE(humanWrites.counts[c], 1);
            QCOMPARE(computerWrites.counts[c], 1);
        }

        // At game over the button reads "New Game", so this press starts the next game rather than
        // rolling dice.
        pressRoll(window);
        verifyCleanGame(window);
        if (QTest::currentTestFailed())
            return;
    }
}

void WholeGameTest::playHumanTurn(Random &choices)
{
    winMainProbe p(window);
    verifyReadyToRoll(window);
    if (QTest::currentTestFailed())
        return;

    // Holds are toggled only after the first two rolls, because no roll follows the third; each
    // die is clicked with even odds.
    for (int roll = 0; roll < 3; ++roll) {
        pressRoll(window);
        if (roll < 2)
            for (int die = 0; die < 5; ++die)
                if (choices.InRange(0, 1) == 1)
                    clickHold(window, die);
    }
    OwnerDrawnList *list = window->lstHumanScore();
    QVERIFY(list->isEnabled());

    // Now and then a row that takes no score first: a total row or a used category.
    if (choices.InRange(0, 3) == 0) {
        QList<int> refused{6, 7, 15};
        for (int c : kCategories)
            if (!isFree(p.humanScores(), c))
                refused << c;
        clickRow(list, refused[choices.InRange(0, refused.size() - 1)]);
        QVERIFY(list->isEnabled());
        // The refused click must leave the list enabled with nothing selected, so the turn still
        // waits for a scoring row.
        QCOMPARE(list->SelectedRowIndex(), -1);
    }

    QList<int> open;
    for (int c : kCategories)
        if (isFree(p.humanScores(), c))
            open << c;
    const int row = open[choices.InRange(0, open.size() - 1)];
    // The dice are taken before the click, so the expected score uses the dice the row was scored
    // with.
    const Dice dice = p.dice();
    clickRow(list, row);

    QCOMPARE(p.humanScores()[row], CalculateScore(row, dice));
    QCOMPARE(freeCount(p.humanScores()), open.size() - 1);
    // The human moves first, so the human's entry never ends the game.
    QVERIFY(!p.gameOver());
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Computer's turn."));
}

void WholeGameTest::playComputerTurn()
{
    winMainProbe p(window);
    const QList<std::int64_t> before = p.computerScores();
    // The turn runs as six one-shot timer steps; a seventh step, the EndComputerTurn action, turns
    // the timer off.
    for (int step = 0; step < 6; ++step) {
        QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Once));
        stepComputer(window);
    }
    QCOMPARE(p.timerAction(), QStringLiteral("EndComputerTurn"));
    QCOMPARE(freeCount(p.computerScores()), freeCount(before) - 1);
    // Only a category whose value changed during the turn is checked against the final dice and
    // the status text.
    for (int c : kCategories) {
        if (p.computerScores()[c] == before[c])
            continue;
        const std::int64_t points = CalculateScore(c, p.dice());
        QCOMPARE(p.computerScores()[c], points);
        QCOMPARE(window->lblStatus()->text(),
                 QStringLiteral("Computer scores %1 for %2.").arg(points).arg(kRowLabels[c]));
    }
    stepComputer(window);
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));
}

void WholeGameTest::verifyGameOver()
{
    winMainProbe p(window);
    QVERIFY(p.gameOver());
    QVERIFY(!p.isHumanTurn());
    QCOMPARE(freeCount(p.humanScores()), 0);
    QCOMPARE(freeCount(p.computerScores()), 0);
    QCOMPARE(window->btnRoll()->text(), QStringLiteral("New Game"));
    QVERIFY(window->btnRoll()->isEnabled());

    // The totals are recomputed from the stored scores, so the text in row 15 and the result
    // message are both checked against independent sums.
    const std::int64_t h = expectedGrandTotal(p.humanScores());
    const std::int64_t c = expectedGrandTotal(p.computerScores());
    QCOMPARE(window->lstHumanScore()->CellTextAt(15, 1), QString::number(h));
    QCOMPARE(window->lstComputerScore()->CellTextAt(15, 1), QString::number(c));
    QString status;
    QColor color;
    // The winner's message and colour follow from the comparison: green for a human win, red for a
    // computer win, olive for a tie.
    if (h > c) {
        status = QStringLiteral("Game Over! You win %1 to %2!").arg(h).arg(c);
        color = QColor(0, 155, 0);
    } else if (c > h) {
        status = QStringLiteral("Game Over! Computer wins %1 to %2.").arg(c).arg(h);
        color = QColor(155, 0, 0);
    } else {
        status = QStringLiteral("Game Over! It's a tie at %1!").arg(h);
        color = QColor(155, 155, 0);
    }
    QCOMPARE(window->lblStatus()->text(), status);
    QCOMPARE(TextColor(window->lblStatus()), color);
}

PENTORO_TEST_MAIN(WholeGameTest)
#include "tst_wholegame.moc"
