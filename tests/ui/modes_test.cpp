// The two modes and their commands driven through the real buttons: "new" and "play" with the checks
// and their messages, the controls of each mode, the board size, "clear" and "original".
#include "tests/ui/board_input.h"

#include "core/board.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <functional>

using namespace lum;
using lum::test::emptyBoard;
using lum::test::layPath;
using lum::test::numberedBoard;
using lum::test::WindowTest;

namespace {

// Each test writes the puzzle straight into the cells and the form's members, presses a real
// button, and then reads back the mode, the status line, the pressed button and the pixels.
class ModesTest : public WindowTest {
protected:
    void click(SpeedButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The enabled states that the mode table gives for a mode.
    void expectControlsOf(std::uint8_t m)
    {
        // One flag decides all five expectations: the size arrows and "clear" belong to new mode,
        // "original" and "solve" to play mode.
        const bool editing = m == modeNew;
        EXPECT_EQ(form.Hupdown->isEnabled(), editing);
        EXPECT_EQ(form.Vupdown->isEnabled(), editing);
        EXPECT_EQ(form.ClearBtn->isEnabled(), editing);
        EXPECT_EQ(form.OrgBtn->isEnabled(), !editing);
        EXPECT_EQ(form.solveBtn->isEnabled(), !editing);
    }

    // Looks for an exact match on pure blue over the whole screen picture, so one path pixel
    // anywhere is enough and a blended shade does not count.
    bool pathShown() const
    {
        const QImage& shown = form.PaintBox1->screen().image();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == qRgb(0, 0, 255))
                    return true;
        return false;
    }
};

// The numbers 1 and 2 in cells 1 and 3: a complete numbering that fails the parity precheck.
void twoNumbers()
{
    // A path through all 36 cells makes 35 steps, so its ends lie on opposite colours of a
    // chessboard pattern. Cells 1 and 3 are columns 0 and 2 of row 0 and share a colour; cells 1
    // and 2, used where the precheck has to pass, do not.
    numberedBoard(6, 6, {{1, 1}, {3, 2}});
}

bool sameCells(const TCell (&a)[maxCells + 1], const TCell (&b)[maxCells + 1])
{
    // The parameters are references to whole arrays, so sizeof covers all maxCells + 1 elements,
    // including element 0 and those beyond the current board. With pointer parameters it would be
    // the size of a pointer.
    return std::memcmp(a, b, sizeof a) == 0;
}

}  // namespace

