// The board's look: the parts that depend on a direction, and the numbers' font.
#include "picture/board_look.h"

#include "core/board.h"
#include "picture/fonts.h"

namespace lum {

QRect wallBar(std::uint8_t dir)
{
    switch (dir) {
    case dirRight: return QRect(48, 1, 2, 49);
    case dirUp: return QRect(1, 1, 49, 2);
    case dirLeft: return QRect(1, 1, 2, 49);
    case dirDown: return QRect(1, 48, 49, 2);
    default: return QRect();
    }
}

bool wallBarShown(std::uint8_t cell, std::uint8_t dir)
{
    return (cells[cell].walls & dir) && innerEdge(cell, dir);
}

QFont numberFont()
{
    // The cell (ascent plus descent) of Arial and of the metric-compatible Liberation Sans is 1.117
    // times the pixel size, so 20 pixels.
    return toolkitFont("Arial", 20, true);
}

QRect pathBar(std::uint8_t dir, int length)
{
    switch (dir) {
    case dirRight: return QRect(25, 10, length, 30);
    case dirUp: return QRect(10, 25 - length, 30, length);
    case dirLeft: return QRect(25 - length, 10, length, 30);
    case dirDown: return QRect(10, 25, 30, length);
    default: return QRect();
    }
}

QPoint pathDotAt(std::uint8_t dir, int length)
{
    switch (dir) {
    case dirRight: return QPoint(length, 0);
    case dirUp: return QPoint(0, -length);
    case dirLeft: return QPoint(-length, 0);
    case dirDown: return QPoint(0, length);
    default: return QPoint();
    }
}

}  // namespace lum
