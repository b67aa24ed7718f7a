// Where cells and the board lie in pixels: board coordinates start at the top-left corner of cell 1.
#pragma once

#include "picture/board_look.h"

#include <QRect>

#include <cstdint>

namespace lum {

// The window rectangle that holds the paint box and its frame for every board size.
inline const QRect boardArea(10, 60, 510, 515);  // (10, 60)-(520, 575)

// The cell's square, (left, top)-(left + 50, top + 50); cell is 1 to hsize * vsize.
QRect cellRect(std::uint8_t cell);

// The cell under a board pixel with 0 <= x < 50 * hsize and 0 <= y < 50 * vsize. The closing grid
// lines at x = 50 * hsize and y = 50 * vsize lie in no cell; there the result names some other cell.
int cellAt(int x, int y);

}  // namespace lum
