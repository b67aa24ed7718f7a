// Drawing the board, checked pixel by pixel: layout and frame, grid, walls, numbers, path bars, and the
// composition of the two layers in new and play mode.
#include "tests/ui/window_fixture.h"

#include "core/board.h"
#include "tests/ui/pixel_colours.h"
#include "ui/board_geometry.h"
#include "ui/toolkit/paint_box.h"

#include <QTest>

using namespace lum;
using namespace lum::test::pixelColours;
using lum::test::addWall;
using lum::test::WindowTest;

namespace {

// What the grid layer holds on a board without walls and numbers.
QRgb bareGridPixel(int x, int y)
{
    // A board of n columns is 50n + 1 pixels wide, so its last column is a multiple of cellSize
    // too: with 4 columns x = 200 is the closing line and counts as grey.
    return x % cellSize == 0 || y % cellSize == 0 ? grey : white;
}

// The smallest rectangle holding every pixel of the colour, within `area` if given.
QRect boundsOf(const Bitmap& b, QRgb colour, QRect area = {})
{
    // A default QRect is null and stands for the whole bitmap.
    if (area.isNull())
        area = b.rect();
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel. A colour that
    // does not occur therefore returns a null rectangle, which compares equal to QRect().
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (b.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// In play mode the path layer shows; a bar is blue but where a grid line crosses it.
void expectBar(const Bitmap& layer, const QRect& bar)
{
    // QRect's bottom() and right() are the last pixels inside, hence <=. A failing ASSERT leaves
    // this helper but not the test that called it.
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = bar.left(); x <= bar.right(); ++x)
            ASSERT_EQ(layer.pixel(x, y), bareGridPixel(x, y) == grey ? grey : blue) << x << "," << y;
}

class BoardRenderingTest : public WindowTest {
protected:
    const Bitmap& grid() { return *form.gridBitmap; }
    const Bitmap& layers() { return *form.boardBitmap; }
    const Bitmap& screen() { return form.PaintBox1->screen(); }

    void setSize(int columns, int rows)
    {
        // The size has to be set first, because the layout fits the paint box and both layers to
        // it; showing comes last, once the layers have their new size.
        lum::test::emptyBoard(columns, rows);
        form.layoutBoard();
        form.showBoard();
    }
};

}  // namespace

TEST_F(BoardRenderingTest, LayoutCentresThePaintBoxAndTheFrameRingsItOnTheWindow)
{
    struct Case {
        int columns, rows;
        QRect box;
    };
    // Sides are 50n + 1, and each box keeps the same middle pixel (266, 314): 116 + 150, 191 + 75
    // and 16 + 250 all give 266. Large boards come before small ones, so a frame that was not
    // wiped would be found in the next case.
    const Case cases[] = {
        {6, 6, {116, 164, 301, 301}},
        {3, 3, {191, 239, 151, 151}},
        {10, 10, {16, 64, 501, 501}},
        {10, 3, {16, 239, 501, 151}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        setSize(c.columns, c.rows);
        form.FormPaint();
        EXPECT_EQ(form.PaintBox1->geometry(), c.box);
        EXPECT_EQ(grid().size(), c.box.size());
        EXPECT_EQ(layers().size(), c.box.size());

        // Black exactly on the two rings outside the box; the rest of the board area, including the
        // earlier sizes' frames, in the window's colour.
        const QRect outer = c.box.adjusted(-2, -2, 2, 2);
        const QRect inner = c.box.adjusted(-1, -1, 1, 1);
        const QRgb face = form.palette().color(QPalette::Window).rgb();
        const Bitmap& window = form.windowPicture();
        for (int y = boardArea.top(); y <= boardArea.bottom(); ++y)
            for (int x = boardArea.left(); x <= boardArea.right(); ++x) {
                const QPoint p(x, y);
                if (c.box.contains(p))
                    continue;  // under the paint box
                // Shrinking inner by one gives the box itself, whose points were skipped above, so
                // this picks the pixels one and two outside the box. For 6 x 6 the box starts at x
                // = 116: 115 and 114 are black, 113 has the window's colour.
                const bool ring = outer.contains(p) && !inner.adjusted(1, 1, -1, -1).contains(p);
                ASSERT_EQ(window.pixel(x, y), ring ? black : face) << x << "," << y;
            }
    }
}

TEST_F(BoardRenderingTest, The6x6FrameCoversTheInclusiveRectangleFrom114_162To418_466)
{
    form.FormPaint();
    const Bitmap& window = form.windowPicture();
    // The box covers x 116 to 416 and y 164 to 464, so the rings end two pixels further, at 418
    // and 466.
    for (QPoint p : {QPoint(114, 162), QPoint(418, 466), QPoint(115, 163), QPoint(417, 465), QPoint(266, 162)})
        EXPECT_EQ(window.pixel(p.x(), p.y()), black) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(113, 161), QPoint(419, 467), QPoint(266, 161)})
        EXPECT_NE(window.pixel(p.x(), p.y()), black) << p.x() << "," << p.y();
}

