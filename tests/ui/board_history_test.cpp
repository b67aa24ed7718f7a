// Undo and redo through the window's history: every kind of change of the board, made with real mouse
// input, keys and buttons, comes back exactly on undo and again on redo (the cells, the size, the
// caption, the status line and every pixel of the board's layers, its screen and its frame); a drag is
// one entry, a search is one entry, and nothing is undone while a search runs.
#include "tests/ui/board_input.h"

#include "tests/ui/between_slices.h"

#include "core/board.h"
#include "core/path.h"
#include "io/open_save_workers.h"
#include "tests/io/file_fixtures.h"
#include "ui/board_geometry.h"
#include "ui/board_history.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/up_down.h"
#include "ui/window_snapshot.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

using namespace lum;
using lum::test::addWall;
using lum::test::BoardInputTest;
using lum::test::layPath;
using lum::test::numberedBoard;

namespace {

using Numbers = std::initializer_list<std::pair<int, int>>;

// What the window holds and shows of the board.
struct Look {
    WindowSnapshot state;
    QImage grid;    // the grid layer
    QImage layer;   // the path layer, composed with the grid
    QImage screen;  // the paint box
    QImage window;  // the window's picture, with the frame round the board
    QRect place;    // the paint box on the window
    int columns;    // as the size arrows show them
    int rows;
};

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// The pointer's way through one step from a cell to its neighbour: the cell's strip toward it, the
// neighbour's facing strip, the neighbour's centre.
std::vector<QPoint> stepWay(int from, int to)
{
    const QPoint a = cellRect(static_cast<std::uint8_t>(from)).center();
    const QPoint b = cellRect(static_cast<std::uint8_t>(to)).center();
    const QPoint toward = (b - a) * 20 / cellSize;
    return {a + toward, b - toward, b};
}

class BoardHistoryTest : public BoardInputTest {
protected:
    BoardHistoryTest() { gameName.clear(); }

    BoardHistory& history() { return *form.history; }
    int entries() { return history().stack().count(); }

    Look look()
    {
        return {form.takeSnapshot(),        form.gridBitmap->image(),
                form.boardBitmap->image(),  form.PaintBox1->screen().image(),
                form.windowPicture().image(), form.PaintBox1->geometry(),
                form.Hupdown->position(),   form.Vupdown->position()};
    }

    void expectLook(const Look& expected)
    {
        const Look now = look();
        EXPECT_TRUE(sameBoard(now.state.board, expected.state.board));
        EXPECT_EQ(now.state.board.startCell, expected.state.board.startCell);
        EXPECT_EQ(now.state.board.endCell, expected.state.board.endCell);
        EXPECT_EQ(now.state.board.maxNumber, expected.state.board.maxNumber);
        EXPECT_EQ(now.state.name, expected.state.name);
        EXPECT_EQ(now.state.mode, expected.state.mode);
        EXPECT_EQ(now.state.numberingPassed, expected.state.numberingPassed);
        EXPECT_EQ(now.state.caption, expected.state.caption);
        EXPECT_EQ(now.state.status, expected.state.status);
        EXPECT_EQ(now.place, expected.place);
        EXPECT_EQ(now.columns, expected.columns);
        EXPECT_EQ(now.rows, expected.rows);
        EXPECT_EQ(differingPixels(now.grid, expected.grid), 0) << "grid layer";
        EXPECT_EQ(differingPixels(now.layer, expected.layer), 0) << "path layer";
        EXPECT_EQ(differingPixels(now.screen, expected.screen), 0) << "screen";
        EXPECT_EQ(differingPixels(now.window, expected.window), 0) << "window";
    }

    // Lets the event loop run what waits for it, as it would between two inputs.
    void settle() { QCoreApplication::processEvents(); }

    void click(int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint centre = cellRect(static_cast<std::uint8_t>(cell)).center();
        press(centre.x(), centre.y(), button);
        release(centre.x(), centre.y(), button);
        settle();
    }

