// Drawing a path by hand on the real paint box in play mode: the hit zones, steps forward and back with
// their bars on the path layer, refused steps, presses on and off the path, the judgement at the
// release, leaving the board, and the cases where the mouse must draw nothing.
#include "board_input.h"

#include "board.h"
#include "path.h"
#include "board_geometry.h"

#include <QLabel>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

using namespace lum;
using lum::test::addWall;
using lum::test::BoardInputTest;
using lum::test::layPath;
using lum::test::numberedBoard;

namespace {

const QRgb blue = qRgb(0, 0, 255);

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

    int bluePixels() const
    {
        int count = 0;
        for (int y = 0; y < layer().height(); ++y)
            for (int x = 0; x < layer().width(); ++x)
                count += layer().pixel(x, y) == blue;
        return count;
    }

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

TEST_F(PathDrawingTest, AJumpOverAZoneMakesNoStep)
{
    pressCentre(1);
    move(75, 25);  // from one centre straight into the next
    EXPECT_EQ(form.dragState, dragAtCell);
    EXPECT_EQ(bluePixels(), 0);
    moveThrough({{55, 25}, {95, 25}, {75, 45}, {75, 25}});  // inside cell 2 nothing happens
    EXPECT_EQ(form.dragState, dragAtCell);
    EXPECT_EQ(form.dragCell, 1);
    EXPECT_EQ(bluePixels(), 0);

    move(45, 25);  // back through the right strip of cell 1
    move(75, 25);  // and jumping over the facing strip: still no step
    EXPECT_EQ(form.dragState, dragLeaving);
    EXPECT_EQ(blueReach(25), 54);
    EXPECT_EQ(pathCells(), Path{1});
    moveThrough({{55, 25}, {75, 25}});
    EXPECT_EQ(pathCells(), (Path{1, 2}));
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
    release(275, 275);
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
    moveThrough({{45, 25}, {55, 25}, {25, 25}});  // back into the centre by a jump: the step stays under way
    ASSERT_EQ(form.dragState, dragEntering);
    pressCentre(1, Qt::RightButton);
    EXPECT_EQ(form.dragState, dragAtCell);
    EXPECT_EQ(bluePixels(), 0);
    release(25, 25, Qt::RightButton);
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
