// New random puzzle and next random puzzle in the window, by their keys: the dialog's choices, the
// puzzle in play mode with one solution and its seed in the caption, undo of it, a graded puzzle, a
// run stopped with Escape, and requests the generator turns down.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "core/deduction.h"
#include "core/fast_search.h"
#include "core/path_board.h"
#include "core/generate.h"
#include "ui/board_history.h"
#include "ui/command_keys.h"
#include "ui/random_puzzle_dialog.h"
#include "ui/settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSemaphore>
#include <QSettings>
#include <QSpinBox>

#include <optional>
#include <random>
#include <string>

using namespace lum;
using lum::test::MainWindowTest;

namespace {

// The dialog's choices as a test gives them; numbers 0 and walls -1 for automatic.
struct Choices {
    int columns;
    int rows;
    int numbers;
    int walls;
    QString seed;
    QString grade = "any";
};

class RandomPuzzleTest : public MainWindowTest {
protected:
    // The dialog is filled in through its fields and accepted; what it offered at first is kept.
    void answerWith(const Choices& choices)
    {
        form.runRandomPuzzleDialog = [this, choices](RandomPuzzleDialog& dialog) {
            offered = dialog.request();
            offeredSeed = dialog.findChild<QLineEdit*>("seed")->text();
            dialog.findChild<QSpinBox*>("columns")->setValue(choices.columns);
            dialog.findChild<QSpinBox*>("rows")->setValue(choices.rows);
            QSpinBox* numbers = dialog.findChild<QSpinBox*>("numbers");
            QSpinBox* walls = dialog.findChild<QSpinBox*>("walls");
            numbers->setValue(choices.numbers == 0 ? numbers->minimum() : choices.numbers);
            walls->setValue(choices.walls);
            dialog.findChild<QComboBox*>("grade")->setCurrentText(choices.grade);
            // A grade chooses the numbers and walls.
            numbersAndWallsOpen = numbers->isEnabled() && walls->isEnabled();
            EXPECT_EQ(numbers->isEnabled(), walls->isEnabled());
            dialog.findChild<QLineEdit*>("seed")->setText(choices.seed);
            return true;
        };
    }

    // Types the key and waits until the run it started, if any, has handed back its result.
    void run(const QKeySequence& key)
    {
        type(key);
        QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
        QCoreApplication::processEvents();
    }

    QString status() const { return form.msglabel->text(); }

    // The numbers and walls of the board's cells.
    static std::string puzzleText(const BoardState& board)
    {
        std::string text;
        for (int c = 1; c <= board.hsize * board.vsize; ++c)
            text += std::to_string(board.cells[c].number) + '/' + std::to_string(board.cells[c].walls) + ' ';
        return text;
    }

    static std::string expectedPuzzle(const PuzzleRequest& request, std::uint32_t seed)
    {
        std::mt19937 rng(seed);
        FastSearch search;
        const std::optional<BoardState> puzzle = generatePuzzle(request, rng, search);
        EXPECT_TRUE(puzzle);
        return puzzle ? puzzleText(*puzzle) : "";
    }

    const QKeySequence newRandom = commandKeys(Command::newRandom).value(0);
    const QKeySequence nextRandom{Qt::CTRL | Qt::SHIFT | Qt::Key_N};
    PuzzleRequest offered;
    QString offeredSeed;
    bool numbersAndWallsOpen = false;
};

TEST_F(RandomPuzzleTest, NewRandomPuzzleIsPlayedWithOneSolutionAndUndoesInOne)
{
    const BoardState before = boardState();
    const QString caption = window.windowTitle();
    answerWith({5, 4, 0, 3, "12345"});
    run(newRandom);
    // The dialog offered the board's size, automatic numbers and walls, and a seed.
    EXPECT_EQ(offered.columns, 6);
    EXPECT_EQ(offered.rows, 6);
    EXPECT_EQ(offered.numbers, 0);
    EXPECT_EQ(offered.walls, -1);
    EXPECT_FALSE(offeredSeed.isEmpty());

    EXPECT_EQ(form.mode, modePlay);
    EXPECT_TRUE(form.numberingPassed);
    EXPECT_EQ(status(), "Find solution");
    EXPECT_TRUE(window.windowTitle().contains("seed 12345")) << window.windowTitle().toStdString();
    // The same puzzle as the generator gives for that seed, as lum-cli generate 5x4 --walls 3 --seed 12345 does.
    EXPECT_EQ(puzzleText(boardState()), expectedPuzzle({5, 4, 0, 3}, 12345));
    EXPECT_EQ(innerWalls(), 3);
    const SolutionCount count = FastSearch().count(boardState(), 2);
    EXPECT_EQ(count.found, 1);
    EXPECT_EQ(form.history->stack().undoText(), "New random puzzle");
    const std::optional<PuzzleRequest> kept = Settings().randomPuzzleRequest();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->columns, 5);
    EXPECT_EQ(kept->walls, 3);

