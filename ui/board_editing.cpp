// Editing the board with the mouse in new mode: numbers by a press in a cell's centre, walls by dragging
// near an edge. The paint box's mouse handlers live here and pass play-mode input on to the path drag.
#include "ui/Unit1.h"

#include "core/board.h"
#include "ui/board_geometry.h"

namespace lum {

namespace {

// The centre square and the band along an edge span the offsets 11 to 39 of a cell.
bool alongEdge(int offset)
{
    return offset >= 11 && offset <= 39;
}

bool nearLowEdge(int offset)
{
    return offset <= 9;
}

bool nearHighEdge(int offset)
{
    return offset >= 41;
}

}  // namespace

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (mode == modeNew) {
        erasing = button == Qt::RightButton;
        if (isCellCentre(x, y)) {
            const auto cell = static_cast<std::uint8_t>(cellAt(x, y));
            placeNumber(cell, erasing);
            drawNumber(cell);
        } else {
            wallDragging = true;
        }
    } else {
        dragPath(DragEvent::press, x, y);
    }
}

void TForm1::PaintBox1MouseMove(int x, int y)
{
    if (x < 0 || y < 0 || x >= gridBitmap->width() || y >= gridBitmap->height()) {
        abandonDrag();
        return;
    }
    if (wallDragging)
        wallDragAt(x, y);
    if (mode == modePlay)
        dragPath(DragEvent::move, x, y);
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, int x, int y)
{
    wallDragging = false;
    if (mode == modePlay)
        dragPath(DragEvent::release, x, y);
}

bool TForm1::isCellCentre(int x, int y) const
{
    // Pixels of the closing edge lines have the offset 0 and so are never in a centre square.
    return alongEdge(x % cellSize) && alongEdge(y % cellSize);
}

void TForm1::wallDragAt(int x, int y)
{
    const int xm = x % cellSize;
    const int ym = y % cellSize;
    const int column = x / cellSize;
    const int row = y / cellSize;
    // The closing edge lines lie in no cell.
    if (column >= hsize || row >= vsize)
        return;
    const auto c = static_cast<std::uint8_t>(cellAt(x, y));
    // A wall is written on both cells beside its edge; an edge along the border has only one and is left.
    if (nearLowEdge(xm) && alongEdge(ym) && column >= 1) {
        changeWall(c, dirLeft);
        changeWall(static_cast<std::uint8_t>(c - 1), dirRight);
    } else if (nearHighEdge(xm) && alongEdge(ym) && column <= hsize - 2) {
        changeWall(c, dirRight);
        changeWall(static_cast<std::uint8_t>(c + 1), dirLeft);
    } else if (alongEdge(xm) && nearLowEdge(ym) && row >= 1) {
        changeWall(c, dirUp);
        changeWall(static_cast<std::uint8_t>(c - hsize), dirDown);
    } else if (alongEdge(xm) && nearHighEdge(ym) && row <= vsize - 2) {
        changeWall(c, dirDown);
        changeWall(static_cast<std::uint8_t>(c + hsize), dirUp);
    }
}

void TForm1::changeWall(std::uint8_t cell, std::uint8_t dir)
{
    setWallSide(cell, dir, !erasing);
    drawWalls(cell);
}

}  // namespace lum
