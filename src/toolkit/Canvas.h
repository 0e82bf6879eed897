#pragma once

#include <QWidget>
#include <functional>

class Graphics;

// A plain drawing surface whose owner supplies the painting and the mouse-down handling.
class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    // Asks for a repaint of the whole surface; later from the event loop unless immediately.
    void Refresh(bool immediately = false);

    std::function<void(Graphics &g)> Paint;
    // The press point in the canvas's own points; true means the press was handled.
    std::function<bool(int x, int y)> MouseDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
