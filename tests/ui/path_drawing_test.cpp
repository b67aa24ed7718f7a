// Drawing a path by hand on the real paint box in play mode: the hit zones, steps forward and back with
// their bars on the path layer, refused steps, presses on and off the path, the judgement at the
// release, leaving the board, fast drags and corners, and the cases where the mouse must draw nothing.
#include "tests/ui/board_input.h"

#include "core/board.h"
#include "core/path.h"
#include "tests/ui/pixel_colours.h"
#include "ui/board_geometry.h"

#include <QLabel>
#include <QPointF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

using namespace lum;
using namespace lum::test::pixelColours;
using lum::test::addWall;
using lum::test::BoardInputTest;
using lum::test::layPath;
using lum::test::numberedBoard;

namespace {

using Path = std::vector<int>;

// The pointer positions of one step from cell a to its neighbour b: a's strip toward b, b's facing
// strip, b's centre.
std::vector<QPoint> stepPoints(int a, int b)
{
    QPoint out(25, 5);  // up
    QPoint in(25, 45);
    if (b == a + 1) {
        out = {45, 25};
        in = {5, 25};
    } else if (b == a - 1) {
        out = {5, 25};
        in = {45, 25};
    } else if (b > a) {
        out = {25, 45};
        in = {25, 5};
    }
    const QPoint from = cellRect(static_cast<std::uint8_t>(a)).topLeft();
    const QPoint to = cellRect(static_cast<std::uint8_t>(b)).topLeft();
    return {from + out, to + in, to + QPoint(25, 25)};
}

// Every cell of a 6 x 6 board, row by row in a serpentine: 1 to 6, 12 to 7, 13 to 18, ...
Path serpentine()
{
    Path path;
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k < 6; ++k)
            path.push_back(row * 6 + (row % 2 == 0 ? k : 5 - k) + 1);
    return path;
}

// Every cell of a 6 x 6 board, round the edge clockwise and on inward: 1 to 6, down to 36, back to 31,
// up to 7, and so on to cell 21; it turns in all four ways.
Path spiral()
{
    return {1,  2,  3,  4,  5,  6,  12, 18, 24, 30, 36, 35, 34, 33, 32, 31, 25, 19,
            13, 7,  8,  9,  10, 11, 17, 23, 29, 28, 27, 26, 20, 14, 15, 16, 22, 21};
}

QPointF centreOf(int cell)
{
    return QPointF(cellRect(static_cast<std::uint8_t>(cell)).topLeft()) + QPointF(25, 25);
}

// A way through the centres of the path's cells with its corners rounded by quarter circles of the
// radius (0 for sharp corners), as points at most half a pixel apart.
std::vector<QPointF> wayThrough(const Path& path, double radius)
{
    std::vector<QPointF> way{centreOf(path.front())};
    const auto lineTo = [&way](QPointF to) {
        const QPointF from = way.back();
        const int parts = static_cast<int>(std::ceil(std::hypot(to.x() - from.x(), to.y() - from.y()) * 2));
        for (int k = 1; k <= parts; ++k)
            way.push_back(from + (to - from) * k / parts);
    };
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const QPointF c = centreOf(path[i]);
        const QPointF in = (c - centreOf(path[i - 1])) / 50;  // unit vectors along the two steps
        const QPointF out = (centreOf(path[i + 1]) - c) / 50;
        if (radius == 0 || in == out) {
            lineTo(c);
            continue;
        }
        lineTo(c - in * radius);
        const QPointF middle = c - in * radius + out * radius;
        for (int k = 1; k <= 64; ++k) {
            const double angle = M_PI / 2 * k / 64;
            way.push_back(middle - out * radius * std::cos(angle) + in * radius * std::sin(angle));
        }
    }
    lineTo(centreOf(path.back()));
    return way;
}

