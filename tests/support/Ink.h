#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// The pixel of an area that differs most in lightness from the area's ground: the full ink of
// any text drawn there, whatever the font. The ground itself when nothing is drawn.
inline QColor StrongestInk(const QImage &image, const QRect &area, const QColor &ground)
{
    const auto distance = [&](const QColor &c) { return qAbs(c.lightness() - ground.lightness()); };
    QColor ink = ground;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (distance(c) > distance(ink))
                ink = c;
        }
    return ink;
}
