/*
 * Loads pictures lazily and stretches them to fit a viewer. PictureItem holds a name and a cached
 * QImage. DonatePayPal keeps a single function-static item, so the resource is read at most once
 * per successful load.
 */
#include "info/Picture.h"

#include "info/ImageViewer.h"

#include <QPainter>
#include <utility>

PictureItem::PictureItem(QString name)
    : mName(std::move(name))
{
}

QImage PictureItem::Picture()
{
    // Only a successful load is kept; a missing picture is looked for again next time.
    if (mCache.isNull())
        mCache = QImage(mName);
    return mCache;
}

QImage DonatePayPal()
{
    // The static is constructed on the first call only, and that one cache then serves every later
    // call.
    static PictureItem item(QStringLiteral(":/DonatePayPal"));
    return item.Picture();
}

QImage StretchedTo(const QImage &source, const QSize &size, qreal pixelRatio)
{
    // The buffer is sized in device pixels. A size of 190×105 at ratio 2 gives 380×210 pixels, and
    // the painter below still draws in points.
    QImage fitted(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    fitted.setDevicePixelRatio(pixelRatio);
    // A freshly made QImage holds undefined pixels, so it is cleared before any drawing.
    fitted.fill(Qt::transparent);
    QPainter painter(&fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole source rectangle goes into the target rectangle. A source with a different aspect
    // ratio is stretched, not cropped.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), source, QRectF(source.rect()));
    return fitted;
}

void FitPictureToViewer(ImageViewer &viewer)
{
    const QImage current = viewer.Image();
    if (current.isNull())
        return;
    viewer.SetImage(StretchedTo(current, viewer.size(), viewer.devicePixelRatioF()));
}