TEST_F(ModesTest, NewAndPlayFollowTheModeTableWithTheirMessages)
{
    struct Case {
        const char* what;
        std::function<void()> board;  // numbers and any path, set before the window is put in its mode
        bool startInPlay;             // entered with "precheck" off
        std::function<void()> then;   // changes after that, as an opened file would make them
        // Applied only after any entry into play mode, so it affects the click under test and not
        // the setup.
        bool precheck;
        bool pressPlay;  // else "new"
        std::uint8_t mode;
        const char* message;
        // Held apart from `mode` because the two can disagree: in the last two rows play is
        // refused while in play mode, which leaves the mode at play but the "new" button down.
        bool newDown;
    };
    // A callable that does nothing, since calling an empty std::function would throw.
    const auto nothing = [] {};
    // With twoNumbers the end cell is 3, which holds the highest number. The path 1, 2, 3
    // therefore reports a solved game and 1, 7 a search to continue: the message depends on where
    // the path ends, not on how many cells it covers.
    const Case cases[] = {
        {"play on an empty board", [] { emptyBoard(6, 6); }, false, nothing, false, true, modeNew,
         "number(s) missing", true},
        {"play with 2 but no 1", [] { numberedBoard(6, 6, {{5, 2}}); }, false, nothing, false, true, modeNew,
         "number(s) missing", true},
        {"play, numbering twoNumbers, precheck off", twoNumbers, false, nothing, false, true, modePlay,
         "Find solution", false},
        {"play, precheck on and failed", twoNumbers, false, nothing, true, true, modeNew,
         "Check: No solution possible.", true},
        {"play, precheck on and passed", [] { numberedBoard(6, 6, {{1, 1}, {2, 2}}); }, false, nothing, true, true,
         modePlay, "Find solution", false},
        {"play with a path that stops short", [] { twoNumbers(); layPath({1, 7}); }, false, nothing, false, true,
         modePlay, "Continue search.", false},
        {"play with a path to the end cell", [] { twoNumbers(); layPath({1, 2, 3}); }, false, nothing, false, true,
         modePlay, "Game is solved.", false},
        {"new in new mode", [] { twoNumbers(); layPath({1, 2}); }, false, nothing, false, false, modeNew,
         "New game.", true},
        {"new in play mode", twoNumbers, true, [] { layPath({1, 2}); }, false, false, modeNew, "New game.", true},
        {"play in play mode, path to the end", twoNumbers, true, [] { layPath({1, 2, 3}); }, false, true, modePlay,
         "Game is solved.", false},
        {"play in play mode, path stops short", twoNumbers, true, [] { layPath({1, 7, 8}); }, false, true, modePlay,
         "Continue search.", false},
        {"precheck switched on in play mode", twoNumbers, true, nothing, true, true, modePlay,
         "Check: No solution possible.", true},
        {"numbering fails in play mode", twoNumbers, true, [] { cells[1].number = 0; }, false, true, modePlay,
         "number(s) missing", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one window, so the mode and the checkbox left by the row before are
        // undone first.
        form.enterNewMode();
        form.CheckBox1->setChecked(false);
        c.board();
        if (c.startInPlay) {
            form.enterPlayMode();
            // The rows that start in play mode use twoNumbers, which fails the precheck, so this
            // entry works only while the checkbox is still off.
            ASSERT_EQ(form.mode, modePlay);
        }
        c.then();
        form.CheckBox1->setChecked(c.precheck);
        // Copied after the whole setup and right before the click, so that a difference can only
        // come from the click.
        TCell before[maxCells + 1];
        std::memcpy(before, cells, sizeof before);

        click(c.pressPlay ? form.PlayMenuBtn : form.NewMenuBtn);

        EXPECT_EQ(form.mode, c.mode);
        EXPECT_EQ(form.msglabel->text(), c.message);
        EXPECT_EQ(form.menuGroup->down(), c.newDown ? form.NewMenuBtn : form.PlayMenuBtn);
        expectControlsOf(c.mode);
        // "Play" has to leave the path alone too, so the whole array is compared. "New" drops the
        // path, which leaves only numbers and walls to compare.
        if (c.pressPlay) {
            EXPECT_TRUE(sameCells(before, cells)) << "play changes nothing on the board";
        } else {
            EXPECT_TRUE(lum::test::noPathFields());
            for (int i = 1; i <= boardCells(); ++i) {
                EXPECT_EQ(cells[i].number, before[i].number) << i;
                EXPECT_EQ(cells[i].walls, before[i].walls) << i;
            }
        }
    }
}

TEST_F(ModesTest, OnlyAPassedNumberingCheckLetsPathWorkRun)
{
    numberedBoard(6, 6, {{1, 1}, {3, 2}});
    // Numbers laid directly into the cells do not set the flag; it takes a click on "play" to run
    // the check.
    EXPECT_FALSE(form.numberingPassed);
    form.CheckBox1->setChecked(true);  // the parity precheck fails, the numbering passes
    click(form.PlayMenuBtn);
    EXPECT_TRUE(form.numberingPassed);
    form.CheckBox1->setChecked(false);
    click(form.PlayMenuBtn);
    ASSERT_EQ(form.mode, modePlay);
    EXPECT_TRUE(form.numberingPassed);
    cells[1].number = 0;  // as if a file without a 1 had been opened
    click(form.PlayMenuBtn);
    // The refusal does not leave play mode, so the mode alone cannot tell whether the numbering is
    // usable; the flag can.
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_FALSE(form.numberingPassed);
    // Cells are numbered from 1, so 0 stands for no start cell.
    EXPECT_EQ(startCell, 0);
}

TEST_F(ModesTest, EnteringPlayModeEndsAnyPathDragEvenWhenRefused)
{
    for (bool numbered : {true, false}) {
        SCOPED_TRACE(numbered ? "checks pass" : "play refused");
        if (numbered)
            numberedBoard(6, 6, {{1, 1}, {2, 2}});
        else
            emptyBoard(6, 6);
        // The drag is planted by hand, without mouse moves, and anew in each pass because the
        // first click has already ended it.
        form.dragState = dragLeaving;
        form.dragCell = 1;
        form.dragTarget = 2;
        click(form.PlayMenuBtn);
        EXPECT_EQ(form.dragState, dragIdle);
    }
}

TEST_F(ModesTest, NewClearsThePathPictureSoPlayShowsNoneAfterwards)
{
    numberedBoard(6, 6, {{1, 1}, {2, 2}});
    // On six columns this goes down from 1 to 7, right to 8 and up to 2, the end cell.
    layPath({1, 7, 8, 2});
    click(form.PlayMenuBtn);
    form.drawPath();
    // Without blue on the screen at this point, its absence further down would prove nothing.
    ASSERT_TRUE(pathShown());
    click(form.NewMenuBtn);
    EXPECT_EQ(form.PaintBox1->screen().image(), form.gridBitmap->image());
    click(form.PlayMenuBtn);
    // This message, in place of "Game is solved.", shows that the path is gone from the cells as
    // well as from the picture.
    EXPECT_EQ(form.msglabel->text(), "Find solution");
    EXPECT_FALSE(pathShown());
}

TEST_F(ModesTest, WhileASearchRunsNewAndPlayChangeNothing)
{
    numberedBoard(6, 6, {{1, 1}, {2, 2}});
    // New mode comes first: the second pass enters play mode and nothing switches back.
    for (bool inPlay : {false, true}) {
        if (inPlay)
            form.enterPlayMode();
        for (SpeedButton* button : {form.NewMenuBtn, form.PlayMenuBtn}) {
            SCOPED_TRACE(testing::Message() << (inPlay ? "play mode, " : "new mode, ")
                                            << button->text().toStdString());
            form.msglabel->setText("searching");
            const std::uint8_t m = form.mode;
            // No search runs here; the flag alone must stop the handlers. It is up only during the
            // click.
            form.searching = true;
            click(button);
            form.searching = false;
            EXPECT_EQ(form.mode, m);
            EXPECT_EQ(form.msglabel->text(), "searching");
            // A refused click must not leave the other button of the group pressed, or the buttons
            // would contradict the mode.
            EXPECT_EQ(form.menuGroup->down(), m == modePlay ? form.PlayMenuBtn : form.NewMenuBtn);
            expectControlsOf(m);
        }
    }
}

TEST_F(ModesTest, ChangingASizeDiscardsThePuzzleAndKeepsTheStatusLine)
{
    struct Case {
        UpDown* updown;
        QToolButton* arrow;
        int columns, rows;
    };
    // Each row starts from the size the row before left, 7 x 6, 7 x 5, 7 x 4 and then 6 x 4, so
    // their order matters.
    const Case cases[] = {
        {form.Hupdown, form.Hupdown->upButton(), 7, 6},
        {form.Vupdown, form.Vupdown->downButton(), 7, 5},
        {form.Vupdown, form.Vupdown->downButton(), 7, 4},
        {form.Hupdown, form.Hupdown->downButton(), 6, 4},
    };
    form.msglabel->setText("New game.");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        // Numbers, a wall and a path are laid again for every row, so that each size change has
        // something to discard.
        cells[1].number = 1;
        cells[2].number = 2;
        lum::test::addWall(1, dirDown);
        layPath({1, 2});
        QTest::mouseClick(c.arrow, Qt::LeftButton);

        EXPECT_EQ(hsize, c.columns);
        EXPECT_EQ(vsize, c.rows);
        // This copy holds what the click left behind. The reference is `cells` itself, once
        // resetBoard() has rebuilt it for the current size.
        TCell expected[maxCells + 1] = {};
        std::memcpy(expected, cells, sizeof expected);
        resetBoard();  // what an empty puzzle of this size holds
        EXPECT_TRUE(sameCells(expected, cells));
        EXPECT_EQ(form.mode, modeNew);
        EXPECT_EQ(form.msglabel->text(), "New game.");
        // Each cell takes 50 pixels and one more closes the last grid line, so 7 x 6 cells make
        // 351 x 301 pixels.
        EXPECT_EQ(form.PaintBox1->size(), QSize(50 * c.columns + 1, 50 * c.rows + 1));
        EXPECT_EQ(form.PaintBox1->screen().image(), form.gridBitmap->image());
        EXPECT_EQ(form.gridBitmap->pixel(75, 75), qRgb(255, 255, 255)) << "numbers gone";
        // Taken from the box's present position, because the frame lies two pixels outside it
        // whatever the size.
        const QPoint frame = form.PaintBox1->geometry().topLeft() - QPoint(2, 2);
        EXPECT_EQ(form.windowPicture().pixel(frame.x(), frame.y()), qRgb(0, 0, 0)) << "frame drawn round the new size";
    }
}

