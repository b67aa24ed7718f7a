// Drawing a path by hand in play mode, step by step through the cells' edge strips, and judging it.
//
// A step from the path's last cell to a neighbour needs the pointer seen, one zone after another, in the
// cell's strip toward the neighbour, in the neighbour's facing strip and in the neighbour's centre; the
// bar grows 15, 30 and 50 pixels on the way and only the last of them records the step. Going from the
// last cell into the strip facing the cell before takes the last step out at once. A release ends the
// drag and judges the path.
//
// However far apart two pointer positions lie, the drag follows the straight way between them pixel by
// pixel and meets every zone on it; the way to a position in a gap is followed once the pointer shows in
// a zone again. Where the way crosses an edge between two cells it counts as passing the strips on both
// sides, and in a step under way any zone of the neighbour past its facing strip counts as reaching its
// centre: a drag that rounds a corner through the gaps still makes its steps.
#include "ui/Unit1.h"

#include "core/board.h"
#include "core/path.h"
#include "picture/colours.h"
#include "ui/board_geometry.h"

#include <QLabel>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lum {

namespace {

// The band of an offset within its cell: 1 near the low edge, 2 along the middle, 3 near the high edge,
// 0 in the gaps. The right strip starts at x offset 40, the bottom strip only at y offset 41.
int xBand(int xm)
{
    return xm >= 1 && xm <= 9 ? 1 : xm >= 11 && xm <= 39 ? 2 : xm >= 40 && xm <= 48 ? 3 : 0;
}

int yBand(int ym)
{
    return ym >= 1 && ym <= 9 ? 1 : ym >= 11 && ym <= 39 ? 2 : ym >= 41 && ym <= 48 ? 3 : 0;
}

// The zone by x band (rows) and y band (columns).
constexpr std::uint8_t zoneTable[4][4] = {
    {zoneNone, zoneNone, zoneNone, zoneNone},
    {zoneNone, zoneNone, dirLeft, zoneNone},
    {zoneNone, dirUp, zoneCenter, dirDown},
    {zoneNone, zoneNone, dirRight, zoneNone},
};

// A strip's facing strip in the neighbouring cell; the centre stays the centre.
constexpr std::uint8_t reverseZone[9] = {0, 4, 8, 0, 1, 0, 0, 7, 2};

// The direction of the edge between two cells that one pixel's move crosses, 0 for none; a move over a
// grid crossing into the cell diagonally beyond passes no strip and counts as none.
std::uint8_t edgeCrossed(QPoint from, QPoint to)
{
    const int columns = to.x() / cellSize - from.x() / cellSize;
    const int rows = to.y() / cellSize - from.y() / cellSize;
    if (rows == 0 && columns != 0)
        return columns > 0 ? dirRight : dirLeft;
    if (columns == 0 && rows != 0)
        return rows > 0 ? dirDown : dirUp;
    return 0;
}

// Whether a board pixel lies in a cell; the closing grid lines at the right and the bottom do not.
bool onCells(QPoint p)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < hsize * cellSize && p.y() < vsize * cellSize;
}

bool isFree(std::uint8_t cell)
{
    return cells[cell].inDir == 0 && cells[cell].outDir == 0;
}

}  // namespace

std::uint8_t TForm1::zoneOf(int x, int y) const
{
    // Outside the drawing area there are no zones; on it the edge lines fall into the gaps.
    if (x < 0 || y < 0 || x >= gridBitmap->width() || y >= gridBitmap->height())
        return zoneNone;
    return zoneTable[xBand(x % cellSize)][yBand(y % cellSize)];
}

void TForm1::dragPath(DragEvent event, int x, int y)
{
    // A running search works on the path fields between its slices, and a board that failed its
    // numbering check has no start cell: the mouse draws nothing on either.
    if (searching || !numberingPassed)
        return;
    const std::uint8_t z = zoneOf(x, y);

    if (event == DragEvent::release) {
        // Every release ends the drag and judges the path, also on a gap or grid line and also outside
        // the board (where leaving has already ended the drag): the user let go, and sees the verdict.
        if (dragState == dragLeaving || dragState == dragEntering)
            eraseStep(dragCell, dragTarget);
        dragState = dragIdle;
        gapPoints.clear();
        checkPath();
        return;
    }
    if (event == DragEvent::move) {
        followWay(QPoint(x, y));
        return;
    }
    if (z == zoneNone)
        return;
    const auto c = static_cast<std::uint8_t>(cellAt(x, y));

    if (event == DragEvent::press) {
        msglabel->setText("");
        if (z != zoneCenter)
            return;
        if (cells[c].next != 0)
            cutPathAfter(c);
        if (c != startCell && cells[c].prev == 0)
            return;
        // A second button pressed in the middle of a step starts afresh; the bar of that step goes.
        if (dragState == dragLeaving || dragState == dragEntering)
            eraseStep(dragCell, dragTarget);
        dragCell = c;
        lastZone = zoneCenter;
        dragDir = 0;
        dragState = dragAtCell;
        dragPoint = QPoint(x, y);
        gapPoints.clear();
    }
}

