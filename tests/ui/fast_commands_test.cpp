// The fast search's commands in the window, by their keys: solve at once, hint, back to the last good
// step and count solutions; their messages, the hint's reason, the path they leave, undo of each, the
// commands shut while a run is under way, and a run stopped with Escape.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "core/fast_search.h"
#include "core/path.h"
#include "ui/board_geometry.h"
#include "ui/board_history.h"
#include "ui/settings.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSemaphore>
#include <QStatusBar>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace lum;
using lum::test::MainWindowTest;
using lum::test::numberedBoard;

namespace {

using Numbers = std::initializer_list<std::pair<int, int>>;

class FastCommandsTest : public MainWindowTest {
protected:
    // Shows a puzzle on the board and enters play mode on it.
    void play(int columns, int rows, Numbers numbers)
    {
        showPuzzle(columns, rows, numbers);
        form.enterPlayMode();
        ASSERT_EQ(form.mode, modePlay) << status().toStdString();
    }

    void showPuzzle(int columns, int rows, Numbers numbers)
    {
        numberedBoard(columns, rows, numbers);
        form.layoutBoard();
        for (int i = 1; i <= boardCells(); ++i)
            form.drawNumber(static_cast<std::uint8_t>(i));
    }

    // Types the key and waits until the run it started has handed back its result.
    void run(const QKeySequence& key)
    {
        type(key);
        QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
        QCoreApplication::processEvents();
    }

    // Lays the path from its last cell with the arrow keys, one cell after another.
    void walk(std::initializer_list<int> to)
    {
        int from = pathCells().back();
        for (int cell : to) {
            const Qt::Key key = cell == from + 1 ? Qt::Key_Right
                                : cell == from - 1 ? Qt::Key_Left
                                : cell > from      ? Qt::Key_Down
                                                   : Qt::Key_Up;
            QTest::keyClick(form.windowHandle(), key);
            from = cell;
        }
        QCoreApplication::processEvents();
    }

    QString status() const { return form.msglabel->text(); }

