// The Game menu's new games in the window: New Game's presets and Custom..., Puzzle of the Day by its
// key (Ctrl+D) as one entry of the history, and Open Example listing the examples beside the program.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "core/daily.h"
#include "core/deduction.h"
#include "core/fast_search.h"
#include "core/path_board.h"
#include "core/presets.h"
#include "tests/support/board_search.h"
#include "ui/board_history.h"
#include "ui/random_puzzle_dialog.h"
#include "ui/settings.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>

#include <iterator>

using namespace lum;
using lum::test::MainWindowTest;

namespace {

class GameMenuTest : public MainWindowTest {
protected:
    // Waits until the run the last command started, if any, has handed back its result.
    void settle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 120000);
        QCoreApplication::processEvents();
    }

    // The grade of the board's puzzle as the deduction solver finds it.
    static Grade boardGrade()
    {
        PathBoard board;
        board.load(boardState());
        DeductionSolver solver(board);
        EXPECT_EQ(solver.solve(Grade::hard), SolveOutcome::solved);
        return solver.hardestUsed();
    }

    QMenu* menu(const char* name) { return window.findChild<QMenu*>(name); }
};

}  // namespace

TEST_F(GameMenuTest, NewGameListsThePresetsThenCustom)
{
    QMenu* newGame = menu("menuNewGame");
    ASSERT_NE(newGame, nullptr);
    QStringList texts;
    for (QAction* entry : newGame->actions())
        texts << (entry->isSeparator() ? "-" : entry->text());
    EXPECT_EQ(texts, (QStringList{"5 x 5 easy", "6 x 6 easy", "6 x 6 medium", "6 x 6 hard", "7 x 7 medium",
                                  "7 x 7 hard", "8 x 8 medium", "8 x 8 hard", "10 x 10 medium", "10 x 10 hard", "-",
                                  "&Custom..."}));
    // The Game menu opens with the new games.
    const QList<QAction*> game = window.menuBar()->actions().first()->menu()->actions();
    ASSERT_GE(game.size(), 4);
    EXPECT_EQ(game[0], action("actionNewGame"));
    EXPECT_EQ(game[1], action("actionPuzzleOfTheDay"));
    EXPECT_EQ(game[2], action("actionOpenExample"));
    EXPECT_TRUE(game[3]->isSeparator());
}

TEST_F(GameMenuTest, APresetMakesAPuzzleOfItsSizeAndGradeInPlayMode)
{
    action("actionPreset3")->trigger();  // 6 x 6 medium
    settle();
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(hsize, 6);
    EXPECT_EQ(vsize, 6);
    EXPECT_EQ(boardGrade(), Grade::medium);
    EXPECT_TRUE(form.windowTitle().startsWith("lum: random medium puzzle, seed ")) << form.windowTitle().toStdString();
    EXPECT_EQ(form.history->stack().undoText(), "New random puzzle");
    // Next random puzzle makes another of the same.
    EXPECT_EQ(Settings().randomPuzzleRequest()->grade, Grade::medium);
}

TEST_F(GameMenuTest, CustomOpensTheDialogWithMediumAndOnlyTheGradesTheSizeFits)
{
    QStringList offered, narrow;
    QString chosen, fallback;
    form.runRandomPuzzleDialog = [&](RandomPuzzleDialog& dialog) {
        auto* grade = dialog.findChild<QComboBox*>("grade");
        chosen = grade->currentText();
        for (int i = 0; i < grade->count(); ++i)
            offered << grade->itemText(i);
        dialog.findChild<QSpinBox*>("columns")->setValue(3);
        for (int i = 0; i < grade->count(); ++i)
            narrow << grade->itemText(i);
        fallback = grade->currentText();
        return false;
    };
    action("actionCustomGame")->trigger();
    EXPECT_EQ(chosen, "medium");
    EXPECT_EQ(offered, (QStringList{"any", "easy", "medium", "hard"}));
    EXPECT_EQ(narrow, (QStringList{"any", "easy"}));
    EXPECT_EQ(fallback, "easy");
}

// The day's puzzle by Ctrl+D: the date's puzzle in play mode, named in the caption, undone in one step.
TEST_F(GameMenuTest, PuzzleOfTheDayByItsKeyShowsTheDatesPuzzleAsOneEntryOfTheHistory)
{
    const QDate today = QDate::currentDate();
    const CivilDate date{today.year(), today.month(), today.day()};
    type(QKeySequence(Qt::CTRL | Qt::Key_D));
    settle();
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(form.windowTitle(), "lum: puzzle of the day, " + today.toString("yyyy-MM-dd"));
    const std::optional<BoardState> expected = dailyPuzzle(date, lum::test::testSearch());
    ASSERT_TRUE(expected);
    EXPECT_TRUE(sameBoard(boardState(), *expected));
    EXPECT_EQ(form.history->stack().count(), 1);
    EXPECT_EQ(form.history->stack().undoText(), "Puzzle of the day");
    type(QKeySequence::Undo);
    EXPECT_EQ(hsize, 6);
    EXPECT_EQ(form.mode, modeNew);
}

TEST_F(GameMenuTest, OpenExampleListsTheExamplesAndOpensOne)
{
    QMenu* examples = menu("menuOpenExample");
    ASSERT_NE(examples, nullptr);
    emit examples->aboutToShow();
    QStringList texts;
    for (QAction* entry : examples->actions())
        texts << entry->text();
    for (const char* name : {"5x5 easy", "7x7 medium", "10x10 hard", "example", "3x3 no solution"})
        EXPECT_TRUE(texts.contains(name)) << name << " in " << texts.join(", ").toStdString();
    action("actionExample_7x7_medium")->trigger();
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(hsize, 7);
    EXPECT_EQ(form.windowTitle(), "lum: 7x7_medium");
    EXPECT_EQ(boardGrade(), Grade::medium);
    EXPECT_EQ(form.history->stack().undoText(), "Open");
}
