// A canvas over one bitmap: pen, brush and font; pixel-exact drawing with antialiasing off at ratio 1,
// smoothed edges above it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace lum {

class Bitmap;

// Every QRect names the pixels it covers, as in Qt: QRect(l, t, w, h) covers columns l to l + w - 1,
// so a rectangle given with its right and bottom edge excluded, (l, t)-(r, b), is QRect(l, t, r - l, b - t).
// Coordinates are the bitmap's pixels at every ratio. Above ratio 1, lines and outlines are as wide as
// their pen in pixels of the drawing, ellipses, slanted lines and text are smoothed, and drawing in a
// see-through bitmap's transparent colour makes what it covers see-through.
class Canvas {
public:
    explicit Canvas(Bitmap& target);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setPen(const QColor& colour, int width = 1);
    void setBrush(const QColor& colour);  // a solid brush
    void setClearBrush();                 // shapes get their outline only, fills draw nothing
    void setFont(const QFont& font, const QColor& colour);

    // Fills the rectangle with the brush.
    void fillRect(const QRect& rect);
    // The closed outline, in the pen, of the outermost pixels of the rectangle.
    void frameRect(const QRect& rect);
    // An ellipse filling the rectangle: inside in the brush, outline in the pen.
    void ellipse(const QRect& box);
    // A line in the pen from `from` up to, but not including, `to`.
    void line(const QPoint& from, const QPoint& to);
    // Text with the top of its character cell at y, on a clear background; glyphs are not smoothed.
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;

    // Copies a rectangle of `source` into a rectangle of the same size here, opaque: the target shows what
    // the source shows (a see-through copy between see-through bitmaps of one transparent colour).
    void copyRect(const QRect& dest, const Bitmap& source, const QRect& sourceRect);
    // Draws all of `source` with its top-left corner at `at`, leaving pixels of its transparent colour out.
    void draw(const QPoint& at, const Bitmap& source);

    // Told of every rectangle that a drawing operation may have changed.
    void setOnChange(std::function<void(const QRect&)> onChange);

private:
    void preparePainter(QPainter& painter) const;
    // Above ratio 1: sets the painter to put the colour on, or to take off what is there where the colour
    // is the see-through one; returns the colour to paint with.
    QColor ink(QPainter& painter, const QColor& colour) const;
    void changed(const QRect& rect);
    QImage& image();
    bool exact() const;  // at ratio 1

    Bitmap& target_;
    QColor penColour_ = Qt::black;
    int penWidth_ = 1;
    QColor brushColour_ = Qt::white;
    bool clearBrush_ = false;
    QFont font_;
    QColor fontColour_ = Qt::black;
    std::function<void(const QRect&)> onChange_;
};

}  // namespace lum
