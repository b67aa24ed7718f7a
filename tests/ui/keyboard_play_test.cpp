// Playing and entering puzzles with real key presses on the shown window: the window keeps the keyboard,
// the arrows lay and take back the path in play mode and it is judged at the end, and in new mode a cell
// cursor, drawn over the board only, numbers cells and sets walls.
#include "tests/ui/board_input.h"

#include "core/board.h"
#include "core/path.h"
#include "core/search.h"
#include "tests/support/board_search.h"
#include "tests/ui/pixel_colours.h"
#include "ui/board_geometry.h"
#include "ui/toolkit/speed_button.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include <vector>

using namespace lum;
using namespace lum::test::pixelColours;
using lum::test::addWall;
using lum::test::BoardInputTest;
using lum::test::layPath;
using lum::test::numberedBoard;
using lum::test::pixelsOf;
using lum::test::solveBoard;

namespace {

using Path = std::vector<int>;

// The arrow that steps from one cell to its neighbour.
Qt::Key arrowBetween(int from, int to)
{
    return to == from + 1 ? Qt::Key_Right : to == from - 1 ? Qt::Key_Left : to > from ? Qt::Key_Down : Qt::Key_Up;
}

// A 6 x 6 board with a 1 in cell 1 and a 2 in cell 36, in play mode.
class KeyboardPlayTest : public BoardInputTest {
protected:
    KeyboardPlayTest()
    {
        numberedBoard(6, 6, {{1, 1}, {36, 2}});
        play();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), k, modifiers);
    }

    void keys(const std::vector<Qt::Key>& all)
    {
        for (Qt::Key k : all)
            key(k);
    }

    QString status() const { return form.msglabel->text(); }
    const QImage& layer() const { return form.boardBitmap->image(); }

    int bluePixels() const { return pixelsOf(layer(), blue); }

    // The path layer holds what drawPath draws for the recorded path.
    void expectLayerAsDrawn()
    {
        const QImage byKeys = layer().copy();
        form.clearBitmap(*form.boardBitmap);
        form.drawPath();
        form.showBoard();
        EXPECT_EQ(layer(), byKeys);
    }

    // The board as the screen shows it, the overlay included.
    QImage shown() { return form.PaintBox1->grab().toImage(); }

    // Whether the cursor's red ring shows round the cell.
    bool cursorOn(int cell)
    {
        const QRect square = cellRect(static_cast<std::uint8_t>(cell));
        const QImage picture = shown();
        for (QPoint p : {QPoint(5, 25), QPoint(6, 25), QPoint(25, 5), QPoint(44, 25), QPoint(25, 45), QPoint(5, 5)})
            if (picture.pixel(square.topLeft() + p) != red)
                return false;
        return picture.pixel(square.topLeft() + QPoint(4, 25)) != red && picture.pixel(square.topLeft() + QPoint(7, 25)) != red;
    }

    int redPixels() { return pixelsOf(shown(), red); }
};

}  // namespace

TEST_F(KeyboardPlayTest, TheWindowTakesTheKeysAndNoControlTakesThemFromIt)
{
    EXPECT_EQ(form.focusPolicy(), Qt::StrongFocus);
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow()) {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
        }
    }
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.hasFocus());

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_TRUE(form.hasFocus());
    key(Qt::Key_Right);
    EXPECT_EQ(pathCells(), (Path{1, 2}));
}

TEST_F(KeyboardPlayTest, TheArrowsDrawAWholeSolutionOfTheExampleAndItIsJudged)
{
    form.runFileDialog = [](QFileDialog&) { return QDir(LUM_EXAMPLES_DIR).filePath("L_example"); };
    QTest::mouseClick(form.OpenBtn, Qt::LeftButton);
    ASSERT_EQ(form.mode, modePlay) << status().toStdString();
    ASSERT_EQ(solveBoard().outcome, SearchOutcome::solved);
    const Path solution = pathCells();
    ASSERT_EQ(static_cast<int>(solution.size()), boardCells());
    form.OrgBtnClick();
    ASSERT_EQ(pathCells(), Path{solution.front()});

    for (std::size_t i = 1; i < solution.size(); ++i) {
        EXPECT_EQ(status(), i == 1 ? "Game reset." : "") << "before step " << i;
        key(arrowBetween(solution[i - 1], solution[i]));
        ASSERT_EQ(pathCells(), Path(solution.begin(), solution.begin() + static_cast<long>(i) + 1));
    }
    EXPECT_EQ(status(), "Solution found. Congratulations!");
    expectLayerAsDrawn();
}

