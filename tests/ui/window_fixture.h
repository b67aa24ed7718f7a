// A main window created on the program's start board, with every global back at its start value.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/puzzle_setup.h"
#include "ui/Unit1.h"

namespace lum::test {

class WindowTest : public testing::Test {
private:
    // Runs before the window is created, which reads the board's size.
    struct StartBoard {
        StartBoard() { emptyBoard(6, 6); }
    } startBoard_;

protected:
    TForm1 form;
};

}  // namespace lum::test
