// A main window created on the program's start board, with every global back at its start value; its
// questions answered by the test.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/puzzle_setup.h"
#include "tests/ui/question_answers.h"
#include "ui/Unit1.h"

namespace lum::test {

class WindowTest : public testing::Test {
private:
    // Runs before the window is created, which reads the board's size.
    struct StartBoard {
        StartBoard() { emptyBoard(6, 6); }
    } startBoard_;

protected:
    WindowTest() { form.runQuestion = questions.runner(); }

    TForm1 form;
    QuestionAnswers questions;
};

}  // namespace lum::test
