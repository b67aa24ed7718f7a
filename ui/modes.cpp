// The two modes and their commands: "new" and "play", the board size, "clear" and "original".
#include "ui/Unit1.h"

#include "core/board.h"
#include "core/checks.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/tag.h"
#include "ui/toolkit/up_down.h"

#include <QCheckBox>
#include <QLabel>

namespace lum {

void TForm1::NewMenuBtnClick(SpeedButton* sender)
{
    if (searching) {
        // The group has already put the pressed button down; the mode stays, and so does its button.
        menuGroup->setDown(mode == modePlay ? PlayMenuBtn : NewMenuBtn);
        return;
    }
    if (tagOf(sender) == 1)
        enterNewMode();
    else if (tagOf(sender) == 2)
        enterPlayMode();
}

void TForm1::enterNewMode()
{
    // The path goes, and with it any drag along it.
    dragState = dragIdle;
    clearPath();
    clearBitmap(*boardBitmap);
    showBoard();
    showMode(modeNew);
    msglabel->setText("New game.");
}

void TForm1::enterPlayMode()
{
    dragState = dragIdle;
    numberingPassed = checkNumbering();
    emit commandsChanged();
    if (!numberingPassed) {
        msglabel->setText("number(s) missing");
        menuGroup->setDown(NewMenuBtn);
        return;
    }
    if (CheckBox1->isChecked() && !parityPrecheck()) {
        msglabel->setText("Check: No solution possible.");
        menuGroup->setDown(NewMenuBtn);
        return;
    }
    showMode(modePlay);
    if (cells[endCell].prev != 0)
        msglabel->setText("Game is solved.");
    else if (cells[startCell].next != 0)
        msglabel->setText("Continue search.");
    else
        msglabel->setText("Find solution");
}

void TForm1::showMode(std::uint8_t newMode)
{
    const bool editing = newMode == modeNew;
    Hupdown->setEnabled(editing);
    Vupdown->setEnabled(editing);
    ClearBtn->setEnabled(editing);
    OrgBtn->setEnabled(!editing);
    solveBtn->setEnabled(!editing);
    mode = newMode;
    menuGroup->setDown(editing ? NewMenuBtn : PlayMenuBtn);
    emit commandsChanged();
}

void TForm1::HupdownClick(UpDown* sender)
{
    const auto size = static_cast<std::uint8_t>(sender->position());
    if (tagOf(sender) == 1)
        resizeBoard(size, vsize);
    else if (tagOf(sender) == 2)
        resizeBoard(hsize, size);
    else
        resetBoard();
    layoutBoard();
    showBoard();
    drawFrame(PaintBox1, 2);
}

void TForm1::ClearBtnClick()
{
    clearPuzzle();
    drawGrid();
    showBoard();
}

void TForm1::OrgBtnClick()
{
    // A running search works on the path fields between its slices; they are not taken from under it.
    if (searching)
        return;
    dragState = dragIdle;
    dragCell = 0;
    dragDir = 0;
    lastZone = 0;
    dragTarget = 0;
    clearPath();
    for (int i = 1; i <= boardCells(); ++i)
        drawNumber(static_cast<std::uint8_t>(i));
    clearBitmap(*boardBitmap);
    showBoard();
    msglabel->setText("Game reset.");
}

}  // namespace lum
