// While the game waits for the player it does no work: no timer runs and nothing repaints, at
// the start of a game, between the human's rolls, while the human chooses a category and once
// the game is over.

#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "toolkit/Canvas.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Random.h"
#include "toolkit/Timer.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kIdleMs = 400;
constexpr int kQuietMs = 200;
constexpr int kSettleLimitMs = 5000;
constexpr int kCategories[13] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14};

// Counts the paint events and repaint requests that reach a window and every widget in it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *window)
    {
        window->installEventFilter(this);
        for (QWidget *widget : window->findChildren<QWidget *>())
            widget->installEventFilter(this);
    }

    int count = 0;
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) {
            ++count;
            if (seen.size() < 10)
                seen << watched->objectName() + QLatin1Char('/') +
                            QLatin1String(watched->metaObject()->className());
        }
        return false;
    }
};

// Processes events until no paint has come for a while, so that what the last action asked
// for is drawn before the idle wait begins.
bool settle(PaintCounter &paints)
{
    QElapsedTimer total;
    total.start();
    while (total.elapsed() < kSettleLimitMs) {
        const int before = paints.count;
        QTest::qWait(kQuietMs);
        if (paints.count == before)
            return true;
    }
    return false;
}

// Names the first running timer of the window, its controls and everything they own.
QString runningTimer(winMain *window)
{
    if (window->tmrComputer()->RunMode() != Timer::Off)
        return QStringLiteral("tmrComputer");
    QList<QObject *> objects = window->findChildren<QObject *>();
    objects.prepend(window);
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (QObject *object : objects) {
        const QString name = object->objectName() + QLatin1Char('/') +
                             QLatin1String(object->metaObject()->className());
        if (auto *timer = qobject_cast<QTimer *>(object); timer && timer->isActive())
            return name;
        if (!dispatcher->registeredTimers(object).isEmpty())
            return name;
    }
    return QString();
}

} // namespace

class IdleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void paintsAreSeenWhenTheBoardChanges();
    void freshGameWaitsWithoutWork();
    void betweenRollsWaitsWithoutWork();
    void choosingACategoryWaitsWithoutWork();
    void finishedGameWaitsWithoutWork();

private:
    void verifyIdle();
    void playToTheEnd();

    winMain *window = nullptr;
};

void IdleTest::init()
{
    window = winMainProbe::freshWindow();
    window->mRand = std::make_unique<Random>(20240611);
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void IdleTest::verifyIdle()
{
    PaintCounter paints(window);
    QVERIFY2(settle(paints), "the window keeps repainting");
    QCOMPARE(runningTimer(window), QString());

    paints.count = 0;
    paints.seen.clear();
    QTest::qWait(kIdleMs);
    QVERIFY2(paints.count == 0, qPrintable(QStringLiteral("%1 paints while idle: %2")
                                               .arg(paints.count)
                                               .arg(paints.seen.join(QLatin1String(", ")))));
    QCOMPARE(runningTimer(window), QString());
}

// The counting itself works: a repaint request of the dice board reaches the filter, so the
// quiet waits below are not quiet merely because nothing could be seen.
void IdleTest::paintsAreSeenWhenTheBoardChanges()
{
    PaintCounter paints(window);
    QVERIFY2(settle(paints), "the window keeps repainting");
    paints.count = 0;
    QTest::mouseClick(window->btnRoll(), Qt::LeftButton);
    QTRY_VERIFY(paints.count > 0);
}

void IdleTest::freshGameWaitsWithoutWork()
{
    winMainProbe p(window);
    QVERIFY(p.isHumanTurn());
    QCOMPARE(p.rollsLeft(), 3);
    verifyIdle();
}

void IdleTest::betweenRollsWaitsWithoutWork()
{
    winMainProbe p(window);
    QTest::mouseClick(window->btnRoll(), Qt::LeftButton);
    QTest::mouseClick(window->chkHold2(), Qt::LeftButton);
    QCOMPARE(p.rollsLeft(), 2);
    QVERIFY(p.held()[1]);
    verifyIdle();

    QTest::mouseClick(window->btnRoll(), Qt::LeftButton);
    QCOMPARE(p.rollsLeft(), 1);
    verifyIdle();
}

void IdleTest::choosingACategoryWaitsWithoutWork()
{
    winMainProbe p(window);
    for (int roll = 0; roll < 3; ++roll)
        QTest::mouseClick(window->btnRoll(), Qt::LeftButton);
    QCOMPARE(p.rollsLeft(), 0);
    QVERIFY(window->lstHumanScore()->isEnabled());
    verifyIdle();
}

void IdleTest::finishedGameWaitsWithoutWork()
{
    playToTheEnd();
    QVERIFY(winMainProbe(window).gameOver());
    verifyIdle();
}

// The human rolls three times and takes the first free category; the computer's steps are
// run by hand instead of waiting for its timer.
void IdleTest::playToTheEnd()
{
    winMainProbe p(window);
    for (int turn = 0; turn < 13; ++turn) {
        for (int roll = 0; roll < 3; ++roll)
            QTest::mouseClick(window->btnRoll(), Qt::LeftButton);
        for (int c : kCategories) {
            if (p.humanScores()[c] == -1) {
                window->lstHumanScore()->SetSelectedRowIndex(c);
                break;
            }
        }
        QVERIFY(!p.isHumanTurn());
        int steps = 0;
        while (window->tmrComputer()->RunMode() == Timer::Once && steps < 20) {
            window->tmrComputer_Action(window->tmrComputer());
            ++steps;
        }
        QCOMPARE(steps, 7);
    }
}

PENTORO_TEST_MAIN(IdleTest)
#include "tst_idle.moc"