TEST_F(ModesTest, ClearEmptiesThePuzzleKeepsTheBorderAndSaysNothing)
{
    numberedBoard(6, 6, {{1, 1}, {8, 2}, {36, 3}});
    lum::test::addWall(8, dirRight);
    lum::test::addWall(20, dirUp);
    // Both cells beside each wall are drawn: 9 is to the right of 8, and 14 is above 20 on six
    // columns.
    for (int cell : {8, 9, 14, 20})
        form.drawWalls(static_cast<std::uint8_t>(cell));
    for (int cell : {1, 8, 36})
        form.drawNumber(static_cast<std::uint8_t>(cell));
    form.msglabel->setText("before");

    click(form.ClearBtn);

    TCell empty[maxCells + 1];
    std::memcpy(empty, cells, sizeof empty);
    resetBoard();
    EXPECT_TRUE(sameCells(empty, cells));
    EXPECT_EQ(form.msglabel->text(), "before");
    EXPECT_EQ(form.mode, modeNew);
    // 301 is 6 * 50 + 1, with grid lines at the multiples of 50 from 0 to 300. The assertion stops
    // at the first wrong pixel instead of reporting up to 90601 of them.
    for (int y = 0; y < 301; ++y)
        for (int x = 0; x < 301; ++x)
            ASSERT_EQ(form.PaintBox1->screen().pixel(x, y),
                      x % 50 == 0 || y % 50 == 0 ? qRgb(160, 160, 160) : qRgb(255, 255, 255))
                << x << "," << y;
}

