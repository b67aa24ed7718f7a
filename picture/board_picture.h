// The board drawn as the window draws it (grid, walls, numbers, path, the frame round it), with
// QPainter on any paint device: an image, an SVG generator, a PDF writer or a printer.
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace lum {

// The picture's size in the window's pixels: the board and its frame.
QSize boardPictureSize();

// Paints the board's picture as large as fits in `target`, in its middle; with the recorded path
// when `withPath`.
void paintBoard(QPainter& painter, const QRectF& target, bool withPath);

// A page for paper: the puzzle's name at the top, the board as large as fits below it.
void paintBoardPage(QPainter& painter, const QRectF& page, const QString& name, bool withPath);

}  // namespace lum