// Pointer positions along the way: from `phase` pixels on, one every `spacing` pixels, and its end.
std::vector<QPoint> positionsAlong(const std::vector<QPointF>& way, double spacing, double phase)
{
    std::vector<QPoint> positions;
    double travelled = 0;
    double next = phase;
    for (std::size_t i = 1; i < way.size(); ++i) {
        travelled += std::hypot(way[i].x() - way[i - 1].x(), way[i].y() - way[i - 1].y());
        if (travelled >= next) {
            positions.push_back(way[i].toPoint());
            next += spacing;
        }
    }
    if (positions.empty() || positions.back() != way.back().toPoint())
        positions.push_back(way.back().toPoint());
    return positions;
}

// The board of the edge cases: 6 x 6, 1 in cell 1, no inner walls; a 2 far away makes it playable.
class PathDrawingTest : public BoardInputTest {
protected:
    PathDrawingTest()
    {
        numberedBoard(6, 6, {{1, 1}, {36, 2}});
        showNumbers();
        play();
    }

    void showNumbers()
    {
        for (int i = 1; i <= boardCells(); ++i)
            form.drawNumber(static_cast<std::uint8_t>(i));
    }

    const Bitmap& layer() const { return *form.boardBitmap; }

    // The rightmost blue pixel of row y on the path layer, -1 if the row has none.
    int blueReach(int y) const
    {
        int reach = -1;
        for (int x = 0; x < layer().width(); ++x)
            if (layer().pixel(x, y) == blue)
                reach = x;
        return reach;
    }

    // The rightmost blue pixel of the path layer, -1 if there is none.
    int rightmostBlue() const
    {
        int reach = -1;
        for (int y = 0; y < layer().height(); ++y)
            reach = std::max(reach, blueReach(y));
        return reach;
    }

    int bluePixels() const { return lum::test::pixelsOf(layer().image(), blue); }

    QString status() const { return form.msglabel->text(); }

    // Presses in the centre of the path's first cell and steps along it with the button held.
    void drawByMouse(const Path& path)
    {
        pressCentre(path[0]);
        for (std::size_t i = 1; i < path.size(); ++i)
            for (QPoint p : stepPoints(path[i - 1], path[i]))
                move(p.x(), p.y());
    }

    void pressCentre(int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint centre = cellRect(static_cast<std::uint8_t>(cell)).topLeft() + QPoint(25, 25);
        press(centre.x(), centre.y(), button);
    }
};

}  // namespace

