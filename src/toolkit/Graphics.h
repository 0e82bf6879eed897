#pragma once

#include <QColor>

class QPainter;

// The drawing context handed to paint hooks: a painter already moved to the origin of the
// area being drawn, with that area's size, one drawing colour, and a bold-text switch and a
// text colour that the owner reads back when it draws its own text.
class Graphics {
public:
    Graphics(QPainter &painter, qreal width, qreal height);

    qreal Width() const { return mWidth; }
    qreal Height() const { return mHeight; }

    QColor DrawingColor() const { return mColor; }
    void SetDrawingColor(const QColor &color) { mColor = color; }

    bool Bold() const { return mBold; }
    void SetBold(bool bold) { mBold = bold; }

    // Invalid until a hook sets it: the owner's standard text colour then applies.
    QColor TextColor() const { return mTextColor; }
    void SetTextColor(const QColor &color) { mTextColor = color; }

    void FillRectangle(qreal x, qreal y, qreal width, qreal height);
    // One-point outline lying inside the rectangle, so a fill one point in is framed exactly.
    void DrawRectangle(qreal x, qreal y, qreal width, qreal height);
    void FillOval(qreal x, qreal y, qreal width, qreal height);

private:
    QPainter &mPainter;
    qreal mWidth;
    qreal mHeight;
    QColor mColor = Qt::black;
    bool mBold = false;
    QColor mTextColor;
};
