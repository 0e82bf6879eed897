#pragma once

// Plays the main window the way a person does (button, hold boxes, list rows) and steps the
// computer's timer by hand, so that a test need not wait on the clock.

#include "support/winMainProbe.h"

#include "toolkit/FixedColors.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Random.h"
#include "toolkit/Timer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <cstdint>

namespace GameDriver {

using Dice = std::array<std::int64_t, 5>;

inline const char *const kRowLabels[16] = {
    "Ones",       "Twos",           "Threes",         "Fours",           "Fives",
    "Sixes",      "Upper Score",    "Bonus",          "Three of a Kind", "Four of a Kind",
    "Full House", "Small Straight", "Large Straight", "Pentoro",         "Chance",
    "TOTAL SCORE"};

inline const int kCategories[13] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14};

inline std::array<QCheckBox *, 5> holdBoxes(const winMain *w)
{
    return {w->chkHold1(), w->chkHold2(), w->chkHold3(), w->chkHold4(), w->chkHold5()};
}

inline void pressRoll(winMain *w)
{
    QTest::mouseClick(w->btnRoll(), Qt::LeftButton);
}

// Ticks or unticks the box under a die with the mouse.
inline void clickHold(winMain *w, int die)
{
    QTest::mouseClick(holdBoxes(w)[die], Qt::LeftButton);
}

inline void clickRow(OwnerDrawnList *list, int row, Qt::MouseButton button = Qt::LeftButton,
                     bool twice = false)
{
    QTreeWidgetItem *item = list->topLevelItem(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    if (twice)
        QTest::mouseDClick(list->viewport(), button, {}, at);
    else
        QTest::mouseClick(list->viewport(), button, {}, at);
}

inline void stepComputer(winMain *w)
{
    w->tmrComputer_Action(w->tmrComputer());
}

// Replaces the window's generator with a seeded one and returns a twin that yields the same
// draws, so a test can predict every die.
inline Random seedDice(winMain *w, std::uint64_t seed)
{
    w->mRand = std::make_unique<Random>(seed);
    return Random(seed);
}

// The dice after a roll that takes one draw per free die, left to right, from `draws`.
inline Dice predictRoll(Dice dice, const std::array<bool, 5> &held, Random &draws)
{
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (!held[i])
            dice[i] = draws.InRange(1, 6);
    return dice;
}

inline bool isFree(const QList<std::int64_t> &scores, int category)
{
    return scores[category] == -1;
}

inline int freeCount(const QList<std::int64_t> &scores)
{
    int count = 0;
    for (int c : kCategories)
        count += isFree(scores, c) ? 1 : 0;
    return count;
}

// The human's turn as NewTurn leaves it: nothing rolled yet, nothing held, nothing to select.
inline void verifyReadyToRoll(winMain *w)
{
    winMainProbe p(w);
    QVERIFY(p.isHumanTurn());
    QCOMPARE(p.rollsLeft(), 3);
    QCOMPARE(w->lblRollsLeftValue()->text(), QStringLiteral("3"));
    QCOMPARE(w->btnRoll()->text(), QStringLiteral("Roll Dice"));
    QVERIFY(w->btnRoll()->isEnabled());
    for (QCheckBox *box : holdBoxes(w)) {
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    QCOMPARE(p.held(), (std::array<bool, 5>{}));
    QVERIFY(!w->lstHumanScore()->isEnabled());
    QVERIFY(!w->lstComputerScore()->isEnabled());
    QCOMPARE(w->lblStatus()->text(), QStringLiteral("Your turn. Click Roll Dice."));
    QCOMPARE(w->tmrComputer()->RunMode(), int(Timer::Off));
}

// A new game: both sheets empty, blank dice, the human's first roll still to come.
inline void verifyCleanGame(winMain *w)
{
    winMainProbe p(w);
    QVERIFY(!p.gameOver());
    QCOMPARE(p.dice(), Dice{});
    for (auto *scores : {&p.humanScores(), &p.computerScores()})
        QCOMPARE(*scores, QList<std::int64_t>(16, -1));
    for (OwnerDrawnList *list : {w->lstHumanScore(), w->lstComputerScore()}) {
        QCOMPARE(list->RowCount(), 16);
        QCOMPARE(list->SelectedRowIndex(), -1);
        for (int row = 0; row < 16; ++row) {
            QCOMPARE(list->CellTextAt(row, 0), QLatin1String(kRowLabels[row]));
            QCOMPARE(list->CellTextAt(row, 1), QString());
        }
    }
    QCOMPARE(TextColor(w->lblStatus()), QColor(0, 0, 0));
    verifyReadyToRoll(w);
}

// Takes the human's three rolls with the button.
inline void rollThreeTimes(winMain *w)
{
    for (int i = 0; i < 3; ++i)
        pressRoll(w);
}

// Runs armed computer steps until the timer stays off; returns how many ran.
inline int finishComputerTurn(winMain *w)
{
    int steps = 0;
    while (w->tmrComputer()->RunMode() == Timer::Once && steps < 20) {
        stepComputer(w);
        ++steps;
    }
    return steps;
}

} // namespace GameDriver

// Dice and hold flags print as "[3, 3, 5, 1, 6]" in failure messages.
namespace QTest {
template <> inline char *toString(const std::array<std::int64_t, 5> &values)
{
    QStringList parts;
    for (std::int64_t v : values)
        parts << QString::number(v);
    return qstrdup(('[' + parts.join(QLatin1String(", ")) + ']').toUtf8().constData());
}
template <> inline char *toString(const std::array<bool, 5> &values)
{
    QStringList parts;
    for (bool v : values)
        parts << (v ? QStringLiteral("held") : QStringLiteral("-"));
    return qstrdup(('[' + parts.join(QLatin1String(", ")) + ']').toUtf8().constData());
}
} // namespace QTest
