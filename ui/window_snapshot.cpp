// Taking and restoring snapshots of the board and the window, and drawing the board anew from its cells.
#include "window_snapshot.h"

#include "Unit1.h"

#include "paint_box.h"
#include "puzzle_files.h"
#include "up_down.h"

#include <QLabel>

#include <algorithm>

namespace lum {

namespace {

bool sameCell(const TCell& a, const TCell& b)
{
    return a.number == b.number && a.walls == b.walls && a.inDir == b.inDir && a.outDir == b.outDir
           && a.next == b.next && a.prev == b.prev;
}

}  // namespace

bool sameBoard(const WindowSnapshot& a, const WindowSnapshot& b)
{
    return a.columns == b.columns && a.rows == b.rows
           && std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(), sameCell);
}

WindowSnapshot TForm1::takeSnapshot() const
{
    WindowSnapshot snapshot;
    std::copy(std::begin(cells), std::end(cells), snapshot.cells.begin());
    snapshot.columns = hsize;
    snapshot.rows = vsize;
    snapshot.start = startCell;
    snapshot.end = endCell;
    snapshot.highest = maxNumber;
    snapshot.name = gameName;
    snapshot.mode = mode;
    snapshot.numberingPassed = numberingPassed;
    snapshot.pathHidden = pathHidden;
    snapshot.caption = windowTitle();
    snapshot.status = msglabel->text();
    return snapshot;
}

void TForm1::restoreSnapshot(const WindowSnapshot& snapshot)
{
    std::copy(snapshot.cells.begin(), snapshot.cells.end(), std::begin(cells));
    hsize = snapshot.columns;
    vsize = snapshot.rows;
    startCell = snapshot.start;
    endCell = snapshot.end;
    maxNumber = snapshot.highest;
    gameName = snapshot.name;
    // A drag under way belonged to the board that goes.
    dragState = dragIdle;
    wallDragging = false;
    numberingPassed = snapshot.numberingPassed;
    showMode(snapshot.mode);
    redrawBoard();
    if (mode == modePlay && !snapshot.pathHidden)
        drawPath();
    pathHidden = snapshot.pathHidden;
    showBoard();
    setWindowTitle(snapshot.caption);
    msglabel->setText(snapshot.status);
}

void TForm1::redrawBoard()
{
    clearBitmap(*boardBitmap);
    layoutBoard();
    drawFrame(PaintBox1, 2);
    Hupdown->setPosition(hsize);
    Vupdown->setPosition(vsize);
    for (int i = 1; i <= boardCells(); ++i) {
        const auto cell = static_cast<std::uint8_t>(i);
        drawWalls(cell);
        drawNumber(cell);
    }
}

}  // namespace lum
