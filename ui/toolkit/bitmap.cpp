// An off-screen 32-bit bitmap with its canvas, at a pixel ratio.
#include "ui/toolkit/bitmap.h"

#include <QPainter>
#include <QtMath>

namespace lum {

// Keeps a drawing measured in logical pixels on an image of device pixels. A new size or ratio
// means a new blank image, into which the old content is drawn before it replaces image_. While
// seeThrough() holds, pixels of the transparent colour are stored with alpha 0, and picture and
// pixel turn them back into that colour. blankImage reads the size, ratio and transparent colour,
// so those members must stay declared before image_.
Bitmap::Bitmap(int width, int height, const QColor& colour, qreal ratio)
    : size_(width, height), ratio_(ratio), image_(blankImage(colour))
{
}

QImage Bitmap::blankImage(const QColor& colour) const
{
    // Rounded up so that a fraction still gets a device pixel: 15 pixels at ratio 1.5 are 22.5,
    // stored as 23.
    QImage image(qCeil(size_.width() * ratio_), qCeil(size_.height() * ratio_),
                 seeThrough() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio_);
    image.fill(stored(colour));
    return image;
}

QColor Bitmap::stored(const QColor& colour) const
{
    return seeThrough() && colour.rgb() == *transparentColour_ ? QColor(Qt::transparent) : colour;
}

void Bitmap::setSize(int width, int height, const QColor& newPixels)
{
    if (QSize(width, height) == size_)
        return;
    size_ = QSize(width, height);
    QImage resized = blankImage(newPixels);
    QPainter painter(&resized);
    // Source mode replaces the fill; blending would let newPixels show through the see-through
    // pixels kept.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = resized;  // the canvas keeps drawing on image_
}

void Bitmap::setRatio(qreal ratio)
{
    if (ratio == ratio_)
        return;
    // Must come before ratio_ changes, because picture() goes by the ratio the old image was made
    // for.
    const QImage shown = picture();
    ratio_ = ratio;
    QImage resampled = blankImage(Qt::white);
    QPainter painter(&resampled);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), shown);
    painter.end();
    image_ = resampled;
    clearTransparentPixels();
}

void Bitmap::setTransparentColour(const QColor& colour)
{
    if (ratio_ == 1) {
        transparentColour_ = colour.rgb();
        return;
    }
    // The pixels keep their look: those see-through so far become their colour, then those of the new
    // transparent colour become see-through.
    const QImage shown = picture();
    transparentColour_ = colour.rgb();
    image_ = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    clearTransparentPixels();
}

void Bitmap::clearTransparentPixels()
{
    if (!seeThrough())
        return;
    // Compares alpha too, so partly covered edge pixels never match and keep their blend.
    const QRgb opaqueKey = *transparentColour_ | 0xff000000u;
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            if (line[x] == opaqueKey)
                line[x] = 0;
    }
}

QImage Bitmap::picture() const
{
    if (!seeThrough())
        return image_;
    QImage shown(image_.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio_);
    shown.fill(*transparentColour_);
    QPainter painter(&shown);
    painter.drawImage(0, 0, image_);
    painter.end();
    return shown;
}

QRgb Bitmap::pixel(int x, int y) const
{
    const QPoint at(qFloor(x * ratio_), qFloor(y * ratio_));
    if (!seeThrough() || !image_.valid(at))
        return image_.pixel(at);
    // Read as stored, premultiplied: what the pixel does not cover shows the transparent colour.
    const QRgb p = reinterpret_cast<const QRgb*>(image_.constScanLine(at.y()))[at.x()];
    // With alpha 128, stored red 100 and a key red of 200, uncovered is 127 and the key adds
    // (25400 + 127) / 255 = 100, giving 200. Adding 127 rounds to nearest.
    const int uncovered = 255 - qAlpha(p);
    const QRgb key = *transparentColour_;
    return qRgb(qRed(p) + (qRed(key) * uncovered + 127) / 255, qGreen(p) + (qGreen(key) * uncovered + 127) / 255,
                qBlue(p) + (qBlue(key) * uncovered + 127) / 255);
}

}  // namespace lum