TEST_F(KeyboardPlayTest, BackspaceAndTheArrowBackOntoTheCellBeforeTakeTheLastStepBack)
{
    const QImage bare = layer().copy();
    keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left});
    ASSERT_EQ(pathCells(), (Path{1, 2, 3, 9, 8}));
    key(Qt::Key_Backspace);
    EXPECT_EQ(pathCells(), (Path{1, 2, 3, 9}));
    expectLayerAsDrawn();
    key(Qt::Key_Up);  // back onto cell 3, the cell before
    EXPECT_EQ(pathCells(), (Path{1, 2, 3}));
    expectLayerAsDrawn();
    EXPECT_EQ(cells[9].prev, 0);
    EXPECT_EQ(cells[3].next, 0);
    keys({Qt::Key_Backspace, Qt::Key_Backspace});
    EXPECT_EQ(pathCells(), Path{1});
    EXPECT_EQ(bluePixels(), 0);
    key(Qt::Key_Backspace);  // the start cell stays
    EXPECT_EQ(pathCells(), Path{1});
    EXPECT_EQ(layer(), bare);
}

TEST_F(KeyboardPlayTest, ArrowsIntoAWallTheBorderOrThePathAreRefused)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    addWall(8, dirRight);
    play();
    layPath({1, 2, 8, 7});
    form.drawPath();
    form.showBoard();
    key(Qt::Key_Left);  // border
    key(Qt::Key_Up);    // cell 1, on the path but not the cell before
    EXPECT_EQ(pathCells(), (Path{1, 2, 8, 7}));
    key(Qt::Key_Right);  // back onto 8
    key(Qt::Key_Right);  // the wall between 8 and 9
    EXPECT_EQ(pathCells(), (Path{1, 2, 8}));
    key(Qt::Key_Down);
    EXPECT_EQ(pathCells(), (Path{1, 2, 8, 14}));
    expectLayerAsDrawn();
}

TEST_F(KeyboardPlayTest, ThePathIsJudgedWhenItReachesTheEndAndAStepClearsTheVerdict)
{
    numberedBoard(3, 3, {{1, 1}, {2, 2}, {9, 3}});
    form.layoutBoard();
    play();
    keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    EXPECT_EQ(status(), "");
    keys({Qt::Key_Down});  // on the highest number with cells left
    EXPECT_EQ(status(), "No Solution: empty cells.");
    key(Qt::Key_Backspace);
    EXPECT_EQ(status(), "");
    keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right});
    EXPECT_EQ(pathCells(), (Path{1, 2, 3, 6, 5, 4, 7, 8}));
    EXPECT_EQ(status(), "");
    key(Qt::Key_Right);
    EXPECT_EQ(status(), "Solution found. Congratulations!");
}

TEST_F(KeyboardPlayTest, KeysDrawNothingWhileASearchRunsOrWithoutAPassedNumberingCheck)
{
    form.searching = true;
    keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Backspace});
    form.searching = false;
    EXPECT_EQ(pathCells(), Path{1});

    layPath({1, 2});
    cells[1].number = 0;
    form.enterPlayMode();
    ASSERT_EQ(form.mode, modePlay);
    ASSERT_FALSE(form.numberingPassed);
    keys({Qt::Key_Right, Qt::Key_Backspace});
    EXPECT_EQ(cells[1].next, 2);
    EXPECT_EQ(cells[2].next, 0);
    EXPECT_EQ(bluePixels(), 0);
}

TEST_F(KeyboardPlayTest, AKeyEndsAStepUnderWayByTheMouse)
{
    press(25, 25);
    move(45, 25);
    ASSERT_EQ(form.dragState, dragLeaving);
    key(Qt::Key_Down);
    EXPECT_EQ(form.dragState, dragIdle);
    EXPECT_EQ(pathCells(), (Path{1, 7}));
    expectLayerAsDrawn();
    move(55, 25);  // the drag is over
    EXPECT_EQ(pathCells(), (Path{1, 7}));
    release(55, 25);
}