TEST_F(BoardRenderingTest, TheGridHasALineEvery50PixelsIncludingTheClosingOnes)
{
    setSize(4, 3);
    for (int y = 0; y < grid().height(); ++y)
        for (int x = 0; x < grid().width(); ++x)
            ASSERT_EQ(grid().pixel(x, y), bareGridPixel(x, y)) << x << "," << y;
    // With no path drawn, the composed picture on the screen must be the grid layer unchanged.
    EXPECT_EQ(screen().image(), grid().image());
}

TEST_F(BoardRenderingTest, AWallBetweenTwoCellsIsTwoBlackBarsBesideTheGreyLine)
{
    addWall(1, dirRight);
    // Each call draws the bars inside its own cell, x = 48 and 49 for cell 1, 51 and 52 for cell
    // 2, so both neighbours must be drawn to get the whole wall.
    form.drawWalls(1);
    form.drawWalls(2);
    for (int y = 1; y <= 49; ++y) {
        for (int x : {48, 49, 51, 52})
            EXPECT_EQ(screen().pixel(x, y), black) << x << "," << y;
        EXPECT_EQ(screen().pixel(50, y), grey) << y;
        EXPECT_EQ(screen().pixel(47, y), white) << y;
        EXPECT_EQ(screen().pixel(53, y), white) << y;
    }
    // The bars stop short of the crossing grid lines at y = 0 and y = 50.
    EXPECT_EQ(screen().pixel(49, 0), grey);
    EXPECT_EQ(screen().pixel(49, 50), grey);
    EXPECT_EQ(boundsOf(grid(), black), QRect(48, 1, 5, 49));
}

TEST_F(BoardRenderingTest, WallsOfEveryDirectionLieAlongTheirEdge)
{
    addWall(8, dirUp);
    addWall(8, dirDown);
    addWall(8, dirLeft);
    form.drawWalls(8);  // cell 8 spans (50, 50)-(100, 100)
    EXPECT_EQ(grid().pixel(75, 51), black);
    EXPECT_EQ(grid().pixel(75, 52), black);
    EXPECT_EQ(grid().pixel(75, 53), white);
    EXPECT_EQ(grid().pixel(75, 98), black);
    EXPECT_EQ(grid().pixel(75, 99), black);
    EXPECT_EQ(grid().pixel(51, 75), black);
    EXPECT_EQ(grid().pixel(52, 75), black);
    EXPECT_EQ(grid().pixel(98, 75), white);  // no wall on the right
    // Pixels 51 to 99 both ways are the inside of cell 8. A bar drawn in a neighbour, at 48 or 49,
    // would widen this rectangle.
    EXPECT_EQ(boundsOf(grid(), black), QRect(51, 51, 49, 49));
}

TEST_F(BoardRenderingTest, BorderWallsDrawNothing)
{
    for (int cell = 1; cell <= boardCells(); ++cell)
        form.drawWalls(static_cast<std::uint8_t>(cell));
    // Shows that the border walls are really set in the cells, so the missing black below comes
    // from the drawing and not from an empty board.
    EXPECT_EQ(cells[6].walls & dirRight, dirRight);
    EXPECT_EQ(boundsOf(grid(), black), QRect());
    EXPECT_EQ(screen().image(), grid().image());
}

