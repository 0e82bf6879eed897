/*
 * Writes text and ground colours into a control's own palette, replacing what it would inherit.
 */
#include "toolkit/FixedColors.h"

#include <QWidget>

void SetTextColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    control->setPalette(palette);
}

QColor TextColor(const QWidget *control)
{
    return control->palette().color(QPalette::WindowText);
}

void SetBackgroundColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color);
    control->setPalette(palette);
    // Without this the Window colour is set but never painted.
    control->setAutoFillBackground(true);
}
