// Pixel-exact drawing on a 32-bit bitmap at ratio 1, smoothed above it; the notes say where Qt's
// conventions need adjusting.
#include "ui/toolkit/canvas.h"

#include "ui/toolkit/bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lum {

namespace {

int sign(int v)
{
    return (v > 0) - (v < 0);
}

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(target) {}

QImage& Canvas::image()
{
    return target_.image_;
}

bool Canvas::exact() const
{
    return target_.ratio() == 1;
}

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
    const QRect visible = rect.intersected(target_.rect());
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

QColor Canvas::ink(QPainter& painter, const QColor& colour) const
{
    if (target_.stored(colour).alpha() == 0) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        return Qt::black;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return colour;
}

void Canvas::fillRect(const QRect& rect)
{
    if (clearBrush_)
        return;
    QPainter painter(&image());
    painter.fillRect(rect, exact() ? brushColour_ : ink(painter, brushColour_));
    painter.end();
    changed(rect);
}

void Canvas::frameRect(const QRect& rect)
{
    QPainter painter(&image());
    if (!exact()) {
        // A ring as wide as the pen, inside the rectangle.
        const QColor colour = ink(painter, penColour_);
        const QRegion ring = QRegion(rect) - QRegion(rect.adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_));
        for (const QRect& part : ring)
            painter.fillRect(part, colour);
        painter.end();
        changed(rect);
        return;
    }
    preparePainter(painter);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines QRect(l, t, w, h) on columns l and l + w, one further than the rect covers.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.end();
    changed(rect);
}

void Canvas::ellipse(const QRect& box)
{
    QPainter painter(&image());
    if (!exact()) {
        // The outline as a ring as wide as the pen inside the box, the inside laid over its inner edge,
        // so that the two blend there and nothing below shows through between them.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF outer(box);
        const QRectF inner = outer.adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_);
        QPainterPath outline;
        outline.addEllipse(outer);
        if (clearBrush_)
            outline.addEllipse(inner);
        painter.setBrush(ink(painter, penColour_));
        painter.drawPath(outline);
        if (!clearBrush_) {
            painter.setBrush(ink(painter, brushColour_));
            painter.drawEllipse(inner);
        }
        painter.end();
        changed(box);
        return;
    }
    preparePainter(painter);
    // As with drawRect, the outline would reach one pixel past the box's right and bottom edge.
    painter.drawEllipse(box.adjusted(0, 0, -1, -1));
    painter.end();
    changed(box);
}

void Canvas::line(const QPoint& from, const QPoint& to)
{
    if (!exact()) {
        QPainter painter(&image());
        const QColor colour = ink(painter, penColour_);
        if (penWidth_ == 1 && from != to && (from.x() == to.x() || from.y() == to.y())) {
            // Along a row or a column: the pixels from `from` up to, but not including, `to`.
            const QPoint last = to - QPoint(sign(to.x() - from.x()), sign(to.y() - from.y()));
            const QPoint topLeft(std::min(from.x(), last.x()), std::min(from.y(), last.y()));
            const QPoint bottomRight(std::max(from.x(), last.x()), std::max(from.y(), last.y()));
            painter.fillRect(QRect(topLeft, bottomRight), colour);
        } else if (from != to) {
            // Slanted or wide: smoothed, from the middle of pixel `from` to the middle of pixel `to`.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(colour, penWidth_, Qt::SolidLine, penWidth_ > 1 ? Qt::RoundCap : Qt::FlatCap));
            const QPointF middle(0.5, 0.5);
            painter.drawLine(QPointF(from) + middle, QPointF(to) + middle);
        }
    } else if (penWidth_ > 1) {
        QPainter painter(&image());
        preparePainter(painter);
        painter.drawLine(from, to);
    } else {
        // Qt's thin lines leave out the pixel furthest right or down, whichever end that is; this walk
        // leaves out the end point in every direction.
        QImage& target = image();
        const QRgb colour = penColour_.rgb();
        const int dx = std::abs(to.x() - from.x());
        const int dy = -std::abs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1;
        const int sy = from.y() < to.y() ? 1 : -1;
        int error = dx + dy;
        for (QPoint p = from; p != to;) {
            if (target.rect().contains(p))
                target.setPixel(p, colour);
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
    QPainter painter(&image());
    QFont font = font_;
    QColor colour = fontColour_;
    if (!exact()) {
        font.setStyleStrategy(QFont::PreferAntialias);
        colour = ink(painter, fontColour_);
    }
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics(font_, &image());
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    painter.end();
    changed(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()).adjusted(-2, 0, 2, 0));
}

int Canvas::textWidth(const QString& text) const
{
    return QFontMetrics(font_, &target_.image_).horizontalAdvance(text);
}

void Canvas::copyRect(const QRect& dest, const Bitmap& source, const QRect& sourceRect)
{
    QPainter painter(&image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (exact() && source.ratio() == 1) {
        painter.drawImage(dest, source.image(), sourceRect);
    } else {
        // The source rectangle in the source's device pixels; see-through pixels stay so only between
        // bitmaps that mean the same colour by them, else they are copied as their colour.
        const qreal r = source.ratio();
        const QRectF from(sourceRect.x() * r, sourceRect.y() * r, sourceRect.width() * r, sourceRect.height() * r);
        const bool keepSeeThrough = target_.seeThrough() && target_.transparentColour() == source.transparentColour();
        if (source.seeThrough() && !keepSeeThrough) {
            painter.fillRect(dest, QColor::fromRgb(*source.transparentColour()));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        painter.drawImage(QRectF(dest), source.image(), from);
    }
    painter.end();
    changed(dest);
}

void Canvas::draw(const QPoint& at, const Bitmap& source)
{
    const QRect dest = QRect(at, source.size()).intersected(target_.rect());
    if (dest.isEmpty())
        return;
    if (!source.transparentColour()) {
        copyRect(dest, source, dest.translated(-at));
        return;
    }
    if (!exact() || source.ratio() != 1) {
        // The source's see-through pixels let the target show, their smoothed edges in part.
        QPainter painter(&image());
        painter.setClipRect(dest);
        painter.drawImage(QPointF(at), source.image());
        painter.end();
        changed(dest);
        return;
    }
    const QRgb key = *source.transparentColour() & RGB_MASK;
    for (int y = dest.top(); y <= dest.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.image().constScanLine(y - at.y())) + (dest.left() - at.x());
        auto* to = reinterpret_cast<QRgb*>(image().scanLine(y)) + dest.left();
        for (int i = 0; i < dest.width(); ++i)
            if ((from[i] & RGB_MASK) != key)
                to[i] = from[i];
    }
    changed(dest);
}

}  // namespace lum