TEST_F(PathDrawingTest, ZonesOfSinglePixels)
{
    struct Case {
        int x, y;
        std::uint8_t zone;
    };
    const Case cases[] = {
        {25, 25, zoneCenter}, {11, 11, zoneCenter}, {39, 39, zoneCenter}, {11, 39, zoneCenter},
        {40, 25, dirRight},   {48, 25, dirRight},   {40, 11, dirRight},   {40, 39, dirRight},
        {1, 25, dirLeft},     {9, 11, dirLeft},     {25, 1, dirUp},       {39, 9, dirUp},
        {25, 41, dirDown},    {11, 48, dirDown},
        // The gaps: offsets 0, 10 and 49 on either axis, y offset 40, the corners.
        {25, 40, zoneNone},   {10, 25, zoneNone},   {25, 10, zoneNone},   {49, 25, zoneNone},
        {0, 25, zoneNone},    {25, 0, zoneNone},    {25, 49, zoneNone},   {5, 5, zoneNone},
        {45, 45, zoneNone},   {40, 40, zoneNone},   {40, 10, zoneNone},   {10, 10, zoneNone},
        // Other cells, the border cells' outer strips, the closing lines and beyond the board.
        {75, 75, zoneCenter}, {290, 25, dirRight},  {25, 295, dirDown},   {299, 25, zoneNone},
        {300, 25, zoneNone},  {25, 300, zoneNone},  {301, 25, zoneNone},  {25, 325, zoneNone},
        {-1, 25, zoneNone},   {25, -40, zoneNone},  {INT_MAX, 25, zoneNone}, {INT_MIN, INT_MIN, zoneNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form.zoneOf(c.x, c.y), c.zone) << c.x << "," << c.y;
}

TEST_F(PathDrawingTest, AStepGrowsInThreeBarsAndIsTakenBackThroughTheSameZones)
{
    struct Move {
        int x, y;
        std::uint8_t state;
        int dragCell;
        int reach;  // of the bar and its dot along y = 25; -1 for no path drawn
        Path path;
    };
    const Move moves[] = {
        {45, 25, dragLeaving, 1, 54, {1}},   // 15 pixels, the dot's centre at (40, 25)
        {55, 25, dragEntering, 1, 69, {1}},  // 30 pixels
        {75, 25, dragAtCell, 2, 89, {1, 2}}, // the step is recorded, the dot on cell 2's centre
        {55, 25, dragEntering, 1, 69, {1}},  // going back takes the step out at once
        {45, 25, dragLeaving, 1, 54, {1}},
        {25, 25, dragAtCell, 1, -1, {1}},    // cell 1 alone, without a dot of its own
        {45, 25, dragLeaving, 1, 54, {1}},
        {55, 25, dragEntering, 1, 69, {1}},
        {75, 25, dragAtCell, 2, 89, {1, 2}},
        {55, 25, dragEntering, 1, 69, {1}},
        {75, 25, dragAtCell, 2, 89, {1, 2}}, // and returning records it again
    };
    pressCentre(1);
    EXPECT_EQ(form.dragState, dragAtCell);
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "to " << m.x << "," << m.y);
        move(m.x, m.y);
        EXPECT_EQ(form.dragState, m.state);
        EXPECT_EQ(form.dragCell, m.dragCell);
        EXPECT_EQ(blueReach(25), m.reach);
        EXPECT_EQ(pathCells(), m.path);
        if (m.reach < 0) {
            EXPECT_EQ(bluePixels(), 0);
        }
    }
    EXPECT_EQ(cells[1].outDir, dirRight);
    EXPECT_EQ(cells[1].next, 2);
    EXPECT_EQ(cells[2].inDir, dirRight);
    EXPECT_EQ(cells[2].prev, 1);
    EXPECT_EQ(cells[2].next, 0);
    // The bar shows on the screen under the grid line between the cells.
    EXPECT_EQ(form.PaintBox1->screen().pixel(60, 25), blue);
    EXPECT_EQ(form.PaintBox1->screen().pixel(50, 25), qRgb(160, 160, 160));
}

TEST_F(PathDrawingTest, StepsWorkInEveryDirection)
{
    const Path around = {1, 7, 8, 2, 3, 9, 15, 14, 13};
    drawByMouse(around);
    EXPECT_EQ(pathCells(), around);
    EXPECT_EQ(form.dragCell, 13);
    EXPECT_TRUE(pathLinksSound(6, 6));
    // Back up two cells, 13 to 14 and 14 to 15, after a few moves into gaps that change nothing.
    moveThrough({{10, 125}, {49, 125}, {25, 140}});
    EXPECT_EQ(pathCells(), around);
    for (QPoint p : stepPoints(13, 14))
        move(p.x(), p.y());
    for (QPoint p : stepPoints(14, 15))
        move(p.x(), p.y());
    EXPECT_EQ(pathCells(), (Path{1, 7, 8, 2, 3, 9, 15}));
    EXPECT_EQ(cells[14].prev, 0);
    EXPECT_EQ(cells[13].inDir, 0);
}

