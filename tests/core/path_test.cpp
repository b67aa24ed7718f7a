// The recorded path's verbs (link, unlink, cut, read back) and its verdict, and the wall verbs.
#include <gtest/gtest.h>

#include <vector>

#include "core/board.h"
#include "core/checks.h"
#include "core/path.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::noPathFields;
using lum::test::numberedBoard;

namespace {

// Links the steps from the start cell in the given directions.
void walk(std::initializer_list<std::uint8_t> dirs)
{
    std::uint8_t c = startCell;
    for (std::uint8_t dir : dirs) {
        linkStep(c, dir);
        c = neighbour(c, dir);
    }
}

}  // namespace

TEST(Path, LinkedStepsReadBackAndUnlinkFromBothCells)
{
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    ASSERT_TRUE(checkNumbering());
    walk({dirRight, dirDown, dirLeft});
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 2, 5, 4}));
    EXPECT_TRUE(pathLinksSound(3, 3));
    EXPECT_EQ(cells[5].inDir, dirDown);
    EXPECT_EQ(cells[5].prev, 2);

    unlinkStep(5);
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(cells[4].inDir | cells[4].prev | cells[5].outDir | cells[5].next, 0);
    unlinkStep(5);  // no step leaves it any more: nothing changes
    EXPECT_TRUE(pathLinksSound(3, 3));

    cutPathAfter(1);
    EXPECT_EQ(pathCells(), (std::vector<int>{1}));
    EXPECT_TRUE(noPathFields());
}

TEST(Path, SetPathReplacesThePathWithTheCellsGiven)
{
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    ASSERT_TRUE(checkNumbering());
    walk({dirDown, dirDown});
    setPath({1, 2, 3, 6, 5, 4, 7, 8, 9});
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 2, 3, 6, 5, 4, 7, 8, 9}));
    EXPECT_TRUE(pathLinksSound(3, 3));
    EXPECT_EQ(cells[6].inDir, dirDown);
    EXPECT_EQ(cells[6].outDir, dirLeft);
    setPath({});
    EXPECT_TRUE(noPathFields());
}

// A damaged path that runs in a loop or off the board: the walks stop after as many cells as the
// board has, or where a link leaves the board.
TEST(Path, WalksAlongDamagedLinksStayOnTheBoard)
{
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    ASSERT_TRUE(checkNumbering());
    walk({dirRight, dirDown, dirLeft});
    linkStep(4, dirUp);  // back onto the start
    EXPECT_EQ(pathCells().size(), 9u);
    cutPathAfter(2);
    EXPECT_EQ(cells[2].next, 0);

    cells[2].next = 200;  // a link off the board ends the walk there
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 2}));

    startCell = 0;
    EXPECT_TRUE(pathCells().empty());
}

TEST(Path, VerdictOfEachKindOfPath)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> numbers;
        std::initializer_list<std::uint8_t> steps;
        PathVerdict verdict;
    };
    constexpr std::uint8_t R = dirRight, L = dirLeft, D = dirDown;
    const Case cases[] = {
        {"through every cell, numbers in order", {{1, 1}, {2, 2}, {9, 3}}, {R, R, D, L, L, D, R, R}, PathVerdict::solved},
        {"3 met before 2", {{1, 1}, {2, 3}, {4, 2}, {9, 4}}, {R, R, D, L, L, D, R, R}, PathVerdict::sequenceError},
        {"stops short", {{1, 1}, {9, 2}}, {R, R, D}, PathVerdict::emptyCells},
        {"only the start", {{1, 1}, {9, 2}}, {}, PathVerdict::emptyCells},
        {"ends away from the highest number", {{1, 1}, {7, 2}}, {R, R, D, L, L, D, R, R}, PathVerdict::wrongEnd},
    };
    for (const Case& c : cases) {
        numberedBoard(3, 3, {});
        for (auto [cell, number] : c.numbers)
            cells[cell].number = static_cast<std::uint8_t>(number);
        ASSERT_TRUE(checkNumbering()) << c.what;
        walk(c.steps);
        EXPECT_EQ(judgePath(), c.verdict) << c.what;
    }
}

TEST(Walls, SetOnBothSidesOrOneAndClearedAgain)
{
    numberedBoard(4, 3, {});
    setWall(6, dirDown, true);
    EXPECT_TRUE(cells[6].walls & dirDown);
    EXPECT_TRUE(cells[10].walls & dirUp);
    setWall(10, dirUp, false);
    EXPECT_FALSE(cells[6].walls & dirDown);
    EXPECT_FALSE(cells[10].walls & dirUp);

    cells[7].walls = 0xF0 | dirRight;  // bits above the four directions
    setWallSide(7, dirLeft, true);
    EXPECT_EQ(cells[7].walls, dirRight | dirLeft);
    EXPECT_FALSE(cells[6].walls & dirRight);
    setWallSide(7, dirRight, false);
    EXPECT_EQ(cells[7].walls, dirLeft);
}

TEST(Board, ResizeGivesAnEmptyBoardWithItsBorder)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    resizeBoard(4, 3);
    EXPECT_EQ(boardCells(), 12);
    EXPECT_EQ(cells[1].number, 0);
    EXPECT_EQ(cells[1].walls, dirLeft | dirUp);
    EXPECT_EQ(cells[12].walls, dirRight | dirDown);
    EXPECT_EQ(cells[6].walls, 0);
}
