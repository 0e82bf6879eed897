#pragma once

// What the player sees. QWidget::grab() paints a widget afresh from its state, so a change that
// never asked for a repaint still looks right in it; the window's backing store keeps what was
// last painted there, and only a real repaint changes it.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// Lets every pending repaint happen.
inline void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The colour of the pixel at the top-left of point (x, y), on any pixel ratio.
inline QColor At(const QImage &image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
}

// The widget as its window last painted it, in the widget's own points, once pending events
// have run. Nothing is painted for the purpose: on the offscreen platform the screen's grab of a
// window is a copy of its backing store. A new window paints everything when it is first
// exposed, which happens here at the latest: look once before the change under test, or that
// first picture shows the change whether or not it asked for a repaint.
inline QImage OnScreen(QWidget *widget)
{
    Settle();
    QWidget *window = widget->window();
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    const qreal ratio = window->devicePixelRatio();
    const QRectF area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QImage image = shown.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect())
                       .convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The widget as it paints now, whatever repaints are pending. Taken after OnScreen, it tells
// whether the screen is current.
inline QImage Shot(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