void TForm1::followWay(QPoint to)
{
    if (dragState == dragIdle)
        return;
    gapPoints.append(to);
    // A position in a gap tells nothing yet: the way through it is followed once the pointer shows in a
    // zone again, and dropped when the drag ends first.
    if (zoneOf(to.x(), to.y()) == zoneNone)
        return;
    for (QPoint p : std::as_const(gapPoints)) {
        followLine(dragPoint, p);
        dragPoint = p;
    }
    gapPoints.clear();
}

void TForm1::followLine(QPoint from, QPoint to)
{
    const QPoint way = to - from;
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    QPoint before = from;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + way * i / steps;
        // The closing grid lines lie in no cell.
        if (onCells(p) && onCells(before)) {
            const auto c = static_cast<std::uint8_t>(cellAt(p.x(), p.y()));
            const std::uint8_t dir = edgeCrossed(before, p);
            if (dir != 0) {
                dragThrough(static_cast<std::uint8_t>(cellAt(before.x(), before.y())), dir);
                dragThrough(c, reverseZone[dir]);
            }
            const std::uint8_t z = zoneOf(p.x(), p.y());
            if (z != zoneNone)
                dragThrough(c, z);
        }
        before = p;
    }
}

void TForm1::dragThrough(std::uint8_t cell, std::uint8_t zone)
{
    // Rounding a corner inside the neighbour, the way can go from its facing strip to another of its
    // strips past the gaps at the corner, missing the centre: there it has reached the neighbour.
    if (dragState == dragEntering && cell == dragTarget && zone != zoneCenter && zone != reverseZone[dragDir])
        dragTo(cell, zoneCenter);
    dragTo(cell, zone);
}

void TForm1::dragTo(std::uint8_t c, std::uint8_t z)
{
    if (z == lastZone)
        return;
    switch (dragState) {
    case dragAtCell: {
        std::uint8_t t = 0;
        if (c != dragCell || !canStep(c, z, t))
            return;
        lastZone = z;
        if (cells[t].next != c) {  // forward
            dragTarget = t;
            dragDir = z;
            drawPathBar(c, z, 1);
            dragState = dragLeaving;
        } else {  // back into the cell before: the last step goes at once
            dragCell = t;
            dragTarget = c;
            dragDir = reverseZone[z];
            eraseStep(t, c);
            drawPathBar(t, dragDir, 2);
            unlinkStep(t);
            emit pathStepped();
            dragState = dragEntering;
        }
        return;
    }
    case dragLeaving:
        if (c == dragCell && z == zoneCenter) {
            eraseStep(dragCell, dragTarget);
            lastZone = zoneCenter;
            dragDir = 0;
            dragState = dragAtCell;
        } else if (c == dragTarget && z == reverseZone[dragDir]) {
            drawPathBar(dragCell, dragDir, 2);
            lastZone = z;
            dragState = dragEntering;
        }
        return;
    case dragEntering:
        if (c == dragCell && z == dragDir) {
            eraseStep(dragCell, dragTarget);
            drawPathBar(dragCell, dragDir, 1);
            lastZone = z;
            dragState = dragLeaving;
        } else if (c == dragTarget && z == zoneCenter) {
            drawPathBar(dragCell, dragDir, 3);
            lastZone = zoneCenter;
            linkStep(dragCell, dragDir);
            dragCell = dragTarget;
            dragState = dragAtCell;
            emit pathStepped();
            warnOfDeadEnd();
        }
        return;
    default:
        return;
    }
}

void TForm1::abandonDrag()
{
    if (searching)
        return;
    if (dragState == dragLeaving || dragState == dragEntering)
        eraseStep(dragCell, dragTarget);
    dragState = dragIdle;
    gapPoints.clear();
}

bool TForm1::canStep(std::uint8_t cell, std::uint8_t dir, std::uint8_t& target) const
{
    target = 0;
    if (cells[cell].walls & dir)
        return false;
    // The border walls refuse every step off the board, so the neighbour needs no edge test.
    target = neighbour(cell, dir);
    if (target == 0)
        return false;
    return isFree(target) || cells[target].next == cell;
}

void TForm1::cutPathAfter(std::uint8_t cell)
{
    // Without a start cell there is no path to shorten or redraw.
    if (!isBoardCell(startCell) || !isBoardCell(cell))
        return;
    lum::cutPathAfter(cell);
    clearBitmap(*boardBitmap);
    drawPath();
    showBoard();
}

void TForm1::eraseStep(std::uint8_t cell, std::uint8_t other)
{
    Canvas& path = boardBitmap->canvas();
    path.setBrush(colours::white);
    path.fillRect(cellRect(cell));
    // The bar entering the cell shared its square with the step that goes.
    if (cells[cell].prev != 0)
        drawPathStep(cells[cell].prev);
    if (other != 0) {
        path.setBrush(colours::white);
        path.fillRect(cellRect(other));
        refreshCell(other);
    }
    refreshCell(cell);
}

void TForm1::checkPath()
{
    // Without a start cell there is no path to judge; the status line keeps its message.
    if (!isBoardCell(startCell))
        return;
    switch (judgePath()) {
    case PathVerdict::solved:
        msglabel->setText("Solution found. Congratulations!");
        emit pathSolved();
        break;
    case PathVerdict::sequenceError: msglabel->setText("No solution: cell sequence error"); break;
    case PathVerdict::emptyCells: msglabel->setText("No Solution: empty cells."); break;
    case PathVerdict::wrongEnd: msglabel->setText("No solution: wrong path end."); break;
    }
}

}  // namespace lum
