// Puzzle IDs through the clipboard in the program's window: Copy Puzzle ID, Paste Puzzle ID opening
// the puzzle as an open does (one entry of the history), and a damaged ID leaving the board, its
// picture and the window exactly as they were.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "io/open_save_workers.h"
#include "io/puzzle_id.h"
#include "ui/board_history.h"
#include "ui/toolkit/speed_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <cstring>

using namespace lum;
using lum::test::MainWindowTest;
using lum::test::numberedBoard;

namespace {

class IdClipboardTest : public MainWindowTest {
protected:
    IdClipboardTest() { gameName.clear(); }

    QString status() const { return form.msglabel->text(); }
    QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
};

TEST_F(IdClipboardTest, CopyPutsTheBoardsIdOnTheClipboard)
{
    numberedBoard(4, 3, {{1, 1}, {5, 2}, {12, 3}});
    setWall(2, dirDown, true);
    setWall(7, dirRight, true);
    form.redrawBoard();
    clipboard().setText("before");
    type(QKeySequence::keyBindings(QKeySequence::Copy).value(0));
    EXPECT_EQ(clipboard().text(), "4x3-1c2f3-dh");
    EXPECT_EQ(status(), "Puzzle ID copied: 4x3-1c2f3-dh");

    // A wall on one side of an edge only has no ID: the clipboard keeps what it held.
    setWallSide(1, dirRight, true);
    clipboard().setText("before");
    action("actionCopyId")->trigger();
    EXPECT_EQ(clipboard().text(), "before");
    EXPECT_EQ(status(), "No puzzle ID: a wall stands on one side of an edge only.");
}

TEST_F(IdClipboardTest, PasteOpensThePuzzleAsAnOpenWouldInOneEntry)
{
    clipboard().setText("  4x3-1c2f3-dh\n");
    type(QKeySequence::keyBindings(QKeySequence::Paste).value(0));
    EXPECT_EQ(hsize, 4);
    EXPECT_EQ(vsize, 3);
    EXPECT_EQ(cells[5].number, 2);
    EXPECT_TRUE(cells[2].walls & dirDown);
    EXPECT_EQ(shownCaption(), "lum: 4x3-1c2f3-dh");
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(status(), "Find solution");
    EXPECT_EQ(form.history->stack().count(), 1);
    EXPECT_EQ(action("actionUndo")->text(), "&Undo Paste puzzle ID");
    // Copying it again gives the same ID.
    action("actionCopyId")->trigger();
    EXPECT_EQ(clipboard().text(), "4x3-1c2f3-dh");

    action("actionUndo")->trigger();
    EXPECT_EQ(hsize, 6);
    // The board before is not the puzzle last opened: it is marked as changed.
    EXPECT_EQ(shownCaption(), "lum:*");
    EXPECT_EQ(form.mode, modeNew);
}

TEST_F(IdClipboardTest, ADamagedIdSaysWhatIsWrongAndChangesNothing)
{
    numberedBoard(3, 3, {{1, 1}, {3, 2}, {9, 3}});
    form.redrawBoard();
    QTest::mouseClick(form.PlayMenuBtn, Qt::LeftButton);
    action("actionSolve")->trigger();
    ASSERT_TRUE(status().startsWith("Game solved.")) << status().toStdString();
    const BoardState board = boardState();
    const QImage picture = form.boardBitmap->image();
    const QString caption = window.windowTitle();
    const int entries = form.history->stack().count();

    const struct {
        const char* id;
        const char* message;
    } cases[] = {
        {"", "Bad puzzle ID: the puzzle ID is empty."},
        {"hello", "Bad puzzle ID: it must begin with the size, such as 6x6, with 3 to 10 columns and rows."},
        {"3x3-1g", "Bad puzzle ID: its cells add up to 8, not 9."},
        {"3x3-1g2-z", "Bad puzzle ID: its walls run past the last inner edge."},
        {"3x3-1g2!", "Bad puzzle ID: unexpected '!' at position 8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        clipboard().setText(c.id);
        action("actionPasteId")->trigger();
        EXPECT_EQ(status(), c.message);
        const BoardState now = boardState();
        EXPECT_EQ(std::memcmp(&board, &now, sizeof board), 0);
        EXPECT_EQ(form.boardBitmap->image(), picture);
        EXPECT_EQ(window.windowTitle(), caption);
        EXPECT_EQ(form.mode, modePlay);
        EXPECT_EQ(form.history->stack().count(), entries);
    }
}

}  // namespace
