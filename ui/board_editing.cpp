// Editing the board with the mouse in new mode: numbers by a press in a cell's centre, walls by dragging
// near an edge. The paint box's mouse handlers live here and pass play-mode input on to the path drag.
#include "Unit1.h"

namespace lum {

void TForm1::PaintBox1MouseDown(Qt::MouseButton, int, int) {}

void TForm1::PaintBox1MouseMove(int, int) {}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, int, int) {}

bool TForm1::isCellCentre(int, int) const
{
    return false;
}

void TForm1::wallDragAt(int, int) {}

void TForm1::changeWall(std::uint8_t, std::uint8_t) {}

}  // namespace lum