TEST_F(KeyboardPlayTest, InNewModeTheFirstKeyShowsTheCursorAndTheArrowsMoveItWithinTheBoard)
{
    form.enterNewMode();
    EXPECT_EQ(redPixels(), 0);
    const QImage screen = form.PaintBox1->screen().image();
    key(Qt::Key_Right);
    EXPECT_TRUE(cursorOn(1));
    EXPECT_EQ(redPixels(), 41 * 41 - 37 * 37);  // a ring 2 pixels wide round 41 x 41
    EXPECT_EQ(form.PaintBox1->screen().image(), screen) << "the picture of the board stays as it was";
    EXPECT_EQ(form.PaintBox1->screen().image(), form.gridBitmap->image());

    struct Move {
        Qt::Key key;
        int times;
        int cell;
    };
    const Move moves[] = {{Qt::Key_Right, 2, 3}, {Qt::Key_Right, 9, 6}, {Qt::Key_Down, 9, 36},
                          {Qt::Key_Left, 1, 35}, {Qt::Key_Up, 2, 23},  {Qt::Key_Left, 9, 19}};
    for (const Move& m : moves) {
        for (int i = 0; i < m.times; ++i)
            key(m.key);
        EXPECT_EQ(form.cursorCell(), m.cell);
        EXPECT_TRUE(cursorOn(m.cell)) << m.cell;
    }
    EXPECT_EQ(redPixels(), 41 * 41 - 37 * 37);
}

TEST_F(KeyboardPlayTest, SpaceNumbersTheCursorsCellAndDeleteOrBackspaceTakeTheNumberAway)
{
    lum::test::emptyBoard(6, 6);
    form.enterNewMode();
    keys({Qt::Key_Space, Qt::Key_Space});  // the first shows the cursor, the second numbers cell 1
    EXPECT_EQ(cells[1].number, 1);
    EXPECT_EQ(form.gridBitmap->pixel(25, 12), qRgb(192, 192, 192));
    keys({Qt::Key_Right, Qt::Key_Space, Qt::Key_Space});  // a numbered cell keeps its number
    EXPECT_EQ(cells[2].number, 2);
    keys({Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(cells[8].number, 3);
    key(Qt::Key_Delete);
    EXPECT_EQ(cells[8].number, 0);
    EXPECT_EQ(form.gridBitmap->pixel(75, 62), qRgb(255, 255, 255));
    keys({Qt::Key_Up, Qt::Key_Backspace});
    EXPECT_EQ(cells[2].number, 0);
    keys({Qt::Key_Down, Qt::Key_Space});  // the lowest number missing
    EXPECT_EQ(cells[8].number, 2);
    EXPECT_EQ(status(), "New game.");
}

TEST_F(KeyboardPlayTest, ShiftWithAnArrowSetsOrClearsTheWallOnThatSideInsideTheBoardOnly)
{
    lum::test::emptyBoard(6, 6);
    form.enterNewMode();
    keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});  // cell 8
    ASSERT_EQ(form.cursorCell(), 8);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(cells[8].walls & dirRight);
    EXPECT_TRUE(cells[9].walls & dirLeft);
    EXPECT_EQ(form.gridBitmap->pixel(98, 75), black);
    EXPECT_EQ(form.gridBitmap->pixel(101, 75), black);
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(cells[8].walls & dirUp);
    EXPECT_TRUE(cells[2].walls & dirDown);
    EXPECT_EQ(form.cursorCell(), 8) << "Shift with an arrow leaves the cursor where it is";
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(cells[8].walls & dirRight);
    EXPECT_FALSE(cells[9].walls & dirLeft);
    EXPECT_EQ(form.gridBitmap->pixel(98, 75), qRgb(255, 255, 255));

    keys({Qt::Key_Up, Qt::Key_Left});  // cell 1: its top and left edges are the border
    const std::uint8_t border = cells[1].walls;
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(cells[1].walls, border);
}

TEST_F(KeyboardPlayTest, TheMouseHidesTheCursorAndPlayModeShowsNone)
{
    form.enterNewMode();
    keys({Qt::Key_Right, Qt::Key_Right});
    ASSERT_TRUE(cursorOn(2));
    press(175, 175);  // the centre of cell 22 gets the next number, and the cursor goes
    release(175, 175);
    EXPECT_EQ(cells[22].number, 3);
    EXPECT_EQ(redPixels(), 0);
    key(Qt::Key_Down);  // shows it again where it stood
    EXPECT_TRUE(cursorOn(2));

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);  // a press on any control hides it too
    EXPECT_EQ(redPixels(), 0);
    form.CheckBox1->setChecked(false);
    key(Qt::Key_Down);
    ASSERT_TRUE(cursorOn(2));
    play();
    EXPECT_EQ(redPixels(), 0);
    key(Qt::Key_Right);
    EXPECT_EQ(pathCells(), (Path{1, 2}));
    EXPECT_EQ(redPixels(), 0);
}
