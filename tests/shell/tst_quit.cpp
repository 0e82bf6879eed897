/*
 * Checks that each way of quitting ends QCoreApplication::exec() with code 0: File > Quit, closing
 * the main window, or Ctrl+Q with the main, About or license window in front, some of them while
 * the computer's turn timer is armed. Each row makes a fresh window, optionally starts the
 * computer's turn through the probe, brings the chosen window forward, then queues the quit action
 * so it runs inside the event loop. A guard timer exits with 99 after five seconds, so a quit that
 * does nothing fails the comparison instead of hanging.
 */
#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "info/winAbout.h"
#include "info/winLicense.h"
#include "toolkit/Timer.h"

#include <QAction>
#include <QtTest>

namespace {

// Each value picks both the window brought to the front and the action that asks to quit.
enum class Way { Menu, CloseWindow, ShortcutInMain, ShortcutInAbout, ShortcutInLicense };

// The window in front when Ctrl+Q is pressed.
QWidget *frontWindowFor(Way way, winMain *window)
{
    switch (way) {
    case Way::ShortcutInAbout:
        return shared::winAbout();
    case Way::ShortcutInLicense:
        return shared::winLicense();
    // Menu, CloseWindow and ShortcutInMain all act with the main window in front.
    default:
        return window;
    }
}

} // namespace

// Registers Way as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Way)

// Every way out ends the event loop with exit code 0, whatever the game is doing and whichever
// of its windows is in front.
class QuitTest : public QObject {
    Q_OBJECT

private slots:
    void quitsWithCodeZero_data();
    void quitsWithCodeZero();
};

void QuitTest::quitsWithCodeZero_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("duringComputerTurn");
    QTest::newRow("File > Quit") << Way::Menu << false;
    QTest::newRow("closing the window") << Way::CloseWindow << false;
    QTest::newRow("File > Quit in the computer's turn") << Way::Menu << true;
    QTest::newRow("closing in the computer's turn") << Way::CloseWindow << true;
    QTest::newRow("Ctrl+Q in the main window") << Way::ShortcutInMain << false;
    QTest::newRow("Ctrl+Q with About in front") << Way::ShortcutInAbout << false;
    QTest::newRow("Ctrl+Q with the license in front") << Way::ShortcutInLicense << false;
    QTest::newRow("Ctrl+Q with About in front, computer's turn") << Way::ShortcutInAbout << true;
}

void QuitTest::quitsWithCodeZero()
{
    QFETCH(Way, way);
    QFETCH(bool, duringComputerTurn);

    winMain *window = winMainProbe::freshWindow();
    // Hands the turn to the computer and calls NewTurn, which must arm the computer's timer in
    // single-shot mode; the quit then arrives while that step is pending.
    if (duringComputerTurn) {
        winMainProbe probe(window);
        probe.isHumanTurn() = false;
        probe.NewTurn();
        QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Once));
    }
    // The window is shown, activated and awaited so the Ctrl+Q key click goes to the window meant
    // to be in front.
    QWidget *front = frontWindowFor(way, window);
    front->show();
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));

    // Should quitting fail, the loop still ends, with a code that fails the test.
    QTimer guard;
    // Five seconds, single-shot: if quitting never ends the loop, exit(99) does, and 99 fails the
    // comparison below.
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    // A zero delay runs the quit action only once exec() below has started the loop; with window
    // as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [window, front, way] {
        if (way == Way::Menu)
            window->FileQuit()->trigger();
        else if (way == Way::CloseWindow)
            window->close();
        else
            QTest::keyClick(front, Qt::Key_Q, Qt::ControlModifier);
    });
    // exec() returns the code given to exit or quit, so 0 shows that the program's own quit path
    // ended the loop.
    QCOMPARE(QCoreApplication::exec(), 0);
}

PENTORO_TEST_MAIN(QuitTest)
#include "tst_quit.moc"
