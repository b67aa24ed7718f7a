// Pixel-exact drawing on a 32-bit image; the notes say where Qt's conventions need adjusting.
#include "canvas.h"

#include "bitmap.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>
#include <utility>

namespace lum {

Canvas::Canvas(QImage& target) : target_(&target) {}

void Canvas::setPen(const QColor& colour, int width)
{
    penColour_ = colour;
    penWidth_ = width;
}

void Canvas::setBrush(const QColor& colour)
{
    brushColour_ = colour;
    clearBrush_ = false;
}

void Canvas::setClearBrush()
{
    clearBrush_ = true;
}

void Canvas::setFont(const QFont& font, const QColor& colour)
{
    font_ = font;
    font_.setStyleStrategy(QFont::NoAntialias);
    fontColour_ = colour;
}

void Canvas::setOnChange(std::function<void(const QRect&)> onChange)
{
    onChange_ = std::move(onChange);
}

void Canvas::changed(const QRect& rect)
{
    const QRect visible = rect.intersected(target_->rect());
    if (onChange_ && !visible.isEmpty())
        onChange_(visible);
}

void Canvas::preparePainter(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Wider pens get round ends.
    QPen pen(penColour_, penWidth_, Qt::SolidLine, penWidth_ > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(clearBrush_ ? QBrush(Qt::NoBrush) : QBrush(brushColour_));
}

void Canvas::fillRect(const QRect& rect)
{
    if (clearBrush_)
        return;
    QPainter painter(target_);
    painter.fillRect(rect, brushColour_);
    painter.end();
    changed(rect);
}

void Canvas::frameRect(const QRect& rect)
{
    QPainter painter(target_);
    preparePainter(painter);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines QRect(l, t, w, h) on columns l and l + w, one further than the rect covers.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.end();
    changed(rect);
}

void Canvas::ellipse(const QRect& box)
{
    QPainter painter(target_);
    preparePainter(painter);
    // As with drawRect, the outline would reach one pixel past the box's right and bottom edge.
    painter.drawEllipse(box.adjusted(0, 0, -1, -1));
    painter.end();
    changed(box);
}

void Canvas::line(const QPoint& from, const QPoint& to)
{
    if (penWidth_ > 1) {
        QPainter painter(target_);
        preparePainter(painter);
        painter.drawLine(from, to);
    } else {
        // Qt's thin lines leave out the pixel furthest right or down, whichever end that is; this walk
        // leaves out the end point in every direction.
        const QRgb colour = penColour_.rgb();
        const int dx = std::abs(to.x() - from.x());
        const int dy = -std::abs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1;
        const int sy = from.y() < to.y() ? 1 : -1;
        int error = dx + dy;
        for (QPoint p = from; p != to;) {
            if (target_->rect().contains(p))
                target_->setPixel(p, colour);
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                p.rx() += sx;
            }
            if (twice <= dx) {
                error += dx;
                p.ry() += sy;
            }
        }
    }
    const int reach = penWidth_;
    changed(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

void Canvas::textOut(int x, int y, const QString& text)
{
    QPainter painter(target_);
    painter.setFont(font_);
    painter.setPen(fontColour_);
    const QFontMetrics metrics(font_, target_);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    painter.end();
    changed(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()).adjusted(-2, 0, 2, 0));
}

int Canvas::textWidth(const QString& text) const
{
    return QFontMetrics(font_, target_).horizontalAdvance(text);
}

void Canvas::copyRect(const QRect& dest, const Bitmap& source, const QRect& sourceRect)
{
    QPainter painter(target_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dest, source.image(), sourceRect);
    painter.end();
    changed(dest);
}

void Canvas::draw(const QPoint& at, const Bitmap& source)
{
    const QRect dest = QRect(at, source.size()).intersected(target_->rect());
    if (dest.isEmpty())
        return;
    if (!source.transparentColour()) {
        copyRect(dest, source, dest.translated(-at));
        return;
    }
    const QRgb key = *source.transparentColour() & RGB_MASK;
    for (int y = dest.top(); y <= dest.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.image().constScanLine(y - at.y())) + (dest.left() - at.x());
        auto* to = reinterpret_cast<QRgb*>(target_->scanLine(y)) + dest.left();
        for (int i = 0; i < dest.width(); ++i)
            if ((from[i] & RGB_MASK) != key)
                to[i] = from[i];
    }
    changed(dest);
}

}  // namespace lum
