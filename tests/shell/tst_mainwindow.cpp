/*
 * Checks the main window as it opens: its version record, the single shared window, its fixed size
 * and flags, the fourteen named child controls and the timer, the roll button's colours and the
 * state of a fresh game. The init slot runs before every test function and every data row, so each
 * one starts from a window handed back by winMainProbe::freshWindow. The winMainProbe wrapper
 * reads and writes game state the window keeps to itself, such as both score sheets, the dice, the
 * held flags, whose turn it is and the rolls left.
 */
#include "support/DarkAppearance.h"
#include "support/Ink.h"
#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "shell/App.h"
#include "toolkit/Anchors.h"
#include "toolkit/Canvas.h"
#include "toolkit/FitText.h"
#include "toolkit/FixedColors.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <optional>

// The main window as it opens: its design, its fifteen controls and a fresh game.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and data row, so each one gets a fresh window.
    void init() { window = winMainProbe::freshWindow(); }

    void startUpRecordsTheVersion();
    void accessorReturnsTheOneWindow();
    void windowHasItsFixedDesign();
    void controlsAreFoundByNameWithTheirPlaces_data();
    void controlsAreFoundByNameWithTheirPlaces();
    void noControlTakesTabFocus();
    void rollButtonKeepsItsColoursInEveryAppearance_data();
    void rollButtonKeepsItsColoursInEveryAppearance();
    void freshGameBuildsBothSheets();
    void newGameRebuildsInsteadOfAdding();
    void openingStartsTheHumansFirstTurn();

private:
    winMain *window = nullptr;
};

void MainWindowTest::startUpRecordsTheVersion()
{
    const App::VersionRecord &version = shared::App()->Version();
    QCOMPARE(version.MajorVersion, 1);
    QCOMPARE(version.MinorVersion, 1);
    QCOMPARE(version.BugVersion, 0);
    QCOMPARE(version.NonReleaseVersion, 0);
    QCOMPARE(version.StageCode, 3);
    // The short version joins the four version numbers with dots.
    QCOMPARE(version.LongVersion, QStringLiteral("Talvik Software"));
    QCOMPARE(version.ShortVersion, QStringLiteral("1.1.0.0"));
    QVERIFY(version.PackageInfo.isEmpty());
}

void MainWindowTest::accessorReturnsTheOneWindow()
{
    winMainProbe probe(window);
    // Puts a marker score in row 14 before calling the accessor again.
    probe.humanScores()[14] = 20;
    QCOMPARE(shared::winMain(), window);
    // A second call neither builds nor reopens: the game is untouched.
    QCOMPARE(probe.humanScores()[14], 20);
    QVERIFY(probe.humanScores().size() == 16);
}

void MainWindowTest::windowHasItsFixedDesign()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Talvik Pentoro"));
    QCOMPARE(window->centralWidget()->size(), QSize(580, 609));
    // Equal minimum and maximum sizes mean the window cannot be resized, and it has no maximize
    // button.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));

    // The lowest control, the roll button, ends 20 points above the bottom edge.
    QCOMPARE(window->btnRoll()->geometry().bottom() + 1, 609 - 20);
}

