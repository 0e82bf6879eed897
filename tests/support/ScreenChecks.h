#pragma once

// Checks of what the player sees of the main window against the game state and against what
// the widgets would paint now.

#include "support/DiceFaces.h"
#include "support/OnScreen.h"
#include "support/winMainProbe.h"

#include "toolkit/Canvas.h"
#include "toolkit/OwnerDrawnList.h"

#include <QTest>

// The dice board on screen shows the dice and holds of the game state.
inline void verifyDiceOnScreen(winMain *window)
{
    winMainProbe probe(window);
    QCOMPARE(ReadDice(OnScreen(window->cnvDice())), DescribeDice(probe.dice(), probe.held()));
}

// The screen shows the widget as it paints now, texts and all, whatever the font: no change to
// it is still waiting for a repaint.
inline void verifyCurrentOnScreen(QWidget *widget)
{
    const QImage shown = OnScreen(widget);
    const QImage current = Shot(widget);
    QCOMPARE(shown.size(), current.size());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != current.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 on screen is out of date from (%2, %3) on")
                                     .arg(widget->objectName())
                                     .arg(x / shown.devicePixelRatio())
                                     .arg(y / shown.devicePixelRatio())));
}

// The board and both score sheets on screen are up to date with the game.
inline void verifyGameOnScreen(winMain *window)
{
    verifyDiceOnScreen(window);
    verifyCurrentOnScreen(window->lstHumanScore());
    verifyCurrentOnScreen(window->lstComputerScore());
}