    const QKeySequence solveAtOnce{Qt::CTRL | Qt::Key_Return};
    const QKeySequence hint{Qt::CTRL | Qt::Key_H};
    const QKeySequence backToGood{Qt::CTRL | Qt::Key_B};
    const QKeySequence count{Qt::CTRL | Qt::Key_U};
    const QKeySequence undo{QKeySequence::Undo};
    const QKeySequence redo{QKeySequence::Redo};
};

std::vector<int> cellsOf(const std::vector<std::uint8_t>& path)
{
    return {path.begin(), path.end()};
}

TEST_F(FastCommandsTest, SolveAtOnceGivesTheSolveButtonsPathAndMessageAndUndoesInOne)
{
    play(7, 7, {{1, 1}, {3, 2}});
    QTest::mouseClick(form.solveBtn, Qt::LeftButton);
    ASSERT_TRUE(status().startsWith("Game solved. Time = ")) << status().toStdString();
    const std::vector<int> sliceSearchPath = pathCells();
    const QImage drawn = form.boardBitmap->image();
    QTest::mouseClick(form.OrgBtn, Qt::LeftButton);
    ASSERT_EQ(pathCells().size(), 1u);

    run(solveAtOnce);
    EXPECT_TRUE(status().startsWith("Game solved. Time = ")) << status().toStdString();
    EXPECT_EQ(pathCells(), sliceSearchPath);
    EXPECT_EQ(form.boardBitmap->image(), drawn);
    EXPECT_EQ(form.history->stack().undoText(), "Solve at once");

    type(undo);
    EXPECT_EQ(pathCells().size(), 1u);
    type(redo);
    EXPECT_EQ(pathCells(), sliceSearchPath);
}

TEST_F(FastCommandsTest, SolveAtOnceWithoutASolution)
{
    play(4, 4, {{1, 1}, {16, 2}});
    run(solveAtOnce);
    EXPECT_EQ(status(), "No solution.");
    EXPECT_EQ(pathCells().size(), 1u);
}

// The worker is held at its start while the test looks at the window and presses Escape.
TEST_F(FastCommandsTest, EscapeStopsARunAndTheCommandsWaitForIt)
{
    play(10, 10, {{1, 1}, {2, 2}});
    QSemaphore release;
    form.fastTask->workerStarted = [&release] { release.acquire(); };
    type(solveAtOnce);
    EXPECT_TRUE(form.searching);
    EXPECT_EQ(status(), "searching...");
    for (const char* name : {"actionOpen", "actionClear", "actionNewMode", "actionOriginal", "actionSolve",
                             "actionSolveAtOnce", "actionHint", "actionBackToGood", "actionCountSolutions",
                             "actionUndo"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("actionStop")->isEnabled());
    // The board takes no path while the run is under way.
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(pathCells().size(), 1u);

    type(QKeySequence(Qt::Key_Escape));
    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
    EXPECT_EQ(status(), "Search terminated.");
    EXPECT_TRUE(form.pathHidden);
    EXPECT_TRUE(action("actionSolveAtOnce")->isEnabled());

    // The next run goes to its end.
    form.fastTask->workerStarted = {};
    run(solveAtOnce);
    EXPECT_TRUE(status().startsWith("Game solved. Time = ")) << status().toStdString();
    EXPECT_EQ(static_cast<int>(pathCells().size()), 100);
}

// 4 x 4 from corner 1 to corner 4: after 1, 5, 9, 10 cell 13 has one free neighbour left.
TEST_F(FastCommandsTest, HintDrawsTheNextStepOrTellsHowFarThePathIsGood)
{
    play(4, 4, {{1, 1}, {4, 2}});
    FastSearch search;
    const std::vector<int> first = cellsOf(search.solve(boardState()).path);
    run(hint);
    EXPECT_EQ(status(), "Next step drawn.");
    EXPECT_EQ(pathCells(), std::vector<int>(first.begin(), first.begin() + 2));
    EXPECT_EQ(form.history->stack().undoText(), "Hint");
    type(undo);
    EXPECT_EQ(pathCells(), std::vector<int>{1});

    QTest::mouseClick(form.OrgBtn, Qt::LeftButton);
    walk({5, 9, 13, 14, 10, 6, 2, 3});
    run(hint);
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9, 13, 14, 10, 6, 2, 3, 7}));

    QTest::mouseClick(form.OrgBtn, Qt::LeftButton);
    walk({5, 9, 10, 6});
    run(hint);
    EXPECT_EQ(status(), "Dead end: good up to step 2.");
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9, 10, 6}));
}

// 4 x 4 with 2 beside 1: going there at once would leave cells out, so the path goes down; once it
// is in the corner at row 4, column 1, that cell's two sides decide the next step.
TEST_F(FastCommandsTest, HintGivesTheRulesReasonForTheStep)
{
    play(4, 4, {{1, 1}, {2, 2}});
    run(hint);
    EXPECT_EQ(status(), "The path cannot go from row 1, column 1 to row 1, column 2: that would close a loop or "
                        "leave cells out.");
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5}));
    EXPECT_EQ(form.history->stack().undoText(), "Hint");
    type(undo);
    EXPECT_EQ(pathCells(), std::vector<int>{1});
    type(redo);
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5}));

    walk({9, 13});
    run(hint);
    EXPECT_EQ(status(), "Cell in row 4, column 1 has only two open sides: the path must use both.");
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9, 13, 14}));
}

TEST_F(FastCommandsTest, HintOnTheLastStepJudgesTheSolution)
{
    play(3, 3, {{1, 1}, {2, 2}, {3, 3}, {6, 4}, {5, 5}, {4, 6}, {7, 7}, {8, 8}, {9, 9}});
    walk({2, 3, 6, 5, 4, 7, 8});
    run(hint);
    EXPECT_EQ(status(), "Solution found. Congratulations!");
    EXPECT_EQ(pathCells().size(), 9u);
}