void MainWindowTest::controlsAreFoundByNameWithTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("anchors");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    // The font checks are skipped for the dice canvas, which shows no text.
    QTest::addColumn<int>("points"); // 0: the control shows no text
    QTest::addColumn<bool>("bold");

    const int leftTop = Qt::LeftEdge | Qt::TopEdge;
    const int leftBottom = Qt::LeftEdge | Qt::BottomEdge;
    auto row = [](const char *name, const char *kind, QRect box, int anchors, bool enabled,
                  const char *text, int points, bool bold) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << box
                            << anchors << enabled << QString::fromUtf8(text) << points << bold;
    };
    row("lblYourScore", "QLabel", {20, 10, 250, 20}, leftTop, true, "Your Score", 13, true);
    row("lstHumanScore", "OwnerDrawnList", {20, 34, 250, 298}, leftTop, false, "", 13, false);
    row("lblComputerScore", "QLabel", {310, 10, 250, 20}, leftTop, true, "Computer's Score", 13,
        true);
    // This is the only control anchored to the right edge; the others are anchored to the left.
    row("lstComputerScore", "OwnerDrawnList", {310, 34, 250, 298}, Qt::RightEdge | Qt::TopEdge,
        false, "", 13, false);
    row("cnvDice", "Canvas", {20, 385, 540, 84}, leftBottom, true, "", 0, false);
    // The hold boxes start out disabled, as do both score lists.
    row("chkHold1", "QCheckBox", {45, 477, 60, 20}, leftBottom, false, "Hold", 13, true);
    row("chkHold2", "QCheckBox", {157, 477, 60, 20}, leftBottom, false, "Hold", 13, true);
    row("chkHold3", "QCheckBox", {268, 477, 60, 20}, leftBottom, false, "Hold", 13, true);
    row("chkHold4", "QCheckBox", {381, 477, 60, 20}, leftBottom, false, "Hold", 13, true);
    row("chkHold5", "QCheckBox", {492, 477, 60, 20}, leftBottom, false, "Hold", 13, true);
    row("lblStatus", "QLabel", {20, 344, 540, 29}, leftBottom, true, "Your turn. Click Roll Dice.",
        20, true);
    row("lblRollsLeftLabel", "QLabel", {243, 515, 72, 20}, leftBottom, true, "Rolls Left:", 16,
        false);
    row("lblRollsLeftValue", "QLabel", {323, 515, 20, 20}, leftBottom, true, "3", 16, true);
    row("btnRoll", "QPushButton", {234, 557, 112, 32}, leftBottom, true, "Roll Dice", 14, true);
}

void MainWindowTest::controlsAreFoundByNameWithTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, box);
    QFETCH(int, anchors);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(bool, bold);

    // Only direct children of the central widget are searched, and exactly one must carry the
    // name.
    const QList<QWidget *> named =
        window->centralWidget()->findChildren<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QCOMPARE(named.size(), 1);
    QWidget *control = named.first();
    // The class is checked by name through the meta-object, so subclasses such as FitLabel also
    // pass as QLabel.
    QVERIFY(control->inherits(kind.toLatin1()));
    QCOMPARE(control->geometry(), box);
    QCOMPARE(int(AnchorsOf(control)), anchors);
    QCOMPARE(control->isEnabled(), enabled);
    // Sizes are in the window's own points, whatever the system font's size.
    if (points > 0) {
        // Checking the pixel size rather than the point size ties each control to the design
        // whatever the system's font size.
        QCOMPARE(control->font().pixelSize(), points);
        QCOMPARE(control->font().bold(), bold);
        QVERIFY(!control->font().italic() && !control->font().underline());
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(TextColor(label), QColor(Qt::black));
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(button->text(), text);
    }
}

void MainWindowTest::noControlTakesTabFocus()
{
    const auto controls =
        window->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // There are fourteen direct child widgets, and the timer makes the fifteenth control. The
    // timer is off when the window opens.
    QCOMPARE(controls.size() + 1, 15); // and the timer, which is no widget
    QVERIFY(window->tmrComputer());
    QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Off));
    for (QWidget *control : controls)
        QVERIFY2(!(control->focusPolicy() & Qt::TabFocus), qPrintable(control->objectName()));
}

void MainWindowTest::rollButtonKeepsItsColoursInEveryAppearance_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void MainWindowTest::rollButtonKeepsItsColoursInEveryAppearance()
{
    QFETCH(bool, dark);
    // The dark appearance exists only for the "dark" row and ends when the function returns.
    std::optional<DarkAppearance> appearance;
    if (dark)
        appearance.emplace();

    auto *roll = qobject_cast<FitButton *>(window->btnRoll());
    QVERIFY(roll);
    // Eight pixels in from the left at mid-height lands on the plain button face.
    const QPoint face(8, roll->height() / 2); // clear of the rounded corners and the caption
    const QImage enabled = roll->grab().toImage();
    // The enabled button has the same coral face and black caption in both appearances.
    QCOMPARE(enabled.pixelColor(face), QColor(246, 137, 98));
    QCOMPARE(StrongestInk(enabled, roll->CaptionArea(), QColor(246, 137, 98)).lightness(), 0);
    // Once disabled, the face turns to a fixed grey at 224 and the caption to a grey at 176.
    roll->setEnabled(false);
    const QImage disabled = roll->grab().toImage();
    QCOMPARE(disabled.pixelColor(face), QColor(224, 224, 224));
    QCOMPARE(StrongestInk(disabled, roll->CaptionArea(), QColor(224, 224, 224)),
             QColor(176, 176, 176));
    QCOMPARE(TextColor(window->lblStatus()), QColor(Qt::black));
}