TEST_F(BoardRenderingTest, ANumberIsABlackFigureOnASilverDiscAndGoesWithoutHarmingWallsOrGrid)
{
    // Reference: the grid with cell 8's walls and nothing else.
    addWall(8, dirUp);
    addWall(8, dirRight);
    form.drawWalls(8);
    form.drawWalls(2);
    form.drawWalls(9);
    const QImage withoutNumber = grid().image();

    cells[8].number = 7;
    form.drawNumber(8);
    const QRect disc = boundsOf(grid(), silver);
    EXPECT_EQ(disc, QRect(60, 60, 30, 30));
    // The searched area, 55 to 94, leaves out the black wall bars at 51, 52 and at 98, 99, which
    // would otherwise count as part of the figure.
    const QRect figure = boundsOf(grid(), black, QRect(55, 55, 40, 40));
    ASSERT_FALSE(figure.isEmpty());
    EXPECT_TRUE(disc.contains(figure));
    EXPECT_GE(figure.top(), 64);  // the character cell starts at T + 14
    // Compares the free space left and right of the figure within the cell. A figure from x = 68
    // to 77 has 18 and 22, a difference of 4, and would just pass.
    EXPECT_LE(std::abs((figure.left() - 50) - (99 - figure.right())), 4) << "figure not centred";
    EXPECT_EQ(screen().image(), grid().image());

    // Zero means no number; drawing the cell again must then remove disc and figure while keeping
    // the wall bars.
    cells[8].number = 0;
    form.drawNumber(8);
    EXPECT_EQ(grid().image(), withoutNumber);
    EXPECT_EQ(screen().image(), withoutNumber);
}

TEST_F(BoardRenderingTest, AShortBarRunsFromTheCentreWithItsDotAtItsEnd)
{
    form.mode = modePlay;
    form.drawPathBar(1, dirRight, 1);
    // Part 1 covers 15 pixels, x = 25 to 39. The dot around x = 40 reaches from 25 to 54, so its
    // left edge falls on the bar's start and the blue area is as wide as the dot alone.
    expectBar(layers(), QRect(25, 10, 15, 30));
    // The dot, a disc of diameter 30, centred on the bar's end (40, 25).
    EXPECT_EQ(boundsOf(layers(), blue), QRect(25, 10, 30, 30));
    EXPECT_EQ(layers().pixel(54, 25), blue);
    EXPECT_EQ(layers().pixel(40, 10), blue);
    EXPECT_EQ(layers().pixel(40, 39), blue);
    EXPECT_EQ(layers().pixel(24, 25), white);
}

TEST_F(BoardRenderingTest, AFullBarUpReachesTheCentreOfTheCellAboveAndShowsBothCells)
{
    form.mode = modePlay;
    // Part 3 spans the full 50 pixels from centre to centre, y = 74 up to 25. The dot adds 15 more
    // above, up to y = 10, which gives the height of 65 checked below.
    form.drawPathBar(8, dirUp, 3);
    expectBar(layers(), QRect(60, 25, 30, 50));
    // The dot on the centre of cell 2, (75, 25).
    EXPECT_EQ(boundsOf(layers(), blue), QRect(60, 10, 30, 65));
    // No showBoard() comes before these checks: drawPathBar() itself has to bring both cells it
    // touches to the screen.
    EXPECT_EQ(screen().pixel(75, 15), blue);  // cell 2
    EXPECT_EQ(screen().pixel(75, 70), blue);  // cell 8
    EXPECT_EQ(screen().pixel(75, 50), grey);  // the grid line between them lies over the path
}

TEST_F(BoardRenderingTest, InNewModeThePathLayerStaysHiddenUnderTheGridLayer)
{
    cells[2].number = 1;
    form.drawNumber(2);
    form.drawPathBar(1, dirRight, 3);
    EXPECT_EQ(screen().image(), grid().image());
    // Showing the whole board must choose the same layer as the drawing of single cells did above.
    form.showBoard();
    EXPECT_EQ(screen().image(), grid().image());
}

TEST_F(BoardRenderingTest, InPlayModeThePathShowsUnderGridLinesAndDiscs)
{
    form.mode = modePlay;
    cells[2].number = 1;
    form.drawNumber(2);
    // The bar's dot lands on the centre of cell 2 and has the same 30 pixel extent as the number's
    // disc, so at (62, 25) both want the pixel and the disc must win.
    form.drawPathBar(1, dirRight, 3);
    EXPECT_EQ(screen().pixel(30, 25), blue);
    EXPECT_EQ(screen().pixel(50, 25), grey);    // grid line over the bar
    EXPECT_EQ(screen().pixel(62, 25), silver);  // the disc hides the dot
    EXPECT_EQ(screen().pixel(30, 5), white);
    form.showBoard();
    EXPECT_EQ(screen().pixel(30, 25), blue);
    EXPECT_EQ(screen().pixel(50, 25), grey);
}