TEST_F(FastCommandsTest, BackToTheLastGoodStepCutsThePathAndUndoesInOne)
{
    play(4, 4, {{1, 1}, {4, 2}});
    walk({5, 9, 10, 6, 2});
    run(backToGood);
    EXPECT_EQ(status(), "Back to step 2.");
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(form.history->stack().undoText(), "Back to last good step");
    type(undo);
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9, 10, 6, 2}));

    QTest::mouseClick(form.OrgBtn, Qt::LeftButton);
    walk({5, 9});
    const int entries = form.history->stack().count();
    run(backToGood);
    EXPECT_EQ(status(), "The path can be completed.");
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(form.history->stack().count(), entries);
}

TEST_F(FastCommandsTest, TheCommandsOfPlayModeWaitForIt)
{
    showPuzzle(4, 4, {{1, 1}, {4, 2}});
    QCoreApplication::processEvents();
    for (const char* name : {"actionSolveAtOnce", "actionHint", "actionBackToGood"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("actionCountSolutions")->isEnabled());
    type(hint);
    EXPECT_FALSE(form.searching);
    QTest::mouseClick(form.PlayMenuBtn, Qt::LeftButton);
    for (const char* name : {"actionSolveAtOnce", "actionHint", "actionBackToGood", "actionCountSolutions"}) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
        EXPECT_FALSE(action(name)->toolTip().isEmpty()) << name;
    }
}

// After 1, 5, 9, 10 cell 13 has one free neighbour left: that step gets the note, which stays while the
// path goes on from there and goes when the path is good again.
TEST_F(FastCommandsTest, TheDeadEndWarningNotesTheStepThatEndedTheGoodPath)
{
    QAction* warning = action("actionDeadEndWarning");
    ASSERT_TRUE(warning->isCheckable());
    ASSERT_TRUE(warning->isChecked());
    play(4, 4, {{1, 1}, {4, 2}});
    const QSize size = form.size();
    walk({5, 9});
    EXPECT_EQ(barText(), "");
    walk({10});
    EXPECT_EQ(barText(), "Dead end: good up to step 2.");
    EXPECT_EQ(status(), "");
    walk({6});
    EXPECT_EQ(barText(), "Dead end: good up to step 2.");
    QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(barText(), "Dead end: good up to step 2.");
    QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(barText(), "");
    walk({10});
    EXPECT_EQ(barText(), "Dead end: good up to step 2.");
    EXPECT_EQ(form.size(), size);

    // Off, and remembered so.
    warning->trigger();
    EXPECT_FALSE(warning->isChecked());
    EXPECT_FALSE(Settings().deadEndWarning());
    QTest::mouseClick(form.OrgBtn, Qt::LeftButton);
    walk({5, 9, 10});
    EXPECT_EQ(barText(), "");
    warning->trigger();
    EXPECT_TRUE(warning->isChecked());
    EXPECT_TRUE(Settings().deadEndWarning());
}

// A drag that takes the path into a dead end: the note comes with the step, the release judges as ever.
TEST_F(FastCommandsTest, TheDeadEndWarningFollowsADrag)
{
    play(4, 4, {{1, 1}, {4, 2}});
    // In the window's pixels, as the platform sends them.
    const auto centre = [this](int cell) {
        return form.PaintBox1->mapTo(&window, QPoint((cell - 1) % 4 * 50 + 25, (cell - 1) / 4 * 50 + 25));
    };
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre(1));
    for (int cell : {5, 9, 10}) {
        const QPoint from = centre(pathCells().back()), to = centre(cell);
        for (int k = 1; k <= 10; ++k)
            QTest::mouseMove(window.windowHandle(), from + (to - from) * k / 10);
    }
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9, 10}));
    EXPECT_EQ(barText(), "Dead end: good up to step 2.");
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centre(10));
    EXPECT_EQ(status(), "No Solution: empty cells.");
}

