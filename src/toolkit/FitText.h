#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// System fonts differ between desktops in width and in line height, while every control keeps
// its design box. These controls keep their design font wherever the text fits and shrink it,
// only as far as needed, where it does not; font() stays the design font.

// The largest pixel size, from the font's own down to a legible floor, at which one line of
// text fits the box: its advance within the width and its line height within the height. With
// no text only the line height counts.
QFont FontToFit(const QFont &font, const QSize &box, const QString &text = {});

// A one-line label.
class FitLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    // The font the current text is drawn in.
    QFont ShownFont() const;
    // Where the text goes: the whole label.
    QRect CaptionArea() const { return contentsRect(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

class FitCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;
    QFont ShownFont() const;
    // Where the caption goes, right of the box.
    QRect CaptionArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class FitButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    QFont ShownFont() const;
    // Where the caption may go: inside the face, a little clear of its edges.
    QRect CaptionArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
