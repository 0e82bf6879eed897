#pragma once

#include <QImage>
#include <QString>

class ImageViewer;

// A picture loaded by name on first use and kept for the rest of the run. A load that finds
// nothing keeps nothing, so the next call tries again.
class PictureItem {
public:
    explicit PictureItem(QString name);

    QImage Picture();

private:
    QString mName;
    QImage mCache;
};

// The donation button picture from the program's resources, or a null image without it.
QImage DonatePayPal();

// The whole of source stretched over size points, each axis on its own; the result carries
// an alpha channel and pixelRatio pixels per point.
QImage StretchedTo(const QImage &source, const QSize &size, qreal pixelRatio);

// Replaces the viewer's picture with one exactly the viewer's current size; an empty viewer
// stays empty.
void FitPictureToViewer(ImageViewer &viewer);
