#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "toolkit/Timer.h"

#include <QAction>
#include <QtTest>

// Both ways out end the event loop with exit code 0, whatever the game is doing.
class QuitTest : public QObject {
    Q_OBJECT

private slots:
    void quitsWithCodeZero_data();
    void quitsWithCodeZero();
};

void QuitTest::quitsWithCodeZero_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("duringComputerTurn");
    QTest::newRow("File > Quit") << true << false;
    QTest::newRow("closing the window") << false << false;
    QTest::newRow("File > Quit in the computer's turn") << true << true;
    QTest::newRow("closing in the computer's turn") << false << true;
}

void QuitTest::quitsWithCodeZero()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, duringComputerTurn);

    winMain *window = winMainProbe::freshWindow();
    if (duringComputerTurn) {
        winMainProbe probe(window);
        probe.isHumanTurn() = false;
        probe.NewTurn();
        QCOMPARE(window->tmrComputer()->RunMode(), int(Timer::Once));
    }
    // Should quitting fail, the loop still ends, with a code that fails the test.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QTimer::singleShot(0, window, [window, byMenu] {
        if (byMenu)
            window->FileQuit()->trigger();
        else
            window->close();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
}

PENTORO_TEST_MAIN(QuitTest)
#include "tst_quit.moc"
