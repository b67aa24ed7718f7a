// The puzzle generator: exactly one solution, what was asked for, the same puzzle for the same
// seed, and the requests it turns down.
#include <gtest/gtest.h>

#include <vector>

#include "board.h"
#include "checks.h"
#include "board_search.h"
#include "generate.h"
#include "puzzle_setup.h"
#include "search.h"

using namespace lum;
using lum::test::countBoard;
using lum::test::solveBoard;
using lum::test::testSearch;
using lum::test::numberedBoard;

namespace {

int numberedCells()
{
    int n = 0;
    for (int c = 1; c <= boardCells(); ++c)
        n += cells[c].number != 0;
    return n;
}

std::vector<TCell> board()
{
    return {cells + 1, cells + 1 + boardCells()};
}

}  // namespace

TEST(Generate, PuzzlesHaveExactlyOneSolutionAndWhatWasAsked)
{
    const PuzzleRequest requests[] = {
        {3, 3, 0, -1}, {4, 3, 0, -1}, {3, 5, 4, -1}, {6, 6, 0, -1}, {6, 6, 0, 0},
        {8, 8, 0, -1}, {8, 8, 6, -1}, {8, 8, 12, 10}, {7, 5, 15, 0}, {10, 10, 0, -1},
    };
    std::mt19937 rng(7);
    for (const PuzzleRequest& r : requests) {
        const std::string what = std::to_string(r.columns) + " x " + std::to_string(r.rows) + ", " +
                                 std::to_string(r.numbers) + " numbers, " + std::to_string(r.walls) + " walls";
        ASSERT_EQ(requestProblem(r), "") << what;
        ASSERT_TRUE(generatePuzzle(r, rng, testSearch())) << what;
        EXPECT_EQ(hsize, r.columns) << what;
        EXPECT_EQ(vsize, r.rows) << what;
        EXPECT_TRUE(checkNumbering()) << what;
        EXPECT_LE(maxNumber, maxFileNumber) << what;
        EXPECT_EQ(numberedCells(), maxNumber) << what;  // 1 to the highest, each once
        if (r.numbers != 0) {
            EXPECT_EQ(maxNumber, r.numbers) << what;
        }
        if (r.walls >= 0) {
            EXPECT_EQ(innerWalls(), r.walls) << what;
        }
        EXPECT_TRUE(lum::test::noPathFields()) << what;
        const SolutionCount count = countBoard(2);
        EXPECT_EQ(count.found, 1) << what;
        EXPECT_FALSE(count.stopped) << what;
        EXPECT_EQ(solveBoard().outcome, SearchOutcome::solved) << what;
    }
}

TEST(Generate, TheSameSeedGivesTheSamePuzzle)
{
    const PuzzleRequest r{7, 6, 0, -1};
    std::mt19937 first(12345), second(12345), other(54321);
    ASSERT_TRUE(generatePuzzle(r, first, testSearch()));
    const std::vector<TCell> a = board();
    ASSERT_TRUE(generatePuzzle(r, second, testSearch()));
    const std::vector<TCell> b = board();
    ASSERT_TRUE(generatePuzzle(r, other, testSearch()));
    const std::vector<TCell> c = board();
    auto same = [](const std::vector<TCell>& x, const std::vector<TCell>& y) {
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].number != y[i].number || x[i].walls != y[i].walls)
                return false;
        return true;
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c));
}

TEST(Generate, ImpossibleRequestsAreTurnedDown)
{
    const struct {
        PuzzleRequest request;
        const char* problem;
    } cases[] = {
        {{2, 5, 0, -1}, "the board must be 3 to 10 cells each way"},
        {{5, 11, 0, -1}, "the board must be 3 to 10 cells each way"},
        {{5, 5, 1, -1}, "a puzzle holds 2 to 15 numbers"},
        {{5, 5, 16, -1}, "a puzzle holds 2 to 15 numbers"},
        {{3, 3, 10, -1}, "a puzzle holds 2 to 9 numbers"},
        {{3, 3, 0, 5}, "a path through every cell leaves room for at most 4 walls"},
        {{3, 3, 0, -2}, "a path through every cell leaves room for at most 4 walls"},
    };
    std::mt19937 rng(1);
    for (const auto& c : cases) {
        EXPECT_EQ(requestProblem(c.request), c.problem);
        numberedBoard(4, 4, {{1, 1}, {16, 2}});
        EXPECT_FALSE(generatePuzzle(c.request, rng, testSearch())) << c.problem;
        EXPECT_EQ(boardCells(), 16) << c.problem;
        EXPECT_EQ(cells[16].number, 2) << c.problem;
    }
    EXPECT_EQ(requestProblem({3, 3, 9, 4}), "");
}

TEST(Generate, GivesUpWhenUniquenessIsOutOfReach)
{
    // Two numbers and no walls on an open 8 x 8 board: far too many paths join the two.
    std::mt19937 rng(3);
    EXPECT_FALSE(generatePuzzle({8, 8, 2, 0}, rng, testSearch()));
}

TEST(Generate, ThePollCanStopIt)
{
    std::mt19937 rng(3);
    SearchLimits limits;
    int polls = 0;
    limits.poll = [&](std::uint64_t) { return ++polls > 0; };
    EXPECT_FALSE(generatePuzzle({8, 8, 0, -1}, rng, testSearch(), limits));
    EXPECT_EQ(polls, 1);
}
