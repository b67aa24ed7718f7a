// The graded generator: the grade asked for, exactly one solution, a set of clues of which none can
// go, the same puzzle for the same seed, and stopping.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/checks.h"
#include "core/deduction.h"
#include "core/generate.h"
#include "core/grade.h"
#include "core/graded_generate.h"
#include "core/path_board.h"
#include "tests/support/board_search.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::testTables;
using lum::test::countBoard;

namespace {

bool solvesWithin(Grade level)
{
    checkNumbering();
    PathBoard board;
    board.load(boardState());
    return DeductionSolver(board).solve(level) == SolveOutcome::solved;
}

// Whether some clue can go with the rules up to `level` still solving the puzzle: a number other
// than the ends (the numbers above it move down by one) or a wall between two cells. Puts the board
// back as it was.
bool aClueCanGo(Grade level)
{
    for (int c = 1; c <= boardCells(); ++c) {
        const int n = cells[c].number;
        if (n <= 1 || n == maxNumber)
            continue;
        std::vector<TCell> before(cells, cells + maxCells + 1);
        cells[c].number = 0;
        for (int d = 1; d <= boardCells(); ++d)
            if (cells[d].number > n)
                --cells[d].number;
        const bool solved = solvesWithin(level);
        std::copy(before.begin(), before.end(), cells);
        if (solved)
            return true;
    }
    for (int c = 1; c <= boardCells(); ++c)
        for (std::uint8_t dir : {dirRight, dirDown}) {
            const bool inside = dir == dirRight ? (c - 1) % hsize < hsize - 1 : (c - 1) / hsize < vsize - 1;
            if (!inside || !(cells[c].walls & dir))
                continue;
            const std::uint8_t other = neighbour(static_cast<std::uint8_t>(c), dir);
            cells[c].walls &= static_cast<std::uint8_t>(~dir);
            cells[other].walls &= static_cast<std::uint8_t>(~opposite[dir]);
            const bool solved = solvesWithin(level);
            cells[c].walls |= dir;
            cells[other].walls |= opposite[dir];
            if (solved)
                return true;
        }
    return false;
}

}  // namespace

TEST(GradedGenerate, PuzzlesHaveTheGradeAskedOneSolutionAndNoSpareClue)
{
    const struct {
        int columns, rows;
        Grade grade;
        unsigned seed;
    } requests[] = {
        {3, 3, Grade::easy, 1}, {5, 4, Grade::easy, 2}, {6, 6, Grade::medium, 3},
        {7, 5, Grade::medium, 4}, {5, 5, Grade::hard, 6}, {6, 6, Grade::hard, 7},
    };
    for (const auto& r : requests) {
        const std::string what = std::to_string(r.columns) + " x " + std::to_string(r.rows) + " " + gradeName(r.grade);
        std::mt19937 rng(r.seed);
        lum::test::numberedBoard(4, 4, {{1, 1}, {16, 2}});
        const BoardState before = boardState();
        const std::optional<BoardState> puzzle = generateGradedPuzzle(r.columns, r.rows, r.grade, rng);
        ASSERT_TRUE(puzzle) << what;
        EXPECT_TRUE(sameBoard(boardState(), before)) << what;  // the program's board is left alone
        setBoardState(*puzzle);
        EXPECT_EQ(hsize, r.columns) << what;
        EXPECT_EQ(vsize, r.rows) << what;
        ASSERT_TRUE(checkNumbering()) << what;
        EXPECT_EQ(startCell, puzzle->startCell) << what;  // the numbering check's findings came filled in
        EXPECT_EQ(endCell, puzzle->endCell) << what;
        EXPECT_EQ(maxNumber, puzzle->maxNumber) << what;
        EXPECT_LE(maxNumber, maxFileNumber) << what;
        int numbered = 0;
        for (int c = 1; c <= boardCells(); ++c)
            numbered += cells[c].number != 0;
        EXPECT_EQ(numbered, maxNumber) << what;  // 1 to the highest, each once
        EXPECT_TRUE(lum::test::noPathFields()) << what;
        PathBoard board;
        board.load(boardState());
        EXPECT_EQ(gradePuzzle(board, testTables()).grade, r.grade) << what;
        const SolutionCount count = countBoard(2);
        EXPECT_EQ(count.found, 1) << what;
        EXPECT_FALSE(aClueCanGo(r.grade)) << what;
    }
}

TEST(GradedGenerate, TheSameSeedGivesTheSamePuzzle)
{
    auto graded = [](unsigned seed) {
        std::mt19937 rng(seed);
        const std::optional<BoardState> puzzle = generateGradedPuzzle(6, 5, Grade::medium, rng);
        EXPECT_TRUE(puzzle);
        return puzzle.value_or(BoardState{});
    };
    EXPECT_TRUE(sameBoard(graded(9), graded(9)));
    EXPECT_FALSE(sameBoard(graded(9), graded(10)));
    // A request with a grade is the graded generator's.
    std::mt19937 rng(9);
    const std::optional<BoardState> requested =
        generatePuzzle({6, 5, 0, -1, Grade::medium}, rng, lum::test::testSearch());
    ASSERT_TRUE(requested);
    EXPECT_TRUE(sameBoard(*requested, graded(9)));
}

TEST(GradedGenerate, ThePollCanStopIt)
{
    std::mt19937 rng(3);
    SearchLimits limits;
    int polls = 0;
    limits.poll = [&](std::uint64_t) { return ++polls > 5; };
    EXPECT_FALSE(generateGradedPuzzle(8, 8, Grade::medium, rng, limits));
    EXPECT_LE(polls, 7);
}
