// An off-screen 32-bit bitmap with its canvas, optionally drawn with a transparent colour.
#pragma once

#include "canvas.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <optional>

namespace lum {

class Bitmap {
public:
    // A new bitmap is opaque and, unless told otherwise, white.
    Bitmap(int width, int height, const QColor& colour = Qt::white);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QSize size() const { return image_.size(); }
    QRect rect() const { return image_.rect(); }

    // Keeps the pixels where the old and the new size overlap; the new pixels are white unless told otherwise.
    void setSize(int width, int height, const QColor& newPixels = Qt::white);

    // From now on, pixels of exactly this colour leave the target unchanged when the bitmap is drawn.
    void setTransparentColour(const QColor& colour);
    std::optional<QRgb> transparentColour() const { return transparentColour_; }

    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }
    const QImage& image() const { return image_; }
    Canvas& canvas() { return canvas_; }

private:
    QImage image_;
    std::optional<QRgb> transparentColour_;
    Canvas canvas_{image_};
};

}  // namespace lum
