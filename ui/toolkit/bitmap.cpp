// An off-screen 32-bit bitmap with its canvas.
#include "bitmap.h"

#include <QPainter>

namespace lum {

Bitmap::Bitmap(int width, int height, const QColor& colour) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(colour);
}

void Bitmap::setSize(int width, int height, const QColor& newPixels)
{
    if (QSize(width, height) == image_.size())
        return;
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(newPixels);
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = resized;  // the canvas keeps drawing on image_
}

void Bitmap::setTransparentColour(const QColor& colour)
{
    transparentColour_ = colour.rgb();
}

}  // namespace lum