    void click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // A press near the edge `dir` of the cell, a move along it, the release.
    void wallDrag(int cell, std::uint8_t dir, Qt::MouseButton button)
    {
        const QPoint centre = cellRect(static_cast<std::uint8_t>(cell)).center();
        const QPoint edge = centre + QPoint(dir == dirRight ? 20 : dir == dirLeft ? -20 : 0,
                                            dir == dirDown ? 20 : dir == dirUp ? -20 : 0);
        const QPoint along = edge + (dir == dirRight || dir == dirLeft ? QPoint(0, 5) : QPoint(5, 0));
        press(edge.x(), edge.y(), button);
        move(along.x(), along.y());
        release(along.x(), along.y(), button);
        settle();
    }

    // One drag from the path's first cell through the others.
    void drawPath(const std::vector<int>& path)
    {
        const QPoint start = cellRect(static_cast<std::uint8_t>(path[0])).center();
        press(start.x(), start.y());
        QPoint at = start;
        for (std::size_t i = 1; i < path.size(); ++i)
            for (QPoint p : stepWay(path[i - 1], path[i])) {
                move(p.x(), p.y());
                at = p;
            }
        release(at.x(), at.y());
        settle();
    }

    // A puzzle put on the board in code and shown as the window shows it, in new mode.
    void enterPuzzle(int columns, int rows, Numbers numbers, std::vector<std::pair<int, std::uint8_t>> walls = {})
    {
        numberedBoard(columns, rows, numbers);
        for (auto [cell, dir] : walls)
            addWall(cell, dir);
        form.redrawBoard();
        form.enterNewMode();
    }

    // The same in play mode, with a recorded path.
    void playPuzzle(int columns, int rows, Numbers numbers, const std::vector<int>& path = {})
    {
        enterPuzzle(columns, rows, numbers);
        layPath(path);
        play();
        form.drawPath();
    }
};

}  // namespace