TEST_F(BoardRenderingTest, ClearingThePathLayerAndShowingThePlayBoardLeavesTheGridLayer)
{
    form.mode = modePlay;
    addWall(8, dirRight);
    form.drawWalls(8);
    form.drawWalls(9);
    cells[15].number = 2;
    form.drawNumber(15);
    form.drawPathBar(1, dirDown, 3);
    form.drawPathBar(7, dirRight, 2);
    // Without a path visible here, the equalities at the end would hold even if clearing did
    // nothing.
    ASSERT_NE(screen().image(), grid().image());

    form.clearBitmap(*form.boardBitmap);
    // The cleared path layer gets the grid layer composed into it again, walls and number
    // included, so it ends up equal to the grid layer as well as the screen.
    form.showBoard();
    EXPECT_EQ(screen().image(), grid().image());
    EXPECT_EQ(layers().image(), grid().image());
}

TEST_F(BoardRenderingTest, DrawPathFollowsTheLinksFromTheStartAndStopsOnALoop)
{
    form.mode = modePlay;
    startCell = 1;
    // A step needs both links: outDir gives the bar's direction and next the cell where the walk
    // goes on. Cell 8 has no link out yet, so the path ends there.
    cells[1].outDir = dirRight;
    cells[1].next = 2;
    cells[2].outDir = dirDown;
    cells[2].next = 8;
    form.drawPath();
    EXPECT_EQ(boundsOf(layers(), blue), QRect(25, 10, 65, 80));  // centre of 1 to centre of 8

    // Links that run in a circle: the walk ends after as many steps as the board has cells.
    cells[8].outDir = dirLeft;
    cells[8].next = 7;
    cells[7].outDir = dirUp;
    cells[7].next = 1;
    form.drawPath();
    // The loop 1, 2, 8, 7 has its centres at 25 and 75, and the dots reach 15 pixels beyond: 10 to
    // 89 both ways. A walk without a limit would not return from drawPath().
    EXPECT_EQ(boundsOf(layers(), blue), QRect(10, 10, 80, 80));
}

TEST(BoardGeometry, CellSquaresAndTheCellUnderAPixel)
{
    lum::test::emptyBoard(6, 6);
    EXPECT_EQ(cellRect(1), QRect(0, 0, 50, 50));
    EXPECT_EQ(cellRect(7), QRect(0, 50, 50, 50));    // (0, 50)-(50, 100)
    EXPECT_EQ(cellRect(36), QRect(250, 250, 50, 50));  // (250, 250)-(300, 300)
    struct Case {
        int x, y, cell;
    };
    // The pixels on a cell's left and top line belong to that cell, so x = 49 is still cell 1 and
    // x = 50 is cell 2. For (299, 299) column 5 and row 5 give 5 * 6 + 5 + 1 = 36.
    const Case cases[] = {{0, 0, 1}, {49, 49, 1}, {50, 0, 2}, {299, 0, 6}, {0, 50, 7}, {299, 299, 36}};
    for (const Case& c : cases)
        EXPECT_EQ(cellAt(c.x, c.y), c.cell) << c.x << "," << c.y;

    lum::test::emptyBoard(4, 3);
    EXPECT_EQ(cellRect(12), QRect(150, 100, 50, 50));
    // The numbering follows the current column count: 199 / 50 = 3 and 149 / 50 = 2 give 2 * 4 + 3
    // + 1 = 12, where 6 columns would give 16.
    EXPECT_EQ(cellAt(199, 149), 12);
}

TEST_F(BoardRenderingTest, RepaintingTheWindowBringsBackTheBoardAndItsFrame)
{
    cells[1].number = 1;
    form.drawNumber(1);
    // Grabbing renders the window with its child widgets anew, so this tests the repainting and
    // not the pictures kept by the form.
    const QImage shown = form.grab().toImage();
    const QPoint box = form.PaintBox1->pos();
    EXPECT_EQ(shown.pixel(box + QPoint(-2, -2)), black);
    EXPECT_EQ(shown.pixel(box + QPoint(-1, 100)), black);
    EXPECT_EQ(shown.pixel(box + QPoint(50, 10)), grey);
    // Near the top of the disc, which starts at y = 10, and above the figure, which starts no
    // higher than 14 pixels into the cell.
    EXPECT_EQ(shown.pixel(box + QPoint(25, 12)), silver);
    EXPECT_EQ(shown.copy(QRect(box, form.PaintBox1->size())), screen().image());
}
