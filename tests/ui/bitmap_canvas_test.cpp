// Bitmaps and canvas: resizing, transparent drawing, and the exact pixels of every drawing operation; and
// above ratio 1, device pixels, sharp lines, smoothed ellipses and the blending of see-through edges.
#include <gtest/gtest.h>

#include "picture/fonts.h"
#include "tests/ui/colour_checks.h"
#include "tests/ui/pixel_colours.h"
#include "ui/toolkit/bitmap.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace lum;
using namespace lum::test::pixelColours;
using lum::test::between;

namespace {

// The smallest rectangle holding every pixel that is not `background`.
QRect inkBounds(const Bitmap& b, QRgb background = white)
{
    // A null rectangle united with another gives the other, so the first ink pixel sets the
    // bounds. A bitmap without ink returns QRect(), which the tests compare against.
    QRect bounds;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Lists the pixels that are not white, row by row. Unlike inkBounds it takes no background, so its
// counts only mean something on a bitmap that started white.
std::vector<QPoint> inkPixels(const Bitmap& b)
{
    std::vector<QPoint> ink;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != white)
                ink.emplace_back(x, y);
    return ink;
}

}  // namespace

TEST(Bitmap, StartsWhiteAndResizingKeepsTheOverlapAndWhitensNewPixels)
{
    Bitmap b(4, 3);
    EXPECT_EQ(inkBounds(b), QRect());
    b.canvas().setBrush(Qt::red);
    b.canvas().fillRect(b.rect());

    // Growing in width and shrinking in height at once: columns 4 and 5 are new, and the red row 2
    // is cut off.
    b.setSize(6, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(b.pixel(x, y), x < 4 ? red : white) << x << "," << y;

    // Row 2 was red before the first resize cut it off. It must come back white, as a resize keeps
    // nothing of what it drops.
    b.setSize(2, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(b.pixel(x, y), y < 2 ? red : white) << x << "," << y;
}

TEST(Bitmap, CanvasKeepsDrawingAfterAResize)
{
    Bitmap b(2, 2);
    b.setSize(10, 10);
    b.canvas().setBrush(Qt::black);
    // The square covers (8, 8) to (9, 9), wholly outside the first 2 x 2 size, so it only shows if
    // the canvas draws on the resized picture.
    b.canvas().fillRect(QRect(8, 8, 2, 2));
    EXPECT_EQ(b.pixel(9, 9), black);
}

TEST(Bitmap, DrawingWithATransparentColourSkipsExactlyThatColour)
{
    Bitmap source(3, 1);
    source.canvas().setBrush(QColor(1, 1, 1));
    source.canvas().fillRect(QRect(0, 0, 1, 1));
    // One step of blue away from the transparent colour set below, so a match with any tolerance
    // would wrongly skip this pixel too.
    source.canvas().setBrush(QColor(1, 1, 2));
    source.canvas().fillRect(QRect(1, 0, 1, 1));
    source.canvas().setBrush(Qt::white);
    source.canvas().fillRect(QRect(2, 0, 1, 1));

    Bitmap target(3, 1);
    target.canvas().setBrush(Qt::red);
    target.canvas().fillRect(target.rect());

    source.setTransparentColour(QColor(1, 1, 1));
    target.canvas().draw(QPoint(0, 0), source);
    EXPECT_EQ(target.pixel(0, 0), red);
    EXPECT_EQ(target.pixel(1, 0), qRgb(1, 1, 2));
    EXPECT_EQ(target.pixel(2, 0), white);

    // The target's brush is still red, so this wipes the first drawing before the second one.
    target.canvas().fillRect(target.rect());
    // Changing the transparent colour must bring back the first pixel, which was skipped until
    // now, with its own colour (1, 1, 1).
    source.setTransparentColour(Qt::white);
    target.canvas().draw(QPoint(0, 0), source);
    EXPECT_EQ(target.pixel(0, 0), qRgb(1, 1, 1));
    EXPECT_EQ(target.pixel(2, 0), red);
}

TEST(Bitmap, DrawingIsClippedAtTheTargetsEdges)
{
    Bitmap source(4, 4);
    source.canvas().setBrush(Qt::black);
    source.canvas().fillRect(source.rect());
    // Opaque and see-through drawing must clip alike. The source is all black, so making white
    // transparent removes none of its pixels and both rounds expect the same result.
    for (bool transparent : {false, true}) {
        if (transparent)
            source.setTransparentColour(Qt::white);
        Bitmap target(5, 5);
        // The source spans columns -2 to 1 and rows 3 to 6. On a 5 x 5 target that leaves columns
        // 0 and 1 of rows 3 and 4.
        target.canvas().draw(QPoint(-2, 3), source);
        EXPECT_EQ(inkBounds(target), QRect(0, 3, 2, 2)) << "transparent " << transparent;
        target.canvas().draw(QPoint(9, 9), source);  // wholly outside
    }
}

TEST(Canvas, FillRectLeavesOutItsRightAndBottomEdgeAndAClearBrushFillsNothing)
{
    Bitmap b(10, 10);
    b.canvas().setBrush(Qt::black);
    b.canvas().fillRect(QRect(2, 3, 4, 5));  // (2, 3)-(6, 8)
    // The two-point form of QRect includes both corners: left 2 and width 4 end at column 5, top 3
    // and height 5 at row 7. That makes 4 x 5 = 20 pixels.
    EXPECT_EQ(inkBounds(b), QRect(QPoint(2, 3), QPoint(5, 7)));
    EXPECT_EQ(inkPixels(b).size(), 20u);

    Bitmap clear(10, 10);
    clear.canvas().setClearBrush();
    clear.canvas().fillRect(clear.rect());
    EXPECT_EQ(inkBounds(clear), QRect());
}

TEST(Canvas, FrameRectOutlinesTheInclusiveRectangle)
{
    Bitmap b(12, 12);
    b.canvas().setPen(Qt::black);
    b.canvas().frameRect(QRect(QPoint(2, 2), QPoint(6, 5)));
    EXPECT_EQ(inkBounds(b), QRect(QPoint(2, 2), QPoint(6, 5)));
    EXPECT_EQ(inkPixels(b).size(), 14u);  // 5 + 5 + 2 + 2
    EXPECT_EQ(b.pixel(4, 3), white);

    // A two-pixel-wide outline is solid.
    Bitmap bar(12, 12);
    bar.canvas().setPen(Qt::black);
    // Two columns by ten rows have no interior, so all 20 pixels belong to the outline.
    bar.canvas().frameRect(QRect(QPoint(8, 1), QPoint(9, 10)));
    EXPECT_EQ(inkBounds(bar), QRect(QPoint(8, 1), QPoint(9, 10)));
    EXPECT_EQ(inkPixels(bar).size(), 20u);
}

// Each line includes its start and leaves out its end, in either direction: from 10 to 0 it covers
// columns 10 down to 1. A diagonal has one pixel for each step, so (2, 2) to (8, 8) makes 6.
TEST(Canvas, LinesStopShortOfTheirEndPoint)
{
    struct Case {
        QPoint from, to;
        size_t pixels;
    };
    const Case cases[] = {
        {{0, 5}, {10, 5}, 10}, {{10, 5}, {0, 5}, 10}, {{5, 0}, {5, 10}, 10}, {{2, 2}, {8, 8}, 6}, {{8, 2}, {2, 8}, 6},
    };
    for (const Case& c : cases) {
        Bitmap b(12, 12);
        b.canvas().setPen(Qt::black);
        b.canvas().line(c.from, c.to);
        EXPECT_EQ(b.pixel(c.from.x(), c.from.y()), black) << "start of " << c.from.x() << "," << c.from.y();
        EXPECT_EQ(b.pixel(c.to.x(), c.to.y()), white) << "end " << c.to.x() << "," << c.to.y();
        EXPECT_EQ(inkPixels(b).size(), c.pixels) << "line to " << c.to.x() << "," << c.to.y();
    }
}

TEST(Canvas, EllipseFillsItsBoxSymmetrically)
{
    Bitmap b(50, 50);
    b.canvas().setPen(Qt::blue);
    b.canvas().setBrush(Qt::blue);
    b.canvas().ellipse(QRect(10, 10, 30, 30));  // (10, 10)-(40, 40)
    // Pen and brush together fill the box exactly, columns and rows 10 to 39; the pen adds nothing
    // outside it.
    EXPECT_EQ(inkBounds(b), QRect(10, 10, 30, 30));
    for (QPoint p : inkPixels(b)) {
        EXPECT_EQ(b.pixel(p.x(), p.y()), qRgb(0, 0, 255));
        // The first and last columns of the box add up to 10 + 39 = 49, so column x mirrors to 49
        // - x. Rows work the same way.
        EXPECT_NE(b.pixel(49 - p.x(), p.y()), white) << "mirror of " << p.x() << "," << p.y();
        EXPECT_NE(b.pixel(p.x(), 49 - p.y()), white) << "mirror of " << p.x() << "," << p.y();
    }
    EXPECT_EQ(b.pixel(10, 10), white);  // corners of the box stay out
    EXPECT_EQ(b.pixel(39, 39), white);
}

TEST(Canvas, EllipseWithAClearBrushIsAnOutline)
{
    Bitmap b(20, 20);
    b.canvas().setPen(Qt::black);
    b.canvas().setClearBrush();
    b.canvas().ellipse(QRect(2, 2, 16, 16));
    EXPECT_EQ(inkBounds(b), QRect(2, 2, 16, 16));
    // The centre shows that the clear brush left the inside alone; the bounds above only prove
    // where the outline reaches.
    EXPECT_EQ(b.pixel(10, 10), white);
}

TEST(Canvas, TextHasAClearBackgroundAndStartsAtItsTopLeft)
{
    Bitmap b(80, 40);
    b.canvas().setBrush(Qt::red);
    b.canvas().fillRect(b.rect());
    b.canvas().setFont(toolkitFont("Arial", 20, true), Qt::black);
    b.canvas().textOut(10, 5, "42");

    // Measured against red, since the default white would count the whole filled background as
    // ink.
    const QRect ink = inkBounds(b, red);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 10);
    EXPECT_GE(ink.top(), 5);
    EXPECT_LE(ink.right(), 10 + b.canvas().textWidth("42"));
    // At ratio 1 text is drawn without smoothing, so no mixture of red and black may appear, and a
    // filled text background would have to be one of these two colours.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            ASSERT_TRUE(b.pixel(x, y) == red || b.pixel(x, y) == black) << "smoothed pixel at " << x << "," << y;
    EXPECT_GT(b.canvas().textWidth("42"), b.canvas().textWidth("4"));
}

TEST(Canvas, CopyRectCopiesOnePixelForOne)
{
    Bitmap source(10, 10);
    source.canvas().setBrush(Qt::black);
    source.canvas().fillRect(QRect(3, 3, 2, 2));
    source.setTransparentColour(Qt::white);  // a copy ignores transparency
    Bitmap target(10, 10);
    target.canvas().setBrush(Qt::red);
    target.canvas().fillRect(target.rect());
    // The source area starts at (2, 2) and lands at (0, 0), so the black square at columns and
    // rows 3 and 4 arrives at 1 and 2.
    target.canvas().copyRect(QRect(0, 0, 5, 5), source, QRect(2, 2, 5, 5));
    // The copied white counts as ink here, because it must replace the red even though it is the
    // source's transparent colour.
    EXPECT_EQ(inkBounds(target, red), QRect(0, 0, 5, 5));
    EXPECT_EQ(target.pixel(1, 1), black);
    EXPECT_EQ(target.pixel(0, 0), white);
    EXPECT_EQ(target.pixel(2, 2), black);
    EXPECT_EQ(target.pixel(3, 3), white);
}

TEST(Canvas, ReportsTheRectangleEachOperationChanged)
{
    Bitmap b(20, 20);
    QRegion changed;
    b.canvas().setOnChange([&](const QRect& r) { changed += r; });
    b.canvas().setBrush(Qt::black);
    // The rectangle reaches to column and row 24 but the bitmap ends at 19, which leaves 5 x 5
    // pixels to report.
    b.canvas().fillRect(QRect(15, 15, 10, 10));
    EXPECT_EQ(changed, QRegion(15, 15, 5, 5));  // clipped to the bitmap
    // The callback adds to the region, so it has to be emptied before the next operation is looked
    // at.
    changed = QRegion();
    b.canvas().line(QPoint(2, 3), QPoint(6, 3));
    // Only containment is asked for, so the report may be larger than the line, and it has to
    // cover the end point (6, 3) that the line leaves undrawn.
    EXPECT_TRUE(changed.contains(QRect(2, 3, 5, 1)));
}

namespace {

// Reads the stored image in device pixels, where Bitmap::pixel takes the bitmap's own coordinates.
// At ratio 2 the bitmap pixel (3, 2) is device columns 6 and 7 of rows 4 and 5.
QRgb devicePixel(const Bitmap& b, int x, int y)
{
    return b.image().pixel(x, y);
}

// Whether two colours differ by at most a few steps in each channel, as smoothing may round them.
bool near(QRgb a, QRgb b)
{
    // Alpha is not compared, only red, green and blue.
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 && std::abs(qBlue(a) - qBlue(b)) <= 3;
}

}  // namespace

TEST(BitmapAtRatio2, HoldsTwoDevicePixelsAlongEachPixelsSide)
{
    Bitmap b(10, 6, Qt::white, 2);
    EXPECT_EQ(b.size(), QSize(10, 6));
    EXPECT_EQ(b.rect(), QRect(0, 0, 10, 6));
    EXPECT_EQ(b.image().size(), QSize(20, 12));
    EXPECT_EQ(b.image().devicePixelRatio(), 2);
    b.canvas().setBrush(Qt::red);
    b.canvas().fillRect(QRect(1, 2, 3, 1));  // device columns 2 to 7, rows 4 and 5
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(devicePixel(b, x, y), x >= 2 && x < 8 && y >= 4 && y < 6 ? red : white) << x << "," << y;
    EXPECT_EQ(b.pixel(3, 2), red);

    b.setSize(4, 4);
    EXPECT_EQ(b.image().size(), QSize(8, 8));
    EXPECT_EQ(b.pixel(1, 2), red);
    // A new ratio changes the number of device pixels only: the size stays 4 x 4 while the image
    // shrinks from 8 x 8, and the red pixel keeps its place.
    b.setRatio(1);
    EXPECT_EQ(b.size(), QSize(4, 4));
    EXPECT_EQ(b.image().size(), QSize(4, 4));
    EXPECT_EQ(b.pixel(1, 2), red);
    EXPECT_EQ(b.pixel(0, 2), white);
}

TEST(CanvasAtRatio2, LinesAndFramesAreAsWideAsTheirPenInPixelsAndSharp)
{
    Bitmap b(12, 12, Qt::white, 2);
    b.canvas().setPen(Qt::black);
    b.canvas().line(QPoint(1, 5), QPoint(10, 5));  // pixels 1 to 9 of row 5
    b.canvas().line(QPoint(8, 11), QPoint(8, 7));  // pixels 11 down to 8 of column 8
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Halving a device coordinate gives the bitmap pixel it belongs to, so device columns
            // 2 to 19 are pixels 1 to 9. Comparing every device pixel exactly also rules out
            // smoothed or half-width lines.
            const bool row = y / 2 == 5 && x / 2 >= 1 && x / 2 <= 9;
            const bool column = x / 2 == 8 && y / 2 >= 8 && y / 2 <= 11;
            ASSERT_EQ(devicePixel(b, x, y), row || column ? black : white) << x << "," << y;
        }

    Bitmap frame(12, 12, Qt::white, 2);
    frame.canvas().setPen(Qt::black);
    frame.canvas().frameRect(QRect(QPoint(2, 2), QPoint(6, 5)));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const QPoint p(x / 2, y / 2);
            // The outer rectangle without its inside, columns 3 to 5 of rows 3 and 4, leaves a
            // ring one bitmap pixel wide, which is two device pixels.
            const bool ring = QRect(QPoint(2, 2), QPoint(6, 5)).contains(p) && !QRect(QPoint(3, 3), QPoint(5, 4)).contains(p);
            ASSERT_EQ(devicePixel(frame, x, y), ring ? black : white) << x << "," << y;
        }
}