TEST_F(BoardHistoryTest, EveryKindOfChangeIsOneEntryThatUndoAndRedoRestoreExactly)
{
    struct Change {
        const char* name;             // of the entry
        std::function<void()> setUp;  // the board before, in code
        std::function<void()> make;   // the change, by real input
    };
    const Numbers twoNumbers = {{1, 1}, {36, 2}};
    const Change changes[] = {
        {"Place number", [&] { enterPuzzle(6, 6, {{1, 1}}); }, [&] { click(8); }},
        {"Remove number", [&] { enterPuzzle(6, 6, {{8, 1}, {9, 2}}); }, [&] { click(8, Qt::RightButton); }},
        {"Draw wall", [&] { enterPuzzle(6, 6, twoNumbers); }, [&] { wallDrag(8, dirRight, Qt::LeftButton); }},
        {"Erase wall", [&] { enterPuzzle(5, 4, twoNumbers, {{8, dirDown}, {9, dirRight}}); },
         [&] { wallDrag(8, dirDown, Qt::RightButton); }},
        {"Change size", [&] { enterPuzzle(6, 6, twoNumbers, {{8, dirDown}}); },
         [&] { click(form.Hupdown->upButton()); }},
        {"Change size", [&] { enterPuzzle(4, 7, twoNumbers); }, [&] { click(form.Vupdown->downButton()); }},
        {"Clear", [&] { enterPuzzle(6, 6, twoNumbers, {{8, dirDown}}); }, [&] { click(form.ClearBtn); }},
        {"Draw path", [&] { playPuzzle(6, 6, twoNumbers); }, [&] { drawPath({1, 2, 8, 14, 13}); }},
        {"Take back path", [&] { playPuzzle(6, 6, twoNumbers, {1, 2, 3, 9}); },
         [&] {
             // From the last cell into its strip toward the cell before, which takes the step out.
             const QPoint at = stepWay(9, 3)[0];
             press(cellRect(9).center().x(), cellRect(9).center().y());
             move(at.x(), at.y());
             release(at.x(), at.y());
             settle();
         }},
        {"Take back path", [&] { playPuzzle(6, 6, twoNumbers, {1, 2, 3, 9}); }, [&] { click(2); }},
        {"Original", [&] { playPuzzle(6, 6, {{1, 1}, {36, 2}, {4, 3}}, {1, 2, 3, 4, 10}); },
         [&] { click(form.OrgBtn); }},
        {"New mode", [&] { playPuzzle(6, 6, twoNumbers, {1, 7, 8}); }, [&] { click(form.NewMenuBtn); }},
        {"Solve", [&] { playPuzzle(3, 3, {{1, 1}, {3, 2}, {9, 3}}, {1, 4}); }, [&] { click(form.solveBtn); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.setUp();
        settle();
        const Look before = look();
        const int count = entries();
        change.make();
        const Look after = look();
        EXPECT_FALSE(sameBoard(before.state.board, after.state.board));
        ASSERT_EQ(entries(), count + 1);
        EXPECT_EQ(history().stack().undoText(), change.name);

        history().undo();
        {
            SCOPED_TRACE("undone");
            expectLook(before);
        }
        EXPECT_EQ(history().stack().redoText(), change.name);
        history().redo();
        {
            SCOPED_TRACE("redone");
            expectLook(after);
        }
        EXPECT_EQ(entries(), count + 1);
    }
}

TEST_F(BoardHistoryTest, UndoAndRedoWalkTheEntriesInOrderAndANewChangeDropsWhatWasUndone)
{
    enterPuzzle(6, 6, {});
    std::vector<Look> looks = {look()};
    for (int cell : {8, 15, 22}) {
        click(cell);
        looks.push_back(look());
    }
    ASSERT_EQ(entries(), 3);
    for (int k = 2; k >= 0; --k) {
        SCOPED_TRACE(k);
        history().undo();
        expectLook(looks[static_cast<std::size_t>(k)]);
    }
    EXPECT_FALSE(history().canUndo());
    history().undo();  // nothing left: nothing happens
    expectLook(looks[0]);
    for (std::size_t k = 1; k <= 2; ++k) {
        history().redo();
        expectLook(looks[k]);
    }
    click(29);
    EXPECT_FALSE(history().canRedo());
    EXPECT_EQ(cells[22].number, 0);
    EXPECT_EQ(cells[29].number, 3);
    EXPECT_EQ(entries(), 3);
}

TEST_F(BoardHistoryTest, InputThatChangesNothingMakesNoEntry)
{
    enterPuzzle(6, 6, {{8, 1}, {36, 2}});
    const auto unchanged = [&](const char* what, const std::function<void()>& input) {
        SCOPED_TRACE(what);
        const int count = entries();
        input();
        EXPECT_EQ(entries(), count);
    };
    unchanged("a number pressed again", [&] { click(8); });
    unchanged("a number taken from an empty cell", [&] { click(9, Qt::RightButton); });
    unchanged("a press on a wall band without a move", [&] {
        press(45, 25);
        release(45, 25);
        settle();
    });
    unchanged("precheck ticked and cleared", [&] {
        click(form.CheckBox1);
        click(form.CheckBox1);
    });
    unchanged("play", [&] { click(form.PlayMenuBtn); });
    ASSERT_EQ(form.mode, modePlay);
    unchanged("a press off the path", [&] { click(20); });
    unchanged("original without a path", [&] { click(form.OrgBtn); });
}

TEST_F(BoardHistoryTest, UndoOfAnOpenBringsThePreviousPuzzleItsSizeNameAndCaptionBack)
{
    const lum::test::TempDir dir;
    numberedBoard(4, 5, {{1, 1}, {20, 2}});
    const std::string file = dir.write("L_abc", lum::test::packedBytes());
    form.runFileDialog = [&](QFileDialog&) { return QString::fromStdString(file); };

    enterPuzzle(6, 6, {{1, 1}});
    click(8);
    const Look before = look();
    questions.script = {QMessageBox::Discard};  // the puzzle entered is let go
    click(form.OpenBtn);
    const Look after = look();
    ASSERT_EQ(form.windowTitle(), "lum: abc");
    ASSERT_EQ(hsize, 4);
    EXPECT_EQ(history().stack().undoText(), "Open");

    history().undo();
    expectLook(before);
    EXPECT_EQ(form.windowTitle(), "lum:");
    EXPECT_EQ(gameName, "");
    EXPECT_EQ(hsize, 6);
    EXPECT_EQ(form.mode, modeNew);
    history().redo();
    expectLook(after);
    EXPECT_EQ(form.windowTitle(), "lum: abc");
    EXPECT_EQ(gameName, "abc");
    EXPECT_EQ(form.mode, modePlay);
}

TEST_F(BoardHistoryTest, KeyHandlersAddedLaterAreRecordedWithoutKnowingTheHistory)
{
    // Handlers as keyboard play adds them: N places the next number in cell 8 from a key-press
    // handler, M in cell 9 from a shortcut of the window.
    const auto placeIn = [this](std::uint8_t cell) {
        placeNumber(cell, false);
        form.drawNumber(cell);
    };
    struct KeyHandler : QObject {
        std::function<void()> act;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_N)
                return false;
            act();
            return true;
        }
    } handler;
    handler.act = [&] { placeIn(8); };
    form.installEventFilter(&handler);
    QShortcut shortcut(QKeySequence(Qt::Key_M), &form);
    QObject::connect(&shortcut, &QShortcut::activated, &form, [&] { placeIn(9); });
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    enterPuzzle(6, 6, {{1, 1}});
    const Look before = look();
    for (auto [key, cell] : {std::pair{Qt::Key_N, 8}, std::pair{Qt::Key_M, 9}}) {
        SCOPED_TRACE(cell);
        QTest::keyClick(&form, key);
        settle();
        EXPECT_EQ(cells[cell].number, cell == 8 ? 2 : 3);
        EXPECT_EQ(history().stack().undoText(), "Place number");
    }
    const Look after = look();
    ASSERT_EQ(entries(), 2);
    history().undo();
    history().undo();
    expectLook(before);
    history().redo();
    history().redo();
    expectLook(after);
}

