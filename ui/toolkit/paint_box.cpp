// A paint box with paint and mouse events and an overlay.
#include "ui/toolkit/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace lum {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), surface_(*this, Qt::white)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::setOverlay(std::function<void(QPainter&)> overlay)
{
    overlay_ = std::move(overlay);
    update();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    surface_.paint(*event, [this] { emit painting(); });
    if (overlay_) {
        QPainter painter(this);
        overlay_(painter);
    }
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), at.x(), at.y());
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt turns the second press of a quick pair into a double click; here it is a press like any other.
    mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseReleased(event->button(), at.x(), at.y());
}

}  // namespace lum