TEST_F(PathDrawingTest, AJumpTakesTheStepsOnItsWayAndAMoveWithinACentreNone)
{
    pressCentre(1);
    move(75, 25);  // from one centre straight into the next, over both strips
    EXPECT_EQ(form.dragState, dragAtCell);
    EXPECT_EQ(form.dragCell, 2);
    EXPECT_EQ(pathCells(), (Path{1, 2}));
    EXPECT_EQ(blueReach(25), 89);
    moveThrough({{62, 12}, {88, 38}, {75, 25}});  // within the centre of cell 2 nothing happens
    EXPECT_EQ(form.dragState, dragAtCell);
    EXPECT_EQ(pathCells(), (Path{1, 2}));

    move(25, 25);  // back over both strips into the centre of cell 1: the step goes, bar and all
    EXPECT_EQ(form.dragState, dragAtCell);
    EXPECT_EQ(form.dragCell, 1);
    EXPECT_EQ(pathCells(), Path{1});
    EXPECT_EQ(bluePixels(), 0);

    move(45, 25);  // into the right strip of cell 1
    EXPECT_EQ(form.dragState, dragLeaving);
    EXPECT_EQ(blueReach(25), 54);
    move(225, 25);  // and on over three cells
    EXPECT_EQ(pathCells(), (Path{1, 2, 3, 4, 5}));
    EXPECT_EQ(blueReach(25), 239);
}

TEST_F(PathDrawingTest, GapsBetweenTheZonesDoNoHarm)
{
    pressCentre(1);
    moveThrough({{25, 40}, {45, 25}, {49, 25}, {50, 25}, {55, 25}, {60, 25}, {75, 25}});
    EXPECT_EQ(pathCells(), (Path{1, 2}));
}

