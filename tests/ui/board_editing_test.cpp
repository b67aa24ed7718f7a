// Entering a puzzle with the mouse on the real paint box: numbers by a press in a cell's centre, walls by
// dragging through the bands along the edges, with every button, and drags that leave the board.
#include "tests/ui/board_input.h"

#include "core/board.h"
#include "tests/ui/pixel_colours.h"
#include "ui/board_geometry.h"
#include "ui/toolkit/up_down.h"

#include <QSignalSpy>

#include <vector>

using namespace lum;
using namespace lum::test::pixelColours;
using lum::test::BoardInputTest;

namespace {

// One wall bit of one cell.
struct Bit {
    int cell;
    std::uint8_t dir;
};

class BoardEditingTest : public BoardInputTest {
protected:
    std::vector<std::uint8_t> walls() const
    {
        std::vector<std::uint8_t> all;
        for (int i = 1; i <= maxCells; ++i)
            all.push_back(cells[i].walls);
        return all;
    }

    QRgb shown(int x, int y) { return form.PaintBox1->screen().pixel(x, y); }
};


}  // namespace

TEST_F(BoardEditingTest, NumbersTakeTheSmallestMissingValueAndTheRightButtonRemovesThem)
{
    struct Press {
        int cell;
        Qt::MouseButton button;
        int number;  // the cell's number afterwards
    };
    const std::vector<std::uint8_t> bare = walls();
    // Each press at the cell's centre, offsets (25, 25); cells 1 to 6 form the top row.
    const Press presses[] = {
        {1, Qt::LeftButton, 1},   {2, Qt::LeftButton, 2},  {3, Qt::MiddleButton, 3},
        {2, Qt::RightButton, 0},  {4, Qt::LeftButton, 2},  {5, Qt::LeftButton, 4},
        {4, Qt::LeftButton, 2},   {6, Qt::RightButton, 0}, {1, Qt::RightButton, 0},
        {36, Qt::LeftButton, 1},
    };
    for (const Press& p : presses) {
        const QRect square = cellRect(static_cast<std::uint8_t>(p.cell));
        SCOPED_TRACE(testing::Message() << "cell " << p.cell << " button " << p.button);
        press(square.left() + 25, square.top() + 25, p.button);
        release(square.left() + 25, square.top() + 25, p.button);
        EXPECT_EQ(cells[p.cell].number, p.number);
        EXPECT_EQ(shown(square.left() + 11, square.top() + 25), p.number ? silver : white);
        EXPECT_EQ(form.erasing, p.button == Qt::RightButton);
    }
    EXPECT_EQ(walls(), bare) << "no press changed a wall";
}

TEST_F(BoardEditingTest, OnlyTheCentreSquareTakesNumbersTheRestStartsAWallDrag)
{
    struct Case {
        int x, y;
        bool centre;
    };
    const Case cases[] = {
        {11, 11, true},  {39, 39, true},  {11, 39, true},  {61, 89, true},
        {10, 25, false}, {40, 25, false}, {25, 10, false}, {25, 40, false},
        {0, 25, false},  {49, 49, false}, {300, 25, false}, {25, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        lum::test::emptyBoard(6, 6);
        form.wallDragging = false;
        press(c.x, c.y);
        EXPECT_EQ(form.wallDragging, !c.centre);
        int numbered = 0;
        for (int i = 1; i <= boardCells(); ++i)
            numbered += cells[i].number != 0;
        EXPECT_EQ(numbered, c.centre ? 1 : 0);
        release(c.x, c.y);
        EXPECT_FALSE(form.wallDragging);
    }
}

TEST_F(BoardEditingTest, AWallDragChangesExactlyTheWallOfTheEdgeNearThePointerOnBothCells)
{
    struct Case {
        int x, y;
        std::vector<Bit> changed;
    };
    const Case cases[] = {
        // Right of cell 1, from either side of the grid line, and the band's ends.
        {49, 25, {{1, dirRight}, {2, dirLeft}}},
        {50, 25, {{1, dirRight}, {2, dirLeft}}},
        {41, 11, {{1, dirRight}, {2, dirLeft}}},
        {59, 39, {{1, dirRight}, {2, dirLeft}}},
        // Below cell 1, and the other edges of cell 8.
        {25, 49, {{1, dirDown}, {7, dirUp}}},
        {25, 50, {{1, dirDown}, {7, dirUp}}},
        {11, 41, {{1, dirDown}, {7, dirUp}}},
        {75, 59, {{8, dirUp}, {2, dirDown}}},
        {55, 75, {{8, dirLeft}, {7, dirRight}}},
        {95, 75, {{8, dirRight}, {9, dirLeft}}},
        {75, 91, {{8, dirDown}, {14, dirUp}}},
        {275, 255, {{36, dirUp}, {30, dirDown}}},
        // Offsets 10 and 40, the centre and the corner squares.
        {40, 25, {}}, {25, 40, {}}, {10, 25, {}}, {25, 10, {}}, {60, 75, {}}, {90, 75, {}},
        {25, 25, {}}, {5, 5, {}}, {45, 45, {}}, {45, 5, {}}, {5, 45, {}}, {99, 99, {}},
        // The outer border and the closing edge lines.
        {3, 25, {}}, {25, 3, {}}, {297, 25, {}}, {25, 297, {}}, {3, 275, {}}, {275, 297, {}},
        {300, 25, {}}, {25, 300, {}}, {300, 300, {}}, {300, 120, {}},
    };
    struct Way {
        Qt::MouseButton button;
        bool sets;
    };
    for (Way way : {Way{Qt::LeftButton, true}, Way{Qt::MiddleButton, true}, Way{Qt::RightButton, false}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "button " << way.button << " through " << c.x << "," << c.y);
            lum::test::emptyBoard(6, 6);
            if (!way.sets)
                for (int i = 1; i <= boardCells(); ++i)
                    cells[i].walls = 15;  // every wall stands; erasing takes down only inner ones
            std::vector<std::uint8_t> expected = walls();
            for (Bit b : c.changed)
                expected[b.cell - 1] ^= b.dir;

            press(95, 95, way.button);  // a corner square: the drag starts and changes nothing
            ASSERT_TRUE(form.wallDragging);
            move(c.x, c.y);
            release(c.x, c.y, way.button);
            EXPECT_EQ(walls(), expected);
        }
    }
}

