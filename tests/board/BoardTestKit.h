#pragma once

// Small helpers shared by the board tests: the pixel reads of tests/support, a colour test and a
// count of the paints a widget receives.

#include "support/DiceFaces.h"
#include "support/OnScreen.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

namespace BoardTestKit {

using ::At;
using ::IsDark;
using ::Settle;
using ::Shot;

inline bool IsWhitish(const QColor &c)
{
    return c.red() >= 235 && c.green() >= 235 && c.blue() >= 235;
}

// Counts the paint events that reach one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget)
        : mWidget(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintCounter() override
    {
        if (mWidget)
            mWidget->removeEventFilter(this);
    }

    int count = 0;

    // Flushes what is pending, then starts counting afresh.
    void Restart()
    {
        Settle();
        count = 0;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mWidget && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QPointer<QWidget> mWidget;
};

} // namespace BoardTestKit
