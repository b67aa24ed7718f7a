// The block check on small boards: the line of cut cells, the colour balance and the numbers in the
// parts cut off, each read from the edges a path may still use.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/block_check.h"
#include "core/board.h"
#include "core/checks.h"
#include "core/path_board.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/random_position.h"

using namespace lum;

namespace {

struct BlockCase {
    const char* what;
    std::vector<std::pair<int, int>> numbers;         // {cell, number} on a 3 x 3 board
    std::vector<std::pair<int, std::uint8_t>> walls;  // on both sides of their edge
    bool inOrder;
    bool inLine;
};

}  // namespace

// The position is the start of the search: the head on the start cell, every other cell free, every
// edge the walls leave still open and none forced.
TEST(BlockCheck, JudgesTheStartOfTheSearch)
{
    // The corridor 1, 2, 3, 6, 5, 4, 7, 8, 9: every inner cell of it is a cut cell.
    const std::vector<std::pair<int, std::uint8_t>> corridor = {{1, dirDown}, {2, dirDown}, {5, dirDown}, {6, dirDown}};
    const BlockCase cases[] = {
        {"an open board", {{1, 1}, {9, 2}}, {}, true, true},
        {"the end on the colour with fewer cells", {{1, 1}, {2, 2}}, {}, true, false},
        {"cell 3 a dead end off the line", {{1, 1}, {9, 2}}, {{3, dirDown}}, true, false},
        {"a corridor", {{1, 1}, {9, 2}}, corridor, true, true},
        {"a corridor meeting 3 before 2", {{1, 1}, {4, 3}, {8, 2}, {9, 4}}, corridor, true, false},
        {"the same, numbers aside", {{1, 1}, {4, 3}, {8, 2}, {9, 4}}, corridor, false, true},
    };
    for (const BlockCase& c : cases) {
        lum::test::numberedBoard(3, 3, {});
        for (auto [cell, number] : c.numbers)
            cells[cell].number = static_cast<std::uint8_t>(number);
        for (auto [cell, dir] : c.walls)
            lum::test::addWall(cell, dir);
        ASSERT_TRUE(checkNumbering()) << c.what;
        PathBoard b;
        b.load(boardState());
        bool free[maxCells + 1] = {};
        std::uint8_t open[maxCells + 1] = {}, forced[maxCells + 1] = {};
        for (int x = 1; x <= b.count; ++x)
            free[x] = x != b.start;
        lum::test::openEdges(b, free, b.start, open);
        const PathPosition at{free, b.start, b.count - 1, 2, c.inOrder};
        BlockCheck check(b);
        EXPECT_EQ(check.blocksInLine(at, open, forced, b.count), c.inLine) << c.what;
    }
}
