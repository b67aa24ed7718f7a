// A paint box: a plain rectangle that handlers draw on, with its paint and mouse events and an overlay.
#pragma once

#include "ui/toolkit/surface.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace lum {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent);

    // Drawing here shows in the box; a paint event repaints from what was drawn last.
    Canvas& canvas() { return surface_.canvas(); }
    const Bitmap& screen() { return surface_.bitmap(); }

    // Drawn over the picture at every paint, on the screen only: screen() never holds it. Changes show
    // where update() asks for them.
    void setOverlay(std::function<void(QPainter&)> overlay);

signals:
    // Emitted inside the paint event; what the handler draws is shown by that event.
    void painting();
    // Positions are in the box's pixels. While a button is held the box keeps the mouse, so moves and
    // the release arrive also from outside it, with positions beyond its edges.
    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);  // with or without a button held
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Surface surface_;
    std::function<void(QPainter&)> overlay_;
};

}  // namespace lum