TEST(CanvasAtRatio2, EllipsesAreSmoothedAndSymmetric)
{
    Bitmap b(50, 50, Qt::white, 2);
    b.canvas().setPen(Qt::blue);
    b.canvas().setBrush(Qt::blue);
    b.canvas().ellipse(QRect(10, 10, 30, 30));  // device pixels 20 to 79, centre 50
    int smoothed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const QRgb p = devicePixel(b, x, y);
            ASSERT_TRUE(between(p, white, blue)) << x << "," << y;
            // Device columns 20 to 79 mirror to 99 - x. Smoothing may round the two sides
            // differently, hence near instead of equality.
            ASSERT_TRUE(near(p, devicePixel(b, 99 - x, y))) << x << "," << y;
            ASSERT_TRUE(near(p, devicePixel(b, x, 99 - y))) << x << "," << y;
            // Signed distance from the pixel's centre to the circle of radius 30, negative inside.
            // Device pixel (20, 50) gives about 29.5 - 30 = -0.5, so it lies in the edge band.
            // Beyond one pixel either way the colour must be pure; within the band it may be mixed
            // and is counted.
            const double fromEdge = std::hypot(x + 0.5 - 50, y + 0.5 - 50) - 30;
            if (fromEdge < -1)
                ASSERT_EQ(p, blue) << x << "," << y;
            else if (fromEdge > 1)
                ASSERT_EQ(p, white) << x << "," << y;
            else
                smoothed += p != white && p != blue;
        }
    EXPECT_GT(smoothed, 100) << "a circle of 60 device pixels has some 190 on its edge";
}

