/*
 * Draws simple shapes in one current colour on a borrowed painter, saving and restoring it
 * wherever a call changes pen, brush or antialiasing.
 */
#include "toolkit/Graphics.h"

#include <QPainter>

Graphics::Graphics(QPainter &painter, qreal width, qreal height)
    : mPainter(painter)
    , mWidth(width)
    , mHeight(height)
{
}

void Graphics::FillRectangle(qreal x, qreal y, qreal width, qreal height)
{
    mPainter.fillRect(QRectF(x, y, width, height), mColor);
}

void Graphics::DrawRectangle(qreal x, qreal y, qreal width, qreal height)
{
    mPainter.save();
    mPainter.setRenderHint(QPainter::Antialiasing, false);
    mPainter.setPen(QPen(mColor, 1.0));
    mPainter.setBrush(Qt::NoBrush);
    // The stroke is centred half a point in, so it covers the outer pixel ring: width 10 at x 0
    // covers pixels 0 to 9.
    mPainter.drawRect(QRectF(x + 0.5, y + 0.5, width - 1.0, height - 1.0));
    mPainter.restore();
}

void Graphics::FillOval(qreal x, qreal y, qreal width, qreal height)
{
    mPainter.save();
    mPainter.setRenderHint(QPainter::Antialiasing, true);
    mPainter.setPen(Qt::NoPen);
    mPainter.setBrush(mColor);
    mPainter.drawEllipse(QRectF(x, y, width, height));
    mPainter.restore();
}
