// An off-screen 32-bit bitmap with its canvas, optionally drawn with a transparent colour, at a pixel
// ratio: above 1 it holds that many device pixels along each pixel's side, for sharp high-density screens.
#pragma once

#include "ui/toolkit/canvas.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <optional>

namespace lum {

// Sizes, rectangles and coordinates are in pixels of the drawing (logical pixels); the image holds the
// device pixels. At ratio 1 the two are the same and every drawing operation is pixel-exact. Above it,
// edges are smoothed, and a bitmap with a transparent colour keeps the pixels of that colour see-through
// (smoothed edges partly so), so that drawing it blends its edges into the target.
class Bitmap {
public:
    // A new bitmap is opaque and, unless told otherwise, white.
    Bitmap(int width, int height, const QColor& colour = Qt::white, qreal ratio = 1);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QSize size() const { return size_; }
    QRect rect() const { return QRect(QPoint(0, 0), size_); }
    qreal ratio() const { return ratio_; }

    // Keeps the pixels where the old and the new size overlap; the new pixels are white unless told otherwise.
    void setSize(int width, int height, const QColor& newPixels = Qt::white);
    // Device pixels per pixel. The picture is kept, resampled; what is drawn anew is sharp again.
    void setRatio(qreal ratio);

    // From now on, pixels of exactly this colour leave the target unchanged when the bitmap is drawn.
    void setTransparentColour(const QColor& colour);
    std::optional<QRgb> transparentColour() const { return transparentColour_; }
    // Whether the image keeps see-through pixels: above ratio 1, with a transparent colour.
    bool seeThrough() const { return ratio_ != 1 && transparentColour_; }

    // The colour a pixel shows; above ratio 1 that of its top-left device pixel.
    QRgb pixel(int x, int y) const;
    // The device pixels as stored: see-through ones are transparent.
    const QImage& image() const { return image_; }
    // The device pixels as they show, see-through ones in the transparent colour; at ratio 1 image().
    QImage picture() const;
    Canvas& canvas() { return canvas_; }

private:
    friend class Canvas;

    // A device image for the current size, ratio and transparency, filled with the colour.
    QImage blankImage(const QColor& colour) const;
    // The colour as stored: transparent when it is the see-through colour.
    QColor stored(const QColor& colour) const;
    // Makes the opaque pixels of exactly the transparent colour see-through.
    void clearTransparentPixels();

    QSize size_;
    qreal ratio_;
    std::optional<QRgb> transparentColour_;
    QImage image_;
    Canvas canvas_{*this};
};

}  // namespace lum