TEST(CanvasAtRatio2, ASeeThroughBitmapReadsAsItsColourAndBlendsItsEdgesIntoTheTarget)
{
    Bitmap disc(20, 20, Qt::white, 2);
    disc.setTransparentColour(Qt::white);
    EXPECT_TRUE(disc.seeThrough());
    disc.canvas().setPen(silver);
    disc.canvas().setBrush(silver);
    disc.canvas().ellipse(QRect(0, 0, 20, 20));
    // The same corner read three ways: pixel() and picture() give the transparent colour as plain
    // white, while the stored image holds it with alpha 0.
    EXPECT_EQ(disc.pixel(0, 0), white);
    EXPECT_EQ(disc.pixel(10, 10), silver);
    EXPECT_EQ(qAlpha(disc.image().pixel(0, 0)), 0);
    EXPECT_EQ(disc.picture().pixel(0, 0), white);

    Bitmap target(20, 20, Qt::blue, 2);
    target.canvas().draw(QPoint(0, 0), disc);
    int blended = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb p = devicePixel(target, x, y);
            // The disc was drawn on see-through white. If its edge had been mixed with that white,
            // a light rim would show on the blue; the edge must hold only silver with partial
            // cover.
            ASSERT_TRUE(between(p, blue, silver)) << "no white at the edge: " << x << "," << y;
            blended += p != blue && p != silver;
        }
    EXPECT_GT(blended, 50);
    EXPECT_EQ(devicePixel(target, 0, 0), blue);
    EXPECT_EQ(devicePixel(target, 20, 20), silver);

    // Drawn in the transparent colour, the picture becomes see-through again.
    disc.canvas().setBrush(Qt::white);
    // Filling with the transparent colour has to erase the silver. Painting it as an ordinary
    // colour with alpha 0 would leave the disc unchanged. The left ten columns are device columns
    // 0 to 19, so (10, 20) shows the target and (30, 20) still the disc.
    disc.canvas().fillRect(QRect(0, 0, 10, 20));
    Bitmap again(20, 20, Qt::blue, 2);
    again.canvas().draw(QPoint(0, 0), disc);
    EXPECT_EQ(devicePixel(again, 10, 20), blue);
    EXPECT_EQ(devicePixel(again, 30, 20), silver);
}

