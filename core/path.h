// The recorded path in the cells' links: the verbs that make and cut it, and its verdict.
#pragma once

#include <cstdint>
#include <vector>

namespace lum {

// Links a step from `cell` across its edge `dir` onto the neighbour there.
void linkStep(std::uint8_t cell, std::uint8_t dir);

// Takes away the step that leaves `cell`, from both of its cells; nothing when none leaves it.
void unlinkStep(std::uint8_t cell);

// Clears the recorded path and links `path` (cells side by side, the start first) step by step.
void setPath(const std::vector<std::uint8_t>& path);

// Unlinks every cell after `cell` on the path, so that `cell` becomes the path's last cell.
void cutPathAfter(std::uint8_t cell);

// The recorded path's cells from the start cell along the next links; never more than the board's
// cells and never off the board, so damaged links cannot make it loop or stray. Empty without a
// start cell on the board.
std::vector<int> pathCells();

// What the recorded path amounts to, read from the start cell.
enum class PathVerdict {
    solved,         // through every cell, the numbers in order, ending on the highest
    sequenceError,  // a number is met before a lower one
    emptyCells,     // the path stops before every cell is on it
    wrongEnd,       // every cell is on it, but the last one is not the highest number
};

// Judges the path from the start cell; needs a start cell on the board.
PathVerdict judgePath();

}  // namespace lum
