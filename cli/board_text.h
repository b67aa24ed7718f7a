// The board as text for a terminal: walls, numbers and the recorded path's step order.
#pragma once

#include <string>

namespace lum::cli {

// An ASCII grid of the board: "+-----+" and "|" for walls, a cell's number as "[n]", and under
// it, when a path is recorded from startCell, the cell's place on the path counted from 1.
std::string boardText();

}  // namespace lum::cli