    type(QKeySequence::Undo);
    EXPECT_TRUE(sameBoard(boardState(), before));
    EXPECT_EQ(form.mode, modeNew);
    EXPECT_EQ(window.windowTitle(), caption);
}

TEST_F(RandomPuzzleTest, NextRandomPuzzleRepeatsTheChoicesWithAFreshSeed)
{
    answerWith({7, 5, 9, -1, "7"});
    run(newRandom);
    const std::string first = puzzleText(boardState());
    run(nextRandom);
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(hsize, 7);
    EXPECT_EQ(vsize, 5);
    EXPECT_EQ(maxNumber, 9);
    EXPECT_EQ(FastSearch().count(boardState(), 2).found, 1);
    EXPECT_TRUE(window.windowTitle().startsWith("lum: random puzzle, seed ")) << window.windowTitle().toStdString();
    EXPECT_NE(window.windowTitle(), "lum: random puzzle, seed 7");
    EXPECT_NE(puzzleText(boardState()), first);
    // Two entries: undo takes the second back to the first.
    type(QKeySequence::Undo);
    EXPECT_EQ(puzzleText(boardState()), first);

    // The dialog offers the remembered numbers and walls. The first puzzle, back by undo, is not the
    // one made last: it is let go.
    questions.script = {QMessageBox::Discard};
    run(newRandom);
    EXPECT_EQ(offered.numbers, 9);
    EXPECT_EQ(offered.walls, -1);
}

TEST_F(RandomPuzzleTest, AGradedPuzzleHasTheGradeAndFewClues)
{
    answerWith({6, 6, 0, -1, "3", "medium"});
    run(newRandom);
    EXPECT_FALSE(numbersAndWallsOpen);
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(shownCaption(), "lum: random medium puzzle, seed 3");
    // As lum-cli generate 6x6 --grade medium --seed 3 makes it: the medium rules solve it, the easy ones do not.
    PuzzleRequest medium{6, 6, 0, -1, Grade::medium};
    EXPECT_EQ(puzzleText(boardState()), expectedPuzzle(medium, 3));
    PathBoard board;
    board.load(boardState());
    EXPECT_EQ(DeductionSolver(board).solve(Grade::medium), SolveOutcome::solved);
    EXPECT_NE(DeductionSolver(board).solve(Grade::easy), SolveOutcome::solved);
    EXPECT_EQ(Settings().randomPuzzleRequest()->grade, Grade::medium);

    // The next dialog offers the grade; "any" gives the numbers and walls back.
    answerWith({5, 4, 0, 2, "5", "any"});
    run(newRandom);
    EXPECT_EQ(offered.grade, Grade::medium);
    EXPECT_TRUE(numbersAndWallsOpen);
    EXPECT_EQ(shownCaption(), "lum: random puzzle, seed 5");
    EXPECT_EQ(innerWalls(), 2);
    EXPECT_FALSE(Settings().randomPuzzleRequest()->grade);
    // A grade no random puzzle can have, as a hand-edited settings file may hold, reads as "any".
    QSettings().setValue("random/grade", "search");
    EXPECT_FALSE(Settings().randomPuzzleRequest()->grade);
}

// The worker is held at its start while the test presses Escape.
TEST_F(RandomPuzzleTest, EscapeDuringARunLeavesTheBoardAsItWas)
{
    const BoardState before = boardState();
    QSemaphore release;
    form.fastTask->workerStarted = [&release] { release.acquire(); };
    answerWith({10, 10, 0, -1, "99"});
    type(newRandom);
    EXPECT_TRUE(form.searching);
    EXPECT_EQ(status(), "generating...");
    EXPECT_FALSE(action("actionNewRandom")->isEnabled());
    EXPECT_TRUE(action("actionStop")->isEnabled());
    type(QKeySequence(Qt::Key_Escape));
    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
    EXPECT_EQ(status(), "Search terminated.");
    EXPECT_TRUE(sameBoard(boardState(), before));
    EXPECT_EQ(form.mode, modeNew);
    EXPECT_FALSE(form.history->canUndo());
}

TEST_F(RandomPuzzleTest, RequestsTheGeneratorTurnsDownAreToldAndChangeNothing)
{
    const BoardState before = boardState();
    const struct {
        Choices choices;
        const char* message;
    } cases[] = {
        {{3, 3, 10, -1, "1"}, "A puzzle holds 2 to 9 numbers."},
        {{3, 3, 0, 5, "1"}, "A path through every cell leaves room for at most 4 walls."},
    };
    for (const auto& c : cases) {
        answerWith(c.choices);
        run(newRandom);
        EXPECT_EQ(status(), c.message);
        EXPECT_TRUE(sameBoard(boardState(), before)) << c.message;
        EXPECT_FALSE(form.history->canUndo()) << c.message;
    }
    // A dialog cancelled makes nothing.
    form.runRandomPuzzleDialog = [](RandomPuzzleDialog&) { return false; };
    run(newRandom);
    EXPECT_TRUE(sameBoard(boardState(), before));
    EXPECT_FALSE(form.history->canUndo());
}

}  // namespace
