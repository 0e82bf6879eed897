#pragma once

// Small helpers shared by the board tests: pixel reads in widget points and a count of the
// paints a widget receives.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace BoardTestKit {

// The widget as it paints now, whatever repaints are pending.
inline QImage Shot(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour of the pixel at the top-left of point (x, y), on any pixel ratio.
inline QColor At(const QImage &image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
}

inline bool IsWhitish(const QColor &c)
{
    return c.red() >= 235 && c.green() >= 235 && c.blue() >= 235;
}

inline bool IsDark(const QColor &c)
{
    return c.red() <= 60 && c.green() <= 60 && c.blue() <= 60;
}

// Lets every pending repaint happen.
inline void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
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