TEST_F(BoardEditingTest, ADrawnWallShowsOnBothCellsAndAnErasedOneGoes)
{
    press(45, 45);
    moveThrough({{49, 25}, {25, 49}});
    release(25, 49);
    for (int y = 11; y <= 39; ++y)
        for (int x : {48, 49, 51, 52})
            ASSERT_EQ(shown(x, y), black) << x << "," << y;
    for (int x = 11; x <= 39; ++x)
        for (int y : {48, 49, 51, 52})
            ASSERT_EQ(shown(x, y), black) << x << "," << y;

    press(45, 45, Qt::RightButton);
    move(49, 25);
    release(49, 25, Qt::RightButton);
    EXPECT_EQ(cells[1].walls, dirLeft | dirUp | dirDown);
    for (int x : {48, 49, 51, 52})
        EXPECT_EQ(shown(x, 25), white) << x;
    EXPECT_EQ(shown(25, 49), black);
}

TEST_F(BoardEditingTest, NoWallChangesWithoutAMoveOrAfterTheReleaseOrFromACentrePress)
{
    const std::vector<std::uint8_t> bare = walls();
    press(49, 25);  // in a band, but the press itself changes nothing
    EXPECT_EQ(walls(), bare);
    release(49, 25);
    moveThrough({{50, 25}, {25, 49}});  // no button held and no drag
    EXPECT_EQ(walls(), bare);

    press(25, 25);  // a number, and no drag
    moveThrough({{49, 25}, {25, 49}});
    release(25, 49);
    EXPECT_EQ(walls(), bare);
    EXPECT_EQ(cells[1].number, 1);
}

TEST_F(BoardEditingTest, ADragSurvivesLeavingTheBoardAndEndsAtAReleaseOutside)
{
    QSignalSpy moves(form.PaintBox1, &PaintBox::mouseMoved);
    press(45, 45);
    move(49, 25);
    EXPECT_EQ(cells[1].walls & dirRight, dirRight);

    // Outside the box the moves still arrive, held by the button, and change nothing.
    const std::vector<std::uint8_t> before = walls();
    for (QPoint outside : {QPoint(-20, 25), QPoint(149, -40), QPoint(340, 75), QPoint(75, 320), QPoint(-100, -150)}) {
        move(outside.x(), outside.y());
        ASSERT_FALSE(moves.isEmpty());
        EXPECT_EQ(moves.last(), (QList<QVariant>{outside.x(), outside.y()}));
    }
    EXPECT_EQ(walls(), before);

    move(25, 49);  // back on the board with the button still held
    EXPECT_EQ(cells[1].walls & dirDown, dirDown);
    EXPECT_EQ(cells[7].walls & dirUp, dirUp);

    release(-30, 320);
    EXPECT_FALSE(form.wallDragging);
    moveThrough({{75, 49}, {99, 75}});
    EXPECT_EQ(cells[2].walls & dirDown, 0);
    EXPECT_EQ(cells[8].walls & dirRight, 0);
}

TEST_F(BoardEditingTest, TheBandsFollowTheBoardSize)
{
    // A 3 x 4 board: the closing lines at x = 150 and y = 200, the last inner edges at 100 and 150.
    form.Hupdown->setPosition(3);
    form.HupdownClick(form.Hupdown);
    form.Vupdown->setPosition(4);
    form.HupdownClick(form.Vupdown);
    ASSERT_EQ(form.PaintBox1->size(), QSize(151, 201));
    press(95, 95);
    moveThrough({{101, 125}, {125, 151}, {149, 125}, {150, 125}, {125, 199}, {125, 200}});
    release(125, 200);
    EXPECT_EQ(cells[8].walls, dirRight);
    EXPECT_EQ(cells[9].walls, dirRight | dirDown | dirLeft);
    EXPECT_EQ(cells[12].walls, dirRight | dirDown | dirUp);
}