TEST_F(FastCommandsTest, CountSolutionsInNewAndPlayMode)
{
    const struct {
        int columns, rows;
        Numbers numbers;
        const char* message;
    } cases[] = {
        {4, 4, {{1, 1}, {16, 2}}, "No solution"},
        {3, 3, {{1, 1}, {2, 2}, {3, 3}, {6, 4}, {5, 5}, {4, 6}, {7, 7}, {8, 8}, {9, 9}}, "Exactly one solution"},
        {4, 4, {{1, 1}, {4, 2}}, "More than one solution"},
        {4, 4, {{1, 1}, {4, 3}}, "number(s) missing"},
    };
    for (const auto& c : cases) {
        showPuzzle(c.columns, c.rows, c.numbers);
        ASSERT_EQ(form.mode, modeNew);
        run(count);
        EXPECT_EQ(status(), c.message);
    }
    play(4, 4, {{1, 1}, {4, 2}});
    run(count);
    EXPECT_EQ(status(), "More than one solution");
}

// 3 x 3 from corner 1 to corner 3, 2 in cell 4: the search's first solution is 1, 2, 5, 4, 7, 8,
// 9, 6, 3, the other 1, 4, 7, 8, 9, 6, 5, 2, 3; they part after cell 1.
TEST_F(FastCommandsTest, CountSolutionsTellsAndMarksWhereTwoSolutionsPart)
{
    showPuzzle(3, 3, {{1, 1}, {4, 2}, {3, 3}});
    run(count);
    EXPECT_EQ(status(), "More than one solution");
    EXPECT_EQ(barText(), "Two solutions part after row 1, column 1.");
    EXPECT_TRUE(form.cursorShown);
    EXPECT_EQ(form.cursorCell(), 1);
}

}  // namespace

// The step that took the path into a dead end is marked over the board (a red ring in the cell it
// entered) while the path begins with it; the path layer never holds the mark, and with no mark the
// screen shows the layer exactly.
TEST_F(FastCommandsTest, TheDeadEndStepIsMarkedOverTheBoardWhileThePathBeginsWithIt)
{
    play(4, 4, {{1, 1}, {4, 2}});
    const auto shown = [this] { return form.PaintBox1->grab().toImage(); };
    const auto redIn = [&](const QRect& area) {
        const QImage picture = shown();
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                red += picture.pixel(x, y) == qRgb(255, 0, 0);
        return red;
    };
    const QRect board(0, 0, 4 * 50, 4 * 50);
    const auto showsTheLayer = [&] {
        const QImage picture = shown().convertToFormat(QImage::Format_RGB32);
        return picture == form.boardBitmap->image().copy(picture.rect()).convertToFormat(QImage::Format_RGB32);
    };
    walk({5, 9});
    EXPECT_EQ(redIn(board), 0);
    EXPECT_TRUE(showsTheLayer());
    walk({10});
    const int ring = redIn(cellRect(10));
    EXPECT_GT(ring, 40);
    EXPECT_EQ(redIn(board), ring);  // that cell only
    // Further on, the path still cannot be completed: the mark stays where the dead end began.
    walk({6});
    EXPECT_EQ(redIn(cellRect(10)), ring);
    EXPECT_EQ(redIn(board), ring);
    // Back to where it can be completed: the mark goes, and the screen is the layer again.
    QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(redIn(board), ring);
    QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(redIn(board), 0);
    EXPECT_TRUE(showsTheLayer());
    // Into it again, then Original with the mouse: the path goes, and the mark with it.
    walk({10});
    EXPECT_EQ(redIn(board), ring);
    QTest::mouseClick(form.OrgBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(redIn(board), 0);
    EXPECT_TRUE(showsTheLayer());
    // Turning the warning off takes a mark away.
    walk({5, 9, 10});
    EXPECT_EQ(redIn(board), ring);
    action("actionDeadEndWarning")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(redIn(board), 0);
    action("actionDeadEndWarning")->trigger();
}
