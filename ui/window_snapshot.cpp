// Taking and restoring snapshots of the board and the window, and drawing the board anew from its cells.
#include "ui/window_snapshot.h"

#include "ui/Unit1.h"

#include "io/open_save_workers.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/up_down.h"

#include <QLabel>

namespace lum {

WindowSnapshot TForm1::takeSnapshot() const
{
    WindowSnapshot snapshot;
    snapshot.board = boardState();
    snapshot.name = gameName;
    snapshot.mode = mode;
    snapshot.numberingPassed = numberingPassed;
    snapshot.pathHidden = pathHidden;
    snapshot.caption = windowTitle();
    // A run's "searching..." is over when an entry is made: the board's message is the one before it.
    snapshot.status = msglabel->message();
    snapshot.wholeStatus = msglabel->wholeMessage();
    return snapshot;
}

void TForm1::restoreSnapshot(const WindowSnapshot& snapshot)
{
    setBoardState(snapshot.board);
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
    msglabel->setText(snapshot.status, snapshot.wholeStatus);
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
