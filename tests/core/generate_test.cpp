// The puzzle generator: exactly one solution, what was asked for, the same puzzle for the same
// seed as it always gave, the program's board left alone, and the requests it turns down.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/checks.h"
#include "core/generate.h"
#include "core/search.h"
#include "tests/support/board_search.h"
#include "tests/support/puzzle_setup.h"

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

// The numbers and walls of the board, cell by cell: "number/walls " each.
std::string puzzleText()
{
    std::string text;
    for (int c = 1; c <= boardCells(); ++c)
        text += std::to_string(cells[c].number) + '/' + std::to_string(cells[c].walls) + ' ';
    return text;
}

// The generated puzzle put on the program's board; false when none came.
bool generateOnBoard(const PuzzleRequest& request, std::mt19937& rng, const SearchLimits& limits = {})
{
    const std::optional<BoardState> puzzle = generatePuzzle(request, rng, testSearch(), limits);
    if (puzzle)
        setBoardState(*puzzle);
    return puzzle.has_value();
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
        ASSERT_TRUE(generateOnBoard(r, rng)) << what;
        EXPECT_EQ(hsize, r.columns) << what;
        EXPECT_EQ(vsize, r.rows) << what;
        const BoardState made = boardState();
        EXPECT_TRUE(checkNumbering()) << what;
        EXPECT_EQ(startCell, made.startCell) << what;  // the numbering check's findings came filled in
        EXPECT_EQ(endCell, made.endCell) << what;
        EXPECT_EQ(maxNumber, made.maxNumber) << what;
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
    ASSERT_TRUE(generateOnBoard(r, first));
    const std::string a = puzzleText();
    ASSERT_TRUE(generateOnBoard(r, second));
    const std::string b = puzzleText();
    ASSERT_TRUE(generateOnBoard(r, other));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, puzzleText());
}

// The window keeps one search for all its commands while each run of lum-cli starts a new one: a
// seed must give the same puzzle either way, whatever the search ran before.
TEST(Generate, TheSeedGivesTheSamePuzzleWhateverTheSearchRanBefore)
{
    const PuzzleRequest r{10, 10, 0, -1};
    for (const std::uint32_t seed : {1u, 2u, 4u}) {
        FastSearch fresh, used;
        std::mt19937 before(99);
        ASSERT_TRUE(generatePuzzle(r, before, used));
        std::mt19937 first(seed), second(seed);
        const std::optional<BoardState> a = generatePuzzle(r, first, fresh);
        const std::optional<BoardState> b = generatePuzzle(r, second, used);
        ASSERT_TRUE(a && b) << "seed " << seed;
        setBoardState(*a);
        const std::string made = puzzleText();
        setBoardState(*b);
        EXPECT_EQ(puzzleText(), made) << "seed " << seed;
    }
}

TEST(Generate, TheSeedGivesThePuzzleItAlwaysGave)
{
    // Seeds name puzzles (lum-cli prints them, the window's caption shows them): a change of the
    // generator that makes another puzzle of the same seed shows here.
    std::mt19937 rng(12345);
    ASSERT_TRUE(generateOnBoard({5, 4, 0, -1}, rng));
    EXPECT_EQ(puzzleText(), "1/6 0/2 0/2 0/2 0/3 0/4 0/0 0/0 5/0 0/1 0/4 4/0 0/0 0/0 0/1 0/12 2/8 0/8 3/8 6/9 ");
}

TEST(Generate, LeavesTheProgramsBoardAlone)
{
    numberedBoard(4, 4, {{1, 1}, {6, 3}, {16, 2}});
    cells[6].next = 7;
    checkNumbering();
    const BoardState before = boardState();
    std::mt19937 rng(5);
    const std::optional<BoardState> puzzle = generatePuzzle({8, 7, 0, -1}, rng, testSearch());
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->hsize, 8);
    EXPECT_EQ(puzzle->vsize, 7);
    const BoardState after = boardState();
    EXPECT_TRUE(sameBoard(before, after));
    EXPECT_EQ(cells[6].next, 7);
    EXPECT_EQ(startCell, before.startCell);
    EXPECT_EQ(maxNumber, before.maxNumber);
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
        {{5, 5, 0, -1, Grade::search}, "a puzzle is made easy, medium or hard"},
        {{5, 5, 4, -1, Grade::easy}, "a grade chooses the numbers and walls itself"},
        {{5, 5, 0, 2, Grade::hard}, "a grade chooses the numbers and walls itself"},
    };
    std::mt19937 rng(1);
    for (const auto& c : cases) {
        EXPECT_EQ(requestProblem(c.request), c.problem);
        numberedBoard(4, 4, {{1, 1}, {16, 2}});
        EXPECT_FALSE(generateOnBoard(c.request, rng)) << c.problem;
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
