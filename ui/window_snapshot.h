// A snapshot of the board and of what the window shows with it: what an undo or a redo puts back.
#pragma once

#include "core/board.h"

#include <QString>

#include <cstdint>
#include <string>

namespace lum {

struct WindowSnapshot {
    BoardState board{};
    std::string name;  // the puzzle's name
    // The window with it.
    std::uint8_t mode = 0;
    bool numberingPassed = false;
    bool pathHidden = false;
    QString caption;
    QString status;       // the status line's message as shown ...
    QString wholeStatus;  // ... and whole
};

}  // namespace lum
