// Where cells lie in board pixels.
#include "ui/board_geometry.h"

#include "core/board.h"

namespace lum {

QRect cellRect(std::uint8_t cell)
{
    return QRect((cell - 1) % hsize * cellSize, (cell - 1) / hsize * cellSize, cellSize, cellSize);
}

int cellAt(int x, int y)
{
    return y / cellSize * hsize + x / cellSize + 1;
}

}  // namespace lum
