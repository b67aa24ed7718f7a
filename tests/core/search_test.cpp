// The slice search: its worked examples, its status handling, and the resume property checked
// against a plain recursive search written straight from the rules.
#include <gtest/gtest.h>

#include <random>

#include "core/board.h"
#include "core/checks.h"
#include "core/path.h"
#include "core/search.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/reference_search.h"
#include "tests/support/test_seed.h"

using namespace lum;
using lum::test::addWall;
using lum::test::noPathFields;
using lum::test::numberedBoard;
using lum::test::ReferenceSearch;
using lum::test::runSliceSearch;
using lum::test::SearchRun;
using lum::test::testSeed;
using lum::test::WallSides;

namespace {

struct WorkedExample {
    const char* what;
    std::vector<std::pair<int, int>> numbers;
    SearchStatus status;
    std::uint64_t tries;
    std::vector<int> path;
    std::vector<std::pair<int, std::uint8_t>> oneSidedWalls = {};  // on the cell's side only
};

}  // namespace

// Each also matches the recursive reference. A wall may stand on one side of an edge only: a try
// reads the walls of the cell it leaves, and a cell's free exits are its own open edges.
TEST(Search, WorkedExamplesOn3x3Boards)
{
    const WorkedExample examples[] = {
        {"1, 2, 3 in cells 1, 3, 9", {{1, 1}, {3, 2}, {9, 3}}, searchSolved, 14, {1, 2, 3, 6, 5, 4, 7, 8, 9}},
        {"1 in 5, 2 in 1; the look-ahead undoes two steps", {{5, 1}, {1, 2}}, searchSolved, 20, {5, 2, 3, 6, 9, 8, 7, 4, 1}},
        {"1 in 1, 2 in 7", {{1, 1}, {7, 2}}, searchSolved, 16, {1, 2, 3, 6, 9, 8, 5, 4, 7}},
        {"1 in 2, 2 in 8: no solution", {{2, 1}, {8, 2}}, searchNoSolution, 31, {2}},
        // Cell 8 may step up into the centre: the centre's own walls leave its neighbours' exits open.
        {"the centre walled left and down on its own side", {{1, 1}, {9, 2}}, searchSolved, 20,
         {1, 4, 7, 8, 5, 2, 3, 6, 9}, {{5, dirLeft}, {5, dirDown}}},
    };
    for (const WorkedExample& e : examples) {
        numberedBoard(3, 3, {});
        for (auto [cell, number] : e.numbers)
            cells[cell].number = static_cast<std::uint8_t>(number);
        for (auto [cell, dir] : e.oneSidedWalls)
            addWall(cell, dir, WallSides::cellOnly);
        ASSERT_TRUE(checkNumbering()) << e.what;
        const std::vector<TCell> board(cells, cells + maxCells + 1);
        const SearchRun o = runSliceSearch();
        EXPECT_EQ(o.status, e.status) << e.what;
        EXPECT_EQ(o.tries, e.tries) << e.what;
        EXPECT_EQ(o.calls, 1) << e.what;
        EXPECT_EQ(o.path, e.path) << e.what;
        if (e.status == searchNoSolution) {
            EXPECT_TRUE(noPathFields()) << e.what;
        }
        std::copy(board.begin(), board.end(), cells);
        ReferenceSearch ref;
        EXPECT_EQ(ref.solve(), e.status == searchSolved) << e.what;
        EXPECT_EQ(ref.tries, e.tries) << e.what;
        EXPECT_EQ(pathCells(), e.path) << e.what;
    }
}

TEST(Search, FinishedStatusesChangeNothing)
{
    numberedBoard(3, 3, {{1, 1}, {3, 2}, {9, 3}});
    ASSERT_TRUE(checkNumbering());
    savedDir = 4;
    savedCell = 5;
    for (SearchStatus s : {searchSolved, searchNoSolution, static_cast<SearchStatus>(7)}) {
        SearchStatus status = s;
        searchStep(status);
        EXPECT_EQ(status, s);
        EXPECT_TRUE(noPathFields());
        EXPECT_EQ(savedDir, 4);
        EXPECT_EQ(savedCell, 5);
        EXPECT_EQ(searchTries, 0u);
    }
}

TEST(Search, TheHighestNumberIsOnlyEnteredLast)
{
    // 1 in cell 1, 2 in cell 3: the second step reaches the 2 with six cells left and is undone.
    numberedBoard(3, 3, {{1, 1}, {3, 2}});
    ASSERT_TRUE(checkNumbering());
    const SearchRun o = runSliceSearch();
    EXPECT_EQ(o.status, searchSolved);
    EXPECT_EQ(o.path, (std::vector<int>{1, 2, 5, 4, 7, 8, 9, 6, 3}));
}

TEST(Search, AHigherNumberWaitsUntilTheSmallerOnesAreMet)
{
    // The 3 in cell 3 lies straight ahead of the start but may only be entered after the 2 in cell 9.
    numberedBoard(3, 3, {{1, 1}, {3, 3}, {9, 2}});
    ASSERT_TRUE(checkNumbering());
    const SearchRun o = runSliceSearch();
    ASSERT_EQ(o.status, searchSolved);
    EXPECT_EQ(o.path, (std::vector<int>{1, 2, 5, 4, 7, 8, 9, 6, 3}));  // refused 2 -> 3 first
}

