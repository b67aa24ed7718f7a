// The window on a screen with two device pixels along each pixel's side (this program runs with
// QT_SCALE_FACTOR=2): the board, its numbers, path and walls and the clock are drawn at the screen's
// resolution, sharp where they are straight and smoothed where they are round, and stay so on repaints.
#include "tests/ui/board_input.h"

#include "core/board.h"
#include "tests/ui/colour_checks.h"
#include "tests/ui/pixel_colours.h"
#include "ui/board_geometry.h"

#include <QTest>

#include <vector>

using namespace lum;
using namespace lum::test::pixelColours;
using lum::test::addWall;
using lum::test::BoardInputTest;
using lum::test::between;
using lum::test::layPath;
using lum::test::numberedBoard;

namespace {

// A 6 x 6 board with the numbers 1 in cell 1, 2 in cell 8 and 3 in cell 36, a wall between cells 9 and
// 10, in play mode with the path 1, 2, 8, 14.
class HighDensityTest : public BoardInputTest {
protected:
    HighDensityTest()
    {
        numberedBoard(6, 6, {{1, 1}, {8, 2}, {36, 3}});
        addWall(9, dirRight);
        for (int i = 1; i <= boardCells(); ++i) {
            form.drawWalls(static_cast<std::uint8_t>(i));
            form.drawNumber(static_cast<std::uint8_t>(i));
        }
        play();
        layPath({1, 2, 8, 14});
        form.drawPath();
        form.showBoard();
        shot = form.grab().toImage();
    }

    // The device pixel of the screenshot at twice the board pixel (x, y), plus (dx, dy).
    QRgb board(int x, int y, int dx = 0, int dy = 0) const
    {
        const QPoint box = form.PaintBox1->pos();
        return shot.pixel(2 * (box.x() + x) + dx, 2 * (box.y() + y) + dy);
    }

    QImage shot;
};

}  // namespace

TEST_F(HighDensityTest, TheWindowItsPicturesAndItsBitmapsHaveTwoDevicePixelsPerPixel)
{
    EXPECT_EQ(form.devicePixelRatioF(), 2);
    EXPECT_EQ(shot.size(), QSize(1262, 1230));
    const std::vector<const Bitmap*> all = {form.gridBitmap.get(),  form.boardBitmap.get(), form.dotBitmap.get(),
                                            form.cellBitmap.get(),  form.clockBitmap.get(), &form.PaintBox1->screen(),
                                            &form.windowPicture()};
    for (const Bitmap* b : all)
        EXPECT_EQ(b->ratio(), 2);
    EXPECT_EQ(form.gridBitmap->size(), QSize(301, 301));
    EXPECT_EQ(form.gridBitmap->image().size(), QSize(602, 602));
}

TEST_F(HighDensityTest, GridLinesAreTwoDevicePixelsWideAndWallsFourAndAllSharp)
{
    // The line between columns 3 and 4 along row 4, and the one between rows 3 and 4 along column 4.
    for (int along = 2 * 205; along < 2 * 245; ++along) {
        const int y = along / 2;
        const int dy = along % 2;
        EXPECT_EQ(board(200, y, -1, dy), white);
        EXPECT_EQ(board(200, y, 0, dy), grey);
        EXPECT_EQ(board(200, y, 1, dy), grey);
        EXPECT_EQ(board(201, y, 0, dy), white);
        EXPECT_EQ(board(y, 200, dy, -1), white);
        EXPECT_EQ(board(y, 200, dy, 0), grey);
        EXPECT_EQ(board(y, 200, dy, 1), grey);
        EXPECT_EQ(board(y, 201, dy, 0), white);
    }
    // The wall between cells 9 and 10: two bars of two pixels beside the grid line at x = 150.
    for (int x = 147; x <= 153; ++x)
        for (int dx : {0, 1}) {
            const QRgb expected = x == 147 || x == 153 ? white : x == 150 ? grey : black;
            EXPECT_EQ(board(x, 75, dx), expected) << x << "+" << dx;
        }
}

TEST_F(HighDensityTest, DiscsDigitsTheDotAndTheClockHaveSmoothEdges)
{
    // The disc of cell 36, (260, 260)-(290, 290): its edge blends silver into white, its figure black
    // into silver.
    int edge = 0;
    int figure = 0;
    for (int y = 2 * 256; y < 2 * 294; ++y)
        for (int x = 2 * 256; x < 2 * 294; ++x) {
            const QRgb p = board(x / 2, y / 2, x % 2, y % 2);
            edge += p != white && p != silver && between(p, silver, white);
            figure += p != black && p != silver && between(p, black, silver);
        }
    EXPECT_GT(edge, 60) << "a circle of 60 device pixels has some 190 on its edge";
    EXPECT_GT(figure, 10);

    // Where the path runs under the disc of cell 8 it blends blue into silver, with no white between.
    int blended = 0;
    for (int y = 2 * 52; y < 2 * 68; ++y) {
        const QRgb p = board(75, y / 2, 0, y % 2);
        EXPECT_TRUE(between(p, blue, silver)) << y;
        blended += p != blue && p != silver;
    }
    EXPECT_GT(blended, 0);

    // The dot on cell 14, the path's last cell, ends in blue and white blends at its bottom, y = 140.
    blended = 0;
    for (int y = 2 * 136; y < 2 * 144; ++y) {
        const QRgb p = board(75, y / 2, 0, y % 2);
        EXPECT_TRUE(between(p, blue, white)) << y;
        blended += p != blue && p != white;
    }
    EXPECT_GT(blended, 0);

    // The clock's rim, (2, 2)-(70, 70) in the clock box: black blending into the white face inside.
    const QPoint clock = form.clockbox->pos() * 2;
    blended = 0;
    for (int x = 2 * 2; x < 2 * 6; ++x) {
        const QRgb p = shot.pixel(clock.x() + x, clock.y() + 2 * 36);
        blended += qRed(p) > 0 && qRed(p) < 255 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
    }
    EXPECT_GT(blended, 0);
}

TEST_F(HighDensityTest, RepaintsAndRedrawsLeaveThePictureAsItWas)
{
    for (int i = 0; i < 3; ++i) {
        form.showBoard();
        form.refreshCell(8);
        form.drawNumber(36);
        form.PaintBox1->repaint();
    }
    EXPECT_EQ(form.grab().toImage(), shot);
}

TEST_F(HighDensityTest, OnAScreenOfAnotherRatioTheLayersAndTheClockAreDrawnAnew)
{
    // As after a move from a screen with one device pixel per pixel.
    for (Bitmap* b : {form.gridBitmap.get(), form.boardBitmap.get(), form.dotBitmap.get(), form.cellBitmap.get(),
                      form.clockBitmap.get()})
        b->setRatio(1);
    form.PaintBox1->repaint();
    form.clockbox->repaint();
    EXPECT_EQ(form.gridBitmap->ratio(), 2);
    EXPECT_EQ(form.boardBitmap->ratio(), 2);
    EXPECT_EQ(form.clockBitmap->ratio(), 2);
    EXPECT_EQ(form.grab().toImage(), shot);
}

TEST_F(HighDensityTest, TheCursorIsDrawnAtTheScreensResolution)
{
    form.enterNewMode();
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    const QImage box = form.PaintBox1->grab().toImage();
    ASSERT_EQ(box.size(), QSize(602, 602));
    for (int x = 8; x <= 15; ++x)
        EXPECT_EQ(box.pixel(x, 50) == red, x >= 10 && x <= 13) << x;
}