TEST(CanvasAtRatio2, ACopyShowsWhatTheSourceShows)
{
    Bitmap source(10, 10, Qt::white, 2);
    source.setTransparentColour(Qt::white);
    source.canvas().setBrush(Qt::black);
    source.canvas().fillRect(QRect(3, 3, 2, 2));

    Bitmap opaque(10, 10, Qt::red, 2);
    // An opaque target gets the source's see-through pixels as solid white, which replaces its
    // red; (5, 5) lies just outside the copied area and stays red.
    opaque.canvas().copyRect(QRect(0, 0, 5, 5), source, QRect(2, 2, 5, 5));
    EXPECT_EQ(opaque.pixel(0, 0), white);
    EXPECT_EQ(opaque.pixel(1, 1), black);
    EXPECT_EQ(opaque.pixel(5, 5), red);

    Bitmap seeThrough(10, 10, Qt::white, 2);
    seeThrough.setTransparentColour(Qt::white);
    // A target with the same transparent colour keeps those pixels see-through, with alpha 0, and
    // still reads them as white.
    seeThrough.canvas().copyRect(QRect(0, 0, 5, 5), source, QRect(2, 2, 5, 5));
    EXPECT_EQ(qAlpha(seeThrough.image().pixel(0, 0)), 0);
    EXPECT_EQ(seeThrough.pixel(0, 0), white);
    EXPECT_EQ(seeThrough.pixel(1, 1), black);
}

