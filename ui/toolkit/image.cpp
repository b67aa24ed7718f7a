// An image control that can be clicked.
#include "ui/toolkit/image.h"

#include <QMouseEvent>
#include <QPainter>

namespace lum {

// Paints a picture at the widget's top-left corner, sizes the widget to it, and reports a left
// press and release inside it as a click.
Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::setPicture(const QImage& picture)
{
    picture_ = picture;
    resize(picture_.size());
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void Image::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button before the release clears the flag, so that left release is no
    // click.
    pressed_ = event->button() == Qt::LeftButton;
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

}  // namespace lum
