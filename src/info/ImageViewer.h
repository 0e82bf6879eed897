#pragma once

#include <QImage>
#include <QWidget>

// Shows one picture from its top-left corner; an empty viewer shows nothing at all.
class ImageViewer : public QWidget {
    Q_OBJECT

public:
    explicit ImageViewer(QWidget *parent = nullptr);

    QImage Image() const { return mImage; }
    void SetImage(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage mImage;
};
