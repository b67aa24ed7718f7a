// A snapshot of the board and of what the window shows with it: what an undo or a redo puts back.
#pragma once

#include "board.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>

namespace lum {

struct WindowSnapshot {
    // The board: every cell (also those beyond its size), its size, what the numbering check found,
    // and the puzzle's name.
    std::array<TCell, maxCells + 1> cells{};
    std::uint8_t columns = 0;
    std::uint8_t rows = 0;
    std::uint8_t start = 0;
    std::uint8_t end = 0;
    std::uint8_t highest = 0;
    std::string name;
    // The window with it.
    std::uint8_t mode = 0;
    bool numberingPassed = false;
    bool pathHidden = false;
    QString caption;
    QString status;
};

// Whether two snapshots hold the same cells on a board of the same size; the rest is what the window
// made of them, and the puzzle's name, which saving changes too.
bool sameBoard(const WindowSnapshot& a, const WindowSnapshot& b);

}  // namespace lum