TEST(Search, FreeExitsAndDeadEndFollowTheRules)
{
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    ASSERT_TRUE(checkNumbering());
    EXPECT_EQ(freeExits(5), 4);
    EXPECT_EQ(freeExits(1), 2);
    // After the step 1 -> 2 the start still counts as free for its neighbours; cell 2 does not.
    cells[1].outDir = dirRight;
    cells[1].next = 2;
    cells[2].inDir = dirRight;
    cells[2].prev = 1;
    EXPECT_EQ(freeExits(4), 3);
    EXPECT_EQ(freeExits(5), 3);
    EXPECT_EQ(freeExits(3), 1);
    EXPECT_FALSE(deadEnd(1));  // cell 4 keeps three free exits
    EXPECT_TRUE(deadEnd(2));   // cell 3 keeps only cell 6
    // Neither the start nor the end cell is judged itself.
    numberedBoard(3, 3, {{3, 1}, {1, 2}});
    ASSERT_TRUE(checkNumbering());
    cells[2].inDir = dirLeft;
    cells[4].inDir = dirDown;
    EXPECT_EQ(freeExits(1), 0);
    EXPECT_FALSE(deadEnd(2));
}

// A long search runs over several slices: the first call pauses with its place saved and the
// partial path in the cells; the whole search makes the same tries and finds the same path as the
// recursive reference. One puzzle is solved in the fourth slice, one runs out in the ninth; one with
// walls on one side only, which each call's tables must read as the rules do when it resumes in the
// middle of a path, is solved in the fourth.
struct SlicedCase {
    int two;                                          // the cell holding 2; 1 is in cell 1
    std::vector<std::pair<int, std::uint8_t>> walls;  // on the cell's side only
};

void PrintTo(const SlicedCase& c, std::ostream* out)
{
    *out << "2 in cell " << c.two << ", " << c.walls.size() << " one-sided walls";
}

class SlicedSearch : public testing::TestWithParam<SlicedCase> {
protected:
    void setUpBoard() const
    {
        numberedBoard(7, 7, {{1, 1}, {GetParam().two, 2}});
        for (auto [cell, dir] : GetParam().walls)
            addWall(cell, dir, WallSides::cellOnly);
    }
};

INSTANTIATE_TEST_SUITE_P(Search, SlicedSearch,
                         testing::Values(SlicedCase{3, {}}, SlicedCase{2, {}},
                                         SlicedCase{15, {{9, dirLeft}, {14, dirLeft}, {29, dirRight}, {34, dirLeft}}}));

TEST_P(SlicedSearch, MatchesOneUnbrokenSearch)
{
    setUpBoard();
    ASSERT_TRUE(checkNumbering());

    SearchStatus status = searchBegin;
    searchStep(status);
    ASSERT_EQ(status, searchPaused);
    EXPECT_EQ(searchTries, sliceBudget - 1);
    const std::vector<int> partial = pathCells();
    EXPECT_EQ(partial.back(), savedCell);
    EXPECT_EQ(savedLeft, boardCells() - static_cast<int>(partial.size()));
    int calls = 1;
    while (status == searchPaused) {
        searchStep(status);
        ++calls;
    }
    const std::uint64_t tries = searchTries;
    const std::vector<int> path = pathCells();
    EXPECT_EQ(calls, static_cast<int>((tries + sliceBudget - 2) / (sliceBudget - 1)));

    setUpBoard();
    ASSERT_TRUE(checkNumbering());
    ReferenceSearch ref;
    const bool solved = ref.solve();
    EXPECT_EQ(status, solved ? searchSolved : searchNoSolution);
    EXPECT_EQ(tries, ref.tries);
    EXPECT_EQ(path, solved ? pathCells() : std::vector<int>{1});
    EXPECT_GT(calls, 3);
}

TEST(Search, RandomSmallPuzzlesMatchTheReference)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    for (int round = 0; round < 1000; ++round) {
        const int w = 3 + static_cast<int>(rng() % 3), h = 3 + static_cast<int>(rng() % 3);
        numberedBoard(w, h, {});
        const int n = w * h;
        const int count = 2 + static_cast<int>(rng() % 4);
        for (int k = 1; k <= count; ++k)
            cells[1 + rng() % n].number = static_cast<std::uint8_t>(k);  // may overwrite, leaving a gap
        // Repeats: a second copy of some number, the 1 and the highest included, in a third of the rounds.
        if (rng() % 3 == 0)
            cells[1 + rng() % n].number = static_cast<std::uint8_t>(1 + rng() % count);
        // Walls on both sides of an edge, or on one only.
        for (int k = static_cast<int>(rng() % 5); k > 0; --k) {
            const int c = 1 + static_cast<int>(rng() % n);
            const std::uint8_t d = rng() % 2 ? dirRight : dirDown;
            if (!(cells[c].walls & d))
                addWall(c, d, static_cast<WallSides>(rng() % 3));
        }
        if (!checkNumbering())
            continue;
        std::vector<TCell> board(cells, cells + maxCells + 1);
        const SearchRun o = runSliceSearch();
        std::copy(board.begin(), board.end(), cells);
        ReferenceSearch ref;
        const bool solved = ref.solve();
        ASSERT_EQ(o.status, solved ? searchSolved : searchNoSolution) << "seed " << seed << " round " << round;
        ASSERT_EQ(o.tries, ref.tries) << "seed " << seed << " round " << round;
        ASSERT_EQ(o.path, solved ? pathCells() : std::vector<int>{startCell}) << "seed " << seed;
    }
}
