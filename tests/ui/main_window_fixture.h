// The program's window, shown and active, on the program's start board, with every global back at
// its start value and no settings kept; its actions by name, keys typed into it, its questions
// answered by the test.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/puzzle_setup.h"
#include "tests/ui/question_answers.h"
#include "ui/Unit1.h"
#include "ui/main_window.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

namespace lum::test {

class MainWindowTest : public testing::Test {
private:
    // Runs before the window is created, which reads the board's size and the settings.
    struct StartBoard {
        StartBoard()
        {
            emptyBoard(6, 6);
            QSettings().clear();
        }
    } startBoard_;

protected:
    MainWindowTest()
    {
        form.runQuestion = questions.runner();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QAction* action(const char* name)
    {
        auto* found = window.findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // What the status bar below the form shows: a note, or a message that the status line cuts.
    QLabel& bar() { return *window.statusBar()->findChild<QLabel*>("statusBarText"); }
    QString barText() { return bar().text(); }

    // Types the key into the window, as the user would.
    void type(const QKeySequence& key) { QTest::keySequence(&window, key); }

    // The caption as the window shows it, with the mark of unsaved changes.
    QString shownCaption() { return window.windowHandle()->title(); }

    MainWindow window;
    TForm1& form = window.form();
    QuestionAnswers questions;
};

}  // namespace lum::test
