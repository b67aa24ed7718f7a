// The numbering check and the parity precheck.
#include <gtest/gtest.h>

#include "core/board.h"
#include "core/checks.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::emptyBoard;

namespace {

// The last three fields are expected even where the check fails; 0 means that no such cell or
// number was found.
struct NumberingCase {
    const char* what;
    std::vector<std::pair<int, int>> numbers;  // {cell, number} on a 6 x 6 board
    bool passes;
    int start, end, max;
};

}  // namespace

TEST(Checks, NumberingFindsStartEndAndHighestNumber)
{
    // A failing check still reports what it found: 2 and 3 without 1 give end 9 and highest number
    // 3, but start 0. A lone 1 is both start and end, and fails. Repeated numbers alone do not
    // fail the check.
    const NumberingCase cases[] = {
        {"no numbers", {}, false, 0, 0, 0},
        {"only a 1", {{5, 1}}, false, 5, 5, 1},
        {"2 and 3 without 1", {{4, 2}, {9, 3}}, false, 0, 9, 3},
        {"3 missing", {{1, 1}, {2, 2}, {7, 4}}, false, 1, 7, 4},
        {"1 twice, the last wins; 5 twice, the first wins",
         {{3, 1}, {8, 1}, {4, 5}, {10, 5}, {11, 2}, {12, 3}, {13, 4}}, true, 8, 4, 5},
        {"a repeated 2 passes", {{1, 1}, {2, 2}, {3, 2}, {4, 3}}, true, 1, 4, 3},
        {"1 and 2 complete", {{1, 1}, {36, 2}}, true, 1, 36, 2},
    };
    for (const NumberingCase& c : cases) {
        emptyBoard(6, 6);
        for (auto [cell, number] : c.numbers)
            cells[cell].number = static_cast<std::uint8_t>(number);
        EXPECT_EQ(checkNumbering(), c.passes) << c.what;
        EXPECT_EQ(startCell, c.start) << c.what;
        EXPECT_EQ(endCell, c.end) << c.what;
        EXPECT_EQ(maxNumber, c.max) << c.what;
    }
}

TEST(Checks, NumberingLooksOnlyAtTheBoard)
{
    emptyBoard(3, 3);
    cells[1].number = 1;
    // If this cell were counted, 1 and 2 would make a complete numbering and the check would pass.
    cells[10].number = 2;  // beyond a 3 x 3 board
    EXPECT_FALSE(checkNumbering());
    EXPECT_EQ(maxNumber, 1);
}

// The distance d counts the cells of a shortest way, both ends included: columns apart plus rows
// apart plus 1, so 5 + 5 + 1 = 11 from corner to corner on 6 x 6. A detour adds cells in pairs, so
// the cells left over must be even in number: 34 passes, 33 fails.
TEST(Checks, ParityPrecheckComparesTheDistanceWithTheCellCount)
{
    struct Case {
        int columns, rows, start, end;
        bool passes;
    };
    const Case cases[] = {
        {6, 6, 1, 2, true},   // 36 - 2 = 34
        {6, 6, 1, 3, false},  // 36 - 3 = 33
        {6, 6, 1, 36, false}, // d = 11, 36 - 11 = 25
        {3, 3, 1, 9, true},   // 9 - 5 = 4
        {3, 3, 1, 2, false},  // 9 - 2 = 7
        {3, 4, 1, 12, true},  // d = 6, 12 - 6 = 6
    };
    for (const Case& c : cases) {
        emptyBoard(c.columns, c.rows);
        cells[c.start].number = 1;
        cells[c.end].number = 2;
        // Finds the start and end cells from the numbers just placed; the precheck is given no
        // cells of its own.
        ASSERT_TRUE(checkNumbering());
        EXPECT_EQ(parityPrecheck(), c.passes)
            << c.columns << "x" << c.rows << " from " << c.start << " to " << c.end;
    }
}
