/*
 * Forwards paint and mouse-press events to the owner's Paint and MouseDown hooks, giving Paint a
 * Graphics sized to the whole canvas.
 */
#include "toolkit/Canvas.h"

#include "toolkit/Graphics.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::Refresh(bool immediately)
{
    if (immediately)
        repaint();
    else
        update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Graphics g(painter, width(), height());
    if (Paint)
        Paint(g);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // Positions round down, so 12.7 gives 12; without a hook the press stays unaccepted.
    const bool handled = MouseDown && MouseDown(int(std::floor(at.x())), int(std::floor(at.y())));
    event->setAccepted(handled);
}
