#pragma once

#include <QApplication>
#include <QWidget>

// How many windows of one class are on screen.
template <typename Window> int visibleWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<Window *>(widget) && widget->isVisible())
            ++count;
    return count;
}