TEST_F(PathDrawingTest, StepsIntoAWallTheOwnPathOrTheBorderAreRefused)
{
    struct Case {
        const char* what;
        Path path;          // laid before the press
        int wallCell;       // with a wall on its right, 0 for none
        int pressed;        // the cell pressed, the path's last
        QPoint refused;     // a strip of the pressed cell whose step is refused
        QPoint nextStrip;   // another strip, tried at once
        int nextTarget;     // the cell that step goes to
    };
    const Case cases[] = {
        {"wall", {1}, 1, 1, {45, 25}, {25, 45}, 7},
        {"own path", {1, 7, 8, 2}, 0, 2, {55, 25}, {95, 25}, 3},
        {"border on the left", {1}, 0, 1, {5, 25}, {45, 25}, 2},
        {"border at the top", {1, 2, 3}, 0, 3, {125, 5}, {125, 45}, 9},
        {"border on the right", {1, 2, 3, 4, 5, 6}, 0, 6, {295, 25}, {275, 45}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numberedBoard(6, 6, {{1, 1}, {36, 2}});
        if (c.wallCell)
            addWall(c.wallCell, dirRight);
        play();
        layPath(c.path);
        form.clearBitmap(*form.boardBitmap);
        form.drawPath();
        form.showBoard();
        pressCentre(c.pressed);
        const QImage before = layer().image();

        move(c.refused.x(), c.refused.y());
        EXPECT_EQ(form.dragState, dragAtCell);
        EXPECT_EQ(form.lastZone, zoneCenter);
        EXPECT_EQ(layer().image(), before) << "no bar drawn";
        EXPECT_EQ(pathCells(), c.path);

        move(c.nextStrip.x(), c.nextStrip.y());
        EXPECT_EQ(form.dragState, dragLeaving);
        EXPECT_EQ(form.dragTarget, c.nextTarget);
        release(c.nextStrip.x(), c.nextStrip.y());
        EXPECT_EQ(pathCells(), c.path);
    }
}

TEST_F(PathDrawingTest, PressesOnAndOffThePath)
{
    struct Case {
        const char* what;
        QPoint at;
        bool clearsStatus;
        std::uint8_t state;  // afterwards; the drag was idle before
        int dragCell;
        Path path;
        int reach;  // of the path along y = 25
    };
    const Case cases[] = {
        {"centre of the third cell", {125, 25}, true, dragAtCell, 3, {1, 2, 3}, 139},
        {"centre of the last cell", {225, 25}, true, dragAtCell, 5, {1, 2, 3, 4, 5}, 239},
        {"centre of the start cell", {25, 25}, true, dragAtCell, 1, {1}, -1},
        {"centre of a cell off the path", {75, 125}, true, dragIdle, 0, {1, 2, 3, 4, 5}, 239},
        {"a strip of a path cell", {95, 25}, true, dragIdle, 0, {1, 2, 3, 4, 5}, 239},
        {"a gap in a path cell", {125, 40}, false, dragIdle, 0, {1, 2, 3, 4, 5}, 239},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.OrgBtnClick();
        layPath({1, 2, 3, 4, 5});
        form.drawPath();
        form.showBoard();
        form.msglabel->setText("before");

        press(c.at.x(), c.at.y());
        EXPECT_EQ(status(), c.clearsStatus ? "" : "before");
        EXPECT_EQ(form.dragState, c.state);
        EXPECT_EQ(form.dragCell, c.dragCell);
        EXPECT_EQ(pathCells(), c.path);
        EXPECT_EQ(blueReach(25), c.reach);
        EXPECT_EQ(rightmostBlue(), c.reach) << "the path layer holds the path alone";
        EXPECT_TRUE(pathLinksSound(6, 6));
        release(c.at.x(), c.at.y());
        EXPECT_EQ(status(), "No Solution: empty cells.");
    }
}

TEST_F(PathDrawingTest, TheReleaseJudgesThePath)
{
    const Path all = serpentine();  // ends on cell 31
    const Path toCell13 = {1, 2, 3, 4, 5, 6, 12, 11, 10, 9, 8, 7, 13};
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> numbers;  // {cell, number}
        Path path;
        const char* message;
    };
    const Case cases[] = {
        {"the start cell alone", {{1, 1}, {36, 2}}, {1}, "No Solution: empty cells."},
        {"every cell, the numbers in order, ending on the highest", {{1, 1}, {12, 2}, {31, 3}}, all,
         "Solution found. Congratulations!"},
        {"every cell, 3 before 2", {{1, 1}, {12, 3}, {13, 2}}, all, "No solution: cell sequence error"},
        {"3 before 2 with cells left empty", {{1, 1}, {12, 3}, {13, 2}}, toCell13,
         "No solution: cell sequence error"},
        {"every cell, the numbers in order, ending on none", {{1, 1}, {12, 2}, {30, 3}}, all,
         "No solution: wrong path end."},
        {"stopping on the highest before the end", {{1, 1}, {2, 2}, {3, 3}}, {1, 2, 3},
         "No Solution: empty cells."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lum::test::emptyBoard(6, 6);
        for (auto [cell, number] : c.numbers)
            cells[cell].number = static_cast<std::uint8_t>(number);
        showNumbers();
        play();
        drawByMouse(c.path);
        ASSERT_EQ(pathCells(), c.path);
        EXPECT_EQ(status(), "");
        release(25, 25);
        EXPECT_EQ(status(), c.message);
        EXPECT_EQ(form.dragState, dragIdle);
    }
}

TEST_F(PathDrawingTest, APressAndReleaseWithoutAMoveJudgesTooAndPlayReportsTheDrawnPath)
{
    numberedBoard(6, 6, {{1, 1}, {12, 2}, {31, 3}});
    play();
    layPath(serpentine());
    pressCentre(31);
    release(25, 275);
    EXPECT_EQ(status(), "Solution found. Congratulations!");
    form.enterPlayMode();
    EXPECT_EQ(status(), "Game is solved.");
}

TEST_F(PathDrawingTest, LeavingTheBoardDropsAStepUnderWayAndSaysNothing)
{
    for (QPoint underWay : {QPoint(45, 25), QPoint(55, 25)}) {
        SCOPED_TRACE(testing::Message() << "bar from the move to " << underWay.x() << "," << underWay.y());
        form.OrgBtnClick();
        pressCentre(1);
        moveThrough({{45, 25}, underWay});
        ASSERT_GT(bluePixels(), 0);
        move(-20, 25);
        EXPECT_EQ(form.dragState, dragIdle);
        EXPECT_EQ(bluePixels(), 0);
        EXPECT_EQ(status(), "");
        moveThrough({{45, 25}, {55, 25}, {75, 25}});  // the button is still held, but the drag is over
        EXPECT_EQ(bluePixels(), 0);
        release(-30, 400);
        EXPECT_EQ(pathCells(), Path{1});
    }
}

TEST_F(PathDrawingTest, EveryReleaseEndsTheDragAndJudgesWhereverItHappens)
{
    struct Case {
        const char* what;
        QPoint at;
    };
    const Case cases[] = {
        {"in a gap", {49, 25}},
        {"on the closing line", {300, 25}},
        {"outside the board", {-30, 40}},
        {"far outside the window", {-2000, -3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.OrgBtnClick();
        pressCentre(1);
        moveThrough({{45, 25}, {55, 25}, {75, 25}, {95, 25}});
        ASSERT_EQ(form.dragState, dragLeaving);
        release(c.at.x(), c.at.y());
        EXPECT_EQ(form.dragState, dragIdle);
        EXPECT_EQ(status(), "No Solution: empty cells.");
        EXPECT_EQ(blueReach(25), 89) << "the step under way is gone, the recorded one stays";
        moveThrough({{95, 25}, {105, 25}, {125, 25}});  // no button held: nothing is drawn
        EXPECT_EQ(pathCells(), (Path{1, 2}));
        EXPECT_EQ(blueReach(25), 89);
    }
    // Any coordinates at all reach the handlers without harm.
    for (QPoint p : {QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, 25), QPoint(25, INT_MAX)}) {
        form.PaintBox1MouseMove(p.x(), p.y());
        form.PaintBox1MouseUp(Qt::LeftButton, p.x(), p.y());
    }
    EXPECT_EQ(pathCells(), (Path{1, 2}));
}

TEST_F(PathDrawingTest, ASecondPressInTheMiddleOfAStepStartsAfresh)
{
    pressCentre(1);
    moveThrough({{25, 75}, {45, 75}, {55, 75}});  // a step to cell 7, and one from 7 to 8 under way
    ASSERT_EQ(pathCells(), (Path{1, 7}));
    ASSERT_EQ(form.dragState, dragEntering);
    // Back through 7's right strip and over the corner gaps of 7 and 1 into the centre of 1: the way
    // meets no zone that ends the step under way.
    move(25, 25);
    ASSERT_EQ(form.dragState, dragLeaving);
    ASSERT_EQ(form.dragCell, 7);
    pressCentre(1, Qt::RightButton);
    EXPECT_EQ(form.dragState, dragAtCell);
    EXPECT_EQ(form.dragCell, 1);
    EXPECT_EQ(pathCells(), Path{1});
    EXPECT_EQ(bluePixels(), 0);
    release(25, 25, Qt::RightButton);
}

TEST_F(PathDrawingTest, DragsAtAnySpeedRecordEveryStepStraightOrRoundingCorners)
{
    struct Way {
        const char* what;
        Path path;
        double radius;  // of the rounded corners
        const char* verdict;
    };
    const Way ways[] = {
        {"along the top row", {1, 2, 3, 4, 5, 6}, 0, "No Solution: empty cells."},
        {"down the first column", {1, 7, 13, 19, 25, 31}, 0, "No Solution: empty cells."},
        {"the serpentine, sharp corners", serpentine(), 0, "No solution: wrong path end."},
        {"the spiral, sharp corners", spiral(), 0, "Solution found. Congratulations!"},
        {"the spiral, corners rounded by 12 pixels", spiral(), 12, "Solution found. Congratulations!"},
        {"the spiral, corners rounded by 24 pixels", spiral(), 24, "Solution found. Congratulations!"},
    };
    for (const Way& w : ways) {
        for (int spacing : {5, 12, 20, 50}) {
            for (double phase : {0.0, spacing * 0.4}) {
                SCOPED_TRACE(testing::Message() << w.what << ", every " << spacing << " pixels from " << phase);
                numberedBoard(6, 6, {{1, 1}, {21, 2}});
                play();
                pressCentre(w.path.front());
                const std::vector<QPoint> positions = positionsAlong(wayThrough(w.path, w.radius), spacing, phase);
                for (QPoint p : positions) {
                    move(p.x(), p.y());
                    // In a cell's centre the path ends on that cell, with every step before it recorded.
                    if (form.zoneOf(p.x(), p.y()) != zoneCenter)
                        continue;
                    const auto reached = std::find(w.path.begin(), w.path.end(), cellAt(p.x(), p.y()));
                    ASSERT_EQ(pathCells(), Path(w.path.begin(), reached + 1)) << "at " << p.x() << "," << p.y();
                }
                release(positions.back().x(), positions.back().y());
                EXPECT_EQ(pathCells(), w.path);
                EXPECT_EQ(status(), w.verdict);
            }
        }
    }
}

TEST_F(PathDrawingTest, ACornerCutThroughTheGapsMakesItsSteps)
{
    struct Case {
        const char* what;
        std::vector<QPoint> moves;  // after a press in the centre of cell 1
    };
    const Case cases[] = {
        // In cell 2 from its left strip straight to its bottom strip, by the gaps at its corner.
        {"past the centre of the cell rounded", {{45, 25}, {55, 30}, {62, 44}, {75, 75}}},
        // From the left strip of cell 2 over the gaps at its corner and the edge into the top strip of 8.
        {"over a grid crossing into the cell beyond", {{45, 25}, {55, 38}, {62, 53}, {75, 75}}},
        // From cell 1's centre past its corner into the gap of cell 2 and on to the top strip of 8.
        {"round the corner of both cells", {{45, 25}, {47, 47}, {53, 47}, {60, 56}, {75, 75}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.OrgBtnClick();
        pressCentre(1);
        for (QPoint p : c.moves)
            move(p.x(), p.y());
        EXPECT_EQ(pathCells(), (Path{1, 2, 8}));
        EXPECT_EQ(form.dragState, dragAtCell);
        EXPECT_EQ(form.dragCell, 8);
        release(75, 75);
    }
}

TEST_F(PathDrawingTest, NothingIsDrawnOrJudgedWithoutAPassedNumberingCheck)
{
    layPath({1, 2, 3});
    cells[1].number = 0;  // as a file opened in play mode without a 1 would leave it
    form.enterPlayMode();
    ASSERT_EQ(form.mode, modePlay);
    ASSERT_EQ(startCell, 0);
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);

    pressCentre(3);
    moveThrough({{145, 25}, {155, 25}, {175, 25}});
    release(175, 25);
    form.checkPath();
    form.cutPathAfter(1);
    form.cutPathAfter(2);
    EXPECT_EQ(std::memcmp(before, cells, sizeof before), 0);
    EXPECT_EQ(status(), "number(s) missing");
    EXPECT_EQ(form.dragState, dragIdle);
}

TEST_F(PathDrawingTest, NothingIsDrawnOrJudgedWhileASearchRuns)
{
    layPath({1, 2});
    form.drawPath();
    form.msglabel->setText("searching...");
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);
    const QImage picture = layer().image();

    form.searching = true;
    pressCentre(2);
    moveThrough({{95, 25}, {105, 25}, {125, 25}, {75, 25}, {-5, 25}});
    release(125, 25);
    pressCentre(1);
    release(25, 25);
    form.searching = false;

    EXPECT_EQ(std::memcmp(before, cells, sizeof before), 0);
    EXPECT_EQ(status(), "searching...");
    EXPECT_EQ(form.dragState, dragIdle);
    EXPECT_EQ(layer().image(), picture);
}

TEST_F(PathDrawingTest, InNewModeTheMouseDrawsNoPath)
{
    form.enterNewMode();
    pressCentre(1, Qt::RightButton);  // takes the 1 away instead
    moveThrough({{45, 25}, {55, 25}, {75, 25}});
    release(75, 25);
    EXPECT_TRUE(lum::test::noPathFields());
    EXPECT_EQ(cells[1].number, 0);
    EXPECT_EQ(status(), "New game.");
}
