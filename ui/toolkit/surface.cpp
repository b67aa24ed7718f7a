// A widget's retained picture, drawn on by handlers and copied to the screen by paint events.
#include "ui/toolkit/surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace lum {

Surface::Surface(QWidget& widget, const QColor& background)
    : widget_(widget),
      background_(background),
      bitmap_(widget.width(), widget.height(), background, widget.devicePixelRatioF())
{
    bitmap_.canvas().setOnChange([this](const QRect& rect) {
        if (!painting_)
            widget_.update(rect);
    });
}

void Surface::fitWidget()
{
    // A hidden widget takes its new size at once but hears of it only when shown, so ask here; the
    // ratio changes when the window moves to a screen of another pixel density.
    bitmap_.setRatio(widget_.devicePixelRatioF());
    bitmap_.setSize(widget_.width(), widget_.height(), background_);
}

Canvas& Surface::canvas()
{
    fitWidget();
    return bitmap_.canvas();
}

const Bitmap& Surface::bitmap()
{
    fitWidget();
    return bitmap_;
}

void Surface::paint(QPaintEvent& event, const std::function<void()>& handler)
{
    fitWidget();
    painting_ = true;
    handler();
    painting_ = false;
    QPainter painter(&widget_);
    const QRectF shown(event.rect());
    const qreal r = bitmap_.ratio();
    painter.drawImage(shown, bitmap_.image(), QRectF(shown.topLeft() * r, shown.size() * r));
}

}  // namespace lum