void MainWindowTest::freshGameBuildsBothSheets()
{
    static const char *const labels[16] = {
        "Ones",       "Twos",           "Threes",         "Fours",           "Fives",
        "Sixes",      "Upper Score",    "Bonus",          "Three of a Kind", "Four of a Kind",
        "Full House", "Small Straight", "Large Straight", "Pentoro",         "Chance",
        "TOTAL SCORE"};
    winMainProbe probe(window);
    // All sixteen rows start as -1, which means free. The dice are all zero and none are held.
    QCOMPARE(probe.humanScores(), QList<std::int64_t>(16, -1));
    QCOMPARE(probe.computerScores(), QList<std::int64_t>(16, -1));
    QCOMPARE(probe.dice(), (std::array<std::int64_t, 5>{}));
    QCOMPARE(probe.held(), (std::array<bool, 5>{}));

    for (OwnerDrawnList *list : {window->lstHumanScore(), window->lstComputerScore()}) {
        QCOMPARE(list->HeaderAt(0), QStringLiteral("Category"));
        QCOMPARE(list->HeaderAt(1), QStringLiteral("Score"));
        QCOMPARE(list->columnWidth(1), 50);
        // The Score column is 50 wide, and the Category column takes the rest of the viewport.
        QCOMPARE(list->columnWidth(0), list->viewport()->width() - 50);
        QCOMPARE(list->RowCount(), 16);
        for (int row = 0; row < 16; ++row) {
            QCOMPARE(list->CellTextAt(row, 0), QString::fromLatin1(labels[row]));
            QVERIFY(list->CellTextAt(row, 1).isEmpty());
            // Rows 6, 7 and 15 (upper score, bonus and total) have no tag. Every other row is
            // tagged with its own index, so the category can be read from the row.
            const bool totalRow = row == 6 || row == 7 || row == 15;
            QCOMPARE(list->RowTagAt(row).isValid(), !totalRow);
            if (!totalRow)
                QCOMPARE(list->RowTagAt(row).toLongLong(), row);
        }
    }
}

void MainWindowTest::newGameRebuildsInsteadOfAdding()
{
    winMainProbe probe(window);
    // Dirties a score, a cell's text and the status colour, so the test can see whether SetupGame
    // clears them.
    probe.humanScores()[3] = 12;
    window->lstHumanScore()->SetCellTextAt(3, 1, QStringLiteral("12"));
    SetTextColor(window->lblStatus(), Qt::red);

    probe.SetupGame();

    // Each list still holds sixteen rows and not thirty-two, so a new game rebuilds the rows
    // instead of adding to them.
    QCOMPARE(window->lstHumanScore()->RowCount(), 16);
    QCOMPARE(window->lstComputerScore()->RowCount(), 16);
    QCOMPARE(probe.humanScores(), QList<std::int64_t>(16, -1));
    QVERIFY(window->lstHumanScore()->CellTextAt(3, 1).isEmpty());
    // The status colour goes back to black.
    QCOMPARE(TextColor(window->lblStatus()), QColor(Qt::black));
}

void MainWindowTest::openingStartsTheHumansFirstTurn()
{
    winMainProbe probe(window);
    QVERIFY(window->mRand);
    // The Edit menu is both disabled and hidden when the window opens.
    QVERIFY(!window->EditMenu()->isEnabled());
    QVERIFY(!window->EditMenu()->isVisible());
    QVERIFY(probe.isHumanTurn());
    QVERIFY(!probe.gameOver());
    QCOMPARE(probe.rollsLeft(), 3);
    QCOMPARE(window->lblStatus()->text(), QStringLiteral("Your turn. Click Roll Dice."));
    // Both score lists stay disabled until the player rolls, and only the roll button is enabled.
    QVERIFY(!window->lstHumanScore()->isEnabled());
    QVERIFY(!window->lstComputerScore()->isEnabled());
    QVERIFY(window->btnRoll()->isEnabled());
}

PENTORO_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