TEST_F(BoardHistoryTest, UndoDuringADragFirstKeepsWhatTheDragDidAsAnEntry)
{
    playPuzzle(6, 6, {{1, 1}, {36, 2}});
    const Look before = look();
    press(25, 25);
    for (int cell : {2, 3})
        for (QPoint p : stepWay(cell - 1, cell))
            move(p.x(), p.y());
    ASSERT_EQ(pathCells(), (std::vector<int>{1, 2, 3}));
    history().undo();
    expectLook(before);
    history().redo();
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 2, 3}));
    release(125, 25);
    settle();
    EXPECT_EQ(entries(), 1);
}

namespace {

// Seven by seven with 1 in cell 1 and 2 in cell 2: no solution, after nine slices of search.
const Numbers nineSlicesNoSolution = {{1, 1}, {2, 2}};

}  // namespace

TEST_F(BoardHistoryTest, AStoppedSearchIsOneEntryAndNothingIsUndoneWhileItRuns)
{
    playPuzzle(7, 7, nineSlicesNoSolution);
    drawPath({1, 8, 9, 10});
    const Look drawn = look();
    const int count = entries();

    bool checked = false;
    lum::test::whenClockShows(form, 2, [&] {
        checked = true;
        EXPECT_TRUE(form.searching);
        EXPECT_FALSE(history().canUndo());
        const std::vector<int> searched = pathCells();
        history().undo();
        EXPECT_EQ(pathCells(), searched);
        EXPECT_EQ(entries(), count);
        QTest::mouseClick(form.stopBtn, Qt::LeftButton);
    });
    click(form.solveBtn);
    ASSERT_TRUE(checked);
    ASSERT_EQ(form.msglabel->text(), "Search terminated.");
    // The search's partial path stays in the cells and is not drawn.
    EXPECT_GT(pathCells().size(), 4u);
    EXPECT_EQ(differingPixels(form.boardBitmap->image(), form.gridBitmap->image()), 0);
    const Look stopped = look();
    ASSERT_EQ(entries(), count + 1);
    EXPECT_EQ(history().stack().undoText(), "Solve");
    EXPECT_TRUE(history().canUndo());

    history().undo();
    expectLook(drawn);
    history().redo();
    expectLook(stopped);

    // A press on the partial path's second cell shortens it and shows it again: an entry of its own,
    // whose undo brings the partial path back undrawn.
    const int second = pathCells()[1];
    click(second);
    EXPECT_EQ(pathCells(), (std::vector<int>{1, second}));
    EXPECT_GT(differingPixels(form.boardBitmap->image(), form.gridBitmap->image()), 0);
    const Look shortened = look();
    history().undo();
    expectLook(stopped);
    history().redo();
    expectLook(shortened);
}