TEST_F(ModesTest, OriginalRemovesThePathAndEveryDragButKeepsThePuzzle)
{
    numberedBoard(6, 6, {{1, 1}, {2, 2}});
    lum::test::addWall(8, dirRight);
    form.drawWalls(8);
    form.drawWalls(9);
    // "Original" is enabled only in play mode.
    form.enterPlayMode();
    layPath({1, 7, 8, 2});
    form.drawPath();
    // All five drag fields get a value other than their resting one, so that a field left out of
    // the reset shows up.
    form.dragState = dragEntering;
    form.dragCell = 8;
    form.dragTarget = 2;
    form.lastZone = dirUp;
    form.dragDir = dirUp;
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);

    click(form.OrgBtn);

    EXPECT_TRUE(lum::test::noPathFields());
    for (int i = 1; i <= boardCells(); ++i) {
        EXPECT_EQ(cells[i].number, before[i].number) << i;
        EXPECT_EQ(cells[i].walls, before[i].walls) << i;
    }
    EXPECT_EQ(form.dragState, dragIdle);
    EXPECT_EQ(form.dragCell, 0);
    EXPECT_EQ(form.dragTarget, 0);
    EXPECT_EQ(form.lastZone, 0);
    EXPECT_EQ(form.dragDir, 0);
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(form.msglabel->text(), "Game reset.");
    EXPECT_FALSE(pathShown());
    // Cell 8 is column 1 of row 1 and covers pixels 50 to 99 both ways, so (99, 75) lies on its
    // right edge at half height, where the wall bar is.
    EXPECT_EQ(form.boardBitmap->pixel(99, 75), qRgb(0, 0, 0)) << "walls still drawn";
}

TEST_F(ModesTest, OriginalLeavesARunningSearchsPathAlone)
{
    numberedBoard(6, 6, {{1, 1}, {2, 2}});
    // Play mode enables the button, so it is the search flag and not a disabled button that has to
    // stop the click.
    form.enterPlayMode();
    layPath({1, 7, 8});
    form.drawPath();
    // Any state but idle will do here, since a reset would turn it into dragIdle.
    form.dragState = dragAtCell;
    form.msglabel->setText("searching");
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);
    form.searching = true;
    click(form.OrgBtn);
    form.searching = false;
    EXPECT_TRUE(sameCells(before, cells));
    EXPECT_EQ(form.dragState, dragAtCell);
    EXPECT_EQ(form.msglabel->text(), "searching");
    EXPECT_TRUE(pathShown());
}
