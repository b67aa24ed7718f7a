// The numbering check and the parity precheck.
#include "core/checks.h"

#include <cstdlib>

#include "core/board.h"

namespace lum {

bool checkNumbering()
{
    startCell = 0;
    endCell = 0;
    maxNumber = 0;
    // Of several 1s the last one wins; of several highest numbers the first one does.
    for (int i = 1; i <= boardCells(); ++i) {
        const std::uint8_t n = cells[i].number;
        if (n == 1)
            startCell = static_cast<std::uint8_t>(i);
        if (n > maxNumber) {
            maxNumber = n;
            endCell = static_cast<std::uint8_t>(i);
        }
    }
    if (startCell == 0 || maxNumber < 2)
        return false;
    for (int k = 1; k <= maxNumber; ++k)
        if (!numberOnBoard(k))
            return false;
    return true;
}

bool parityPrecheck()
{
    // Every step of a path changes the checkerboard colour, so a path through all N cells
    // joins two cells whose distance has the parity of N - 1.
    const int sx = (startCell - 1) % hsize, sy = (startCell - 1) / hsize;
    const int ex = (endCell - 1) % hsize, ey = (endCell - 1) / hsize;
    const int d = std::abs(sx - ex) + std::abs(sy - ey) + 1;
    return (boardCells() - d) % 2 == 0;
}

}  // namespace lum