TEST(BitmapAtRatio2, ANewTransparentColourOrRatioKeepsThePicture)
{
    Bitmap b(8, 8, Qt::white, 2);
    b.canvas().setBrush(Qt::red);
    b.canvas().fillRect(QRect(0, 0, 4, 8));
    const QImage before = b.picture();
    b.setTransparentColour(Qt::white);
    EXPECT_EQ(b.picture(), before);
    // Device column 15 is the last of the white half, which starts at device column 8.
    EXPECT_EQ(qAlpha(b.image().pixel(15, 0)), 0);
    // White, see-through until now, must turn solid again as red becomes see-through, and the
    // picture as read may not change in either step.
    b.setTransparentColour(Qt::red);
    EXPECT_EQ(b.picture(), before);
    EXPECT_EQ(qAlpha(b.image().pixel(0, 0)), 0);
    EXPECT_EQ(b.pixel(6, 6), white);

    // From 2 to 3 the device pixels do not map one to one, so the checks look well inside each
    // half, away from the border between them.
    b.setRatio(3);
    EXPECT_EQ(b.image().size(), QSize(24, 24));
    EXPECT_EQ(b.pixel(1, 1), red);
    EXPECT_EQ(b.pixel(6, 6), white);
}

TEST(Fonts, MissingFamiliesFallBackToLiberationSansAtTheGivenPixelHeight)
{
    for (const char* family : {"Arial", "MS Sans Serif"}) {
        const QFont font = toolkitFont(family, 19, true);
        // A machine that has the family uses it, so the fallback is only checked where it is
        // missing. QFontInfo tells which font was really matched, while the QFont only repeats the
        // request.
        if (!QFontDatabase::hasFamily(family)) {
            EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << family;
        }
        EXPECT_EQ(font.pixelSize(), 19);
        EXPECT_TRUE(font.bold());
    }
    // Checked without such a condition, so this needs DejaVu Sans to be available to the test. It
    // shows that a family that is present is not replaced by the fallback.
    EXPECT_EQ(QFontInfo(toolkitFont("DejaVu Sans", 11, false)).family(), "DejaVu Sans");
}
