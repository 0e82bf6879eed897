/*
 * Shrinks a font one pixel size at a time until a line of text fits a box, and has a label, a
 * check box and a push button paint with that font while their own font() is left as it was. Each
 * control takes the caption box its style gives, asks FontToFit for a font and paints itself with
 * it.
 */
#include "toolkit/FitText.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kSmallestPixelSize = 6;
// Room left between a button's caption and the sides of its face.
constexpr int kCaptionAir = 3;

// An empty text fits whenever the line height does; only then is the width ignored.
bool fits(const QFont &font, const QSize &box, const QString &text)
{
    const QFontMetrics metrics(font);
    return metrics.height() <= box.height() &&
           (text.isEmpty() || metrics.horizontalAdvance(text) <= box.width());
}

// The style draws a button's caption in the painter's font, not the widget's.
void drawButton(QWidget *control, QStyleOptionButton option, QStyle::ControlElement element,
                const QFont &font)
{
    QStylePainter painter(control);
    painter.setFont(font);
    // The option's metrics are replaced as well, so any layout the style bases on them matches the
    // font it paints.
    option.fontMetrics = QFontMetrics(font);
    painter.drawControl(element, option);
}

} // namespace

QFont FontToFit(const QFont &font, const QSize &box, const QString &text)
{
    if (fits(font, box, text))
        return font;
    QFont fitted = font;
    // A font sized in points reports a pixel size of -1, so the size is read from the resolved
    // font instead.
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Steps down at least once, since the starting size already failed; at 6 the loop stops even
    // if the text still overflows, so a 13-pixel font that fits nowhere ends at 6.
    do
        fitted.setPixelSize(--size);
    while (size > kSmallestPixelSize && !fits(fitted, box, text));
    return fitted;
}

QFont FitLabel::ShownFont() const
{
    return FontToFit(font(), CaptionArea().size(), text());
}

void FitLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(ShownFont());
    style()->drawItemText(&painter, CaptionArea(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

QRect FitCheckBox::CaptionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

QFont FitCheckBox::ShownFont() const
{
    return FontToFit(font(), CaptionArea().size(), text());
}

void FitCheckBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    drawButton(this, option, QStyle::CE_CheckBox, ShownFont());
}

QRect FitButton::CaptionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
        .adjusted(kCaptionAir, 0, -kCaptionAir, 0);
}

QFont FitButton::ShownFont() const
{
    return FontToFit(font(), CaptionArea().size(), text());
}

void FitButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    drawButton(this, option, QStyle::CE_PushButton, ShownFont());
}
