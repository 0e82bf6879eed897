/*
 * Paints the stored image at its own size from the top-left corner. SetImage schedules a repaint
 * through update().
 */
#include "info/ImageViewer.h"

#include <QPainter>

ImageViewer::ImageViewer(QWidget *parent)
    : QWidget(parent)
{
}

void ImageViewer::SetImage(const QImage &image)
{
    mImage = image;
    update();
}

void ImageViewer::paintEvent(QPaintEvent *)
{
    if (mImage.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), mImage);
}
