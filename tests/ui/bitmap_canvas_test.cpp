// Bitmaps and canvas: resizing, transparent drawing, and the exact pixels of every drawing operation.
#include <gtest/gtest.h>

#include "bitmap.h"
#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <vector>

using namespace lum;

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);

// The smallest rectangle holding every pixel that is not `background`.
QRect inkBounds(const Bitmap& b, QRgb background = white)
{
    QRect bounds;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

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

    b.setSize(6, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(b.pixel(x, y), x < 4 ? red : white) << x << "," << y;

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
    b.canvas().fillRect(QRect(8, 8, 2, 2));
    EXPECT_EQ(b.pixel(9, 9), black);
}

TEST(Bitmap, DrawingWithATransparentColourSkipsExactlyThatColour)
{
    Bitmap source(3, 1);
    source.canvas().setBrush(QColor(1, 1, 1));
    source.canvas().fillRect(QRect(0, 0, 1, 1));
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

    target.canvas().fillRect(target.rect());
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
    for (bool transparent : {false, true}) {
        if (transparent)
            source.setTransparentColour(Qt::white);
        Bitmap target(5, 5);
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
    bar.canvas().frameRect(QRect(QPoint(8, 1), QPoint(9, 10)));
    EXPECT_EQ(inkBounds(bar), QRect(QPoint(8, 1), QPoint(9, 10)));
    EXPECT_EQ(inkPixels(bar).size(), 20u);
}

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
    EXPECT_EQ(inkBounds(b), QRect(10, 10, 30, 30));
    for (QPoint p : inkPixels(b)) {
        EXPECT_EQ(b.pixel(p.x(), p.y()), qRgb(0, 0, 255));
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
    EXPECT_EQ(b.pixel(10, 10), white);
}

TEST(Canvas, TextHasAClearBackgroundAndStartsAtItsTopLeft)
{
    Bitmap b(80, 40);
    b.canvas().setBrush(Qt::red);
    b.canvas().fillRect(b.rect());
    b.canvas().setFont(toolkitFont("Arial", 20, true), Qt::black);
    b.canvas().textOut(10, 5, "42");

    const QRect ink = inkBounds(b, red);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 10);
    EXPECT_GE(ink.top(), 5);
    EXPECT_LE(ink.right(), 10 + b.canvas().textWidth("42"));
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
    target.canvas().copyRect(QRect(0, 0, 5, 5), source, QRect(2, 2, 5, 5));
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
    b.canvas().fillRect(QRect(15, 15, 10, 10));
    EXPECT_EQ(changed, QRegion(15, 15, 5, 5));  // clipped to the bitmap
    changed = QRegion();
    b.canvas().line(QPoint(2, 3), QPoint(6, 3));
    EXPECT_TRUE(changed.contains(QRect(2, 3, 5, 1)));
}

TEST(Fonts, MissingFamiliesFallBackToLiberationSansAtTheGivenPixelHeight)
{
    for (const char* family : {"Arial", "MS Sans Serif"}) {
        const QFont font = toolkitFont(family, 19, true);
        if (!QFontDatabase::hasFamily(family)) {
            EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << family;
        }
        EXPECT_EQ(font.pixelSize(), 19);
        EXPECT_TRUE(font.bold());
    }
    EXPECT_EQ(QFontInfo(toolkitFont("DejaVu Sans", 11, false)).family(), "DejaVu Sans");
}
