// The fast search against the slice search (outcome and path), the solution counter against a
// plain count, and the fast search's limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "core/board.h"
#include "core/checks.h"
#include "core/path.h"
#include "core/random_path.h"
#include "core/search.h"
#include "tests/support/board_search.h"
#include "tests/support/path_rules.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/random_board.h"
#include "tests/support/reference_search.h"
#include "tests/support/test_seed.h"

using namespace lum;
using lum::test::addRandomWalls;
using lum::test::addWall;
using lum::test::countBoard;
using lum::test::emptyBoard;
using lum::test::followsTheRules;
using lum::test::noPathFields;
using lum::test::numberedBoard;
using lum::test::placesAlongPath;
using lum::test::runSliceSearch;
using lum::test::sliceStatus;
using lum::test::solveBoard;
using lum::test::SearchRun;
using lum::test::testSeed;
using lum::test::WallSides;

namespace {

// Both engines from the same board; false when the slice search needed more than `slices` calls.
bool expectSameAnswer(const std::string& what, int slices = 100)
{
    const std::vector<TCell> board(cells, cells + maxCells + 1);
    const SearchRun slow = runSliceSearch(slices);
    if (slow.status == searchPaused)
        return false;
    std::copy(board.begin(), board.end(), cells);
    const FastSearchResult fast = solveBoard();
    EXPECT_EQ(sliceStatus(fast.outcome), slow.status) << what;
    EXPECT_EQ(pathCells(), slow.path) << what;
    if (fast.outcome == SearchOutcome::noSolution) {
        EXPECT_TRUE(noPathFields()) << what;
    } else {
        EXPECT_TRUE(pathLinksSound(hsize, vsize)) << what;
    }
    return true;
}

void placeNumbers(const std::vector<std::pair<int, int>>& numbers)
{
    for (auto [cell, number] : numbers)
        cells[cell].number = static_cast<std::uint8_t>(number);
}

struct Example {
    const char* what;
    int columns, rows;
    std::vector<std::pair<int, int>> numbers;
    std::vector<std::pair<int, std::uint8_t>> walls;
    SearchStatus status;
    std::vector<std::pair<int, std::uint8_t>> oneSidedWalls = {};  // on the cell's side only
};

// A random puzzle of 3 x 3 to 6 x 6 cells: numbers scattered at random (repeats and gaps, many
// unsolvable), or numbers along a random path through every cell (solvable when they do not
// repeat), with or without repeated numbers; then a few random inner walls, on both sides of their
// edge or on one only.
void randomPuzzle(std::mt19937& rng)
{
    const int w = 3 + static_cast<int>(rng() % 4), h = 3 + static_cast<int>(rng() % 4), n = w * h;
    emptyBoard(w, h);
    const int kind = static_cast<int>(rng() % 4);
    if (kind == 0) {
        const int count = 2 + static_cast<int>(rng() % 5);
        for (int k = 1; k <= count; ++k)
            cells[1 + rng() % n].number = static_cast<std::uint8_t>(k);  // may overwrite: repeats and gaps
    } else {
        const std::vector<std::uint8_t> path = randomPath(w, h, rng);
        const bool repeats = kind >= 2;
        const int marks = 2 + static_cast<int>(rng() % (repeats ? 9 : 5));
        const std::vector<int> at = placesAlongPath(n, marks - 2, rng);
        int number = 0;
        for (std::size_t i = 0; i < at.size(); ++i) {
            // With repeats, an inner mark may take the number before it again.
            const bool again = repeats && i > 1 && i + 1 < at.size() && rng() % 2 == 0;
            if (!again)
                ++number;
            cells[path[at[i]]].number = static_cast<std::uint8_t>(number);
        }
    }
    addRandomWalls(static_cast<int>(rng() % 5), rng);
}

// The counter's rules written out plainly: every path from the start, entering a number only
// when it is at most the one due, never another 1, the highest number only as the last cell.
struct PlainCount {
    int expected = 2;
    int left = 0;
    long paths = 0;

    long run()
    {
        left = boardCells() - 1;
        extend(startCell);  // the start holds 1, so no step enters it
        return paths;
    }

    void extend(std::uint8_t cur)
    {
        for (std::uint8_t dir : {dirRight, dirUp, dirLeft, dirDown}) {
            if (cells[cur].walls & dir)
                continue;
            TCell& t = cells[neighbour(cur, dir)];
            if (t.inDir != 0 || t.number == 1 || t.number > expected)
                continue;
            const int before = expected;
            if (t.number == expected)
                ++expected;
            t.inDir = dir;
            --left;
            if (t.number == maxNumber)
                paths += left == 0;
            else if (left != 0)
                extend(neighbour(cur, dir));
            ++left;
            t.inDir = 0;
            expected = before;
        }
    }
};

}  // namespace

TEST(FastSearch, WorkedExamplesMatchTheSliceSearch)
{
    const Example examples[] = {
        {"1, 2, 3 in cells 1, 3, 9", 3, 3, {{1, 1}, {3, 2}, {9, 3}}, {}, searchSolved},
        {"1 in 5, 2 in 1", 3, 3, {{5, 1}, {1, 2}}, {}, searchSolved},
        {"1 in 1, 2 in 7", 3, 3, {{1, 1}, {7, 2}}, {}, searchSolved},
        {"1 in 2, 2 in 8", 3, 3, {{2, 1}, {8, 2}}, {}, searchNoSolution},
        {"the highest number straight ahead", 3, 3, {{1, 1}, {3, 2}}, {}, searchSolved},
        {"a higher number straight ahead", 3, 3, {{1, 1}, {3, 3}, {9, 2}}, {}, searchSolved},
        {"7 x 7 solved after millions of tries", 7, 7, {{1, 1}, {3, 2}}, {}, searchSolved},
        {"7 x 7 without a solution", 7, 7, {{1, 1}, {2, 2}}, {}, searchNoSolution},
        {"a second 1 is never entered", 4, 4, {{1, 1}, {16, 2}, {6, 1}}, {}, searchNoSolution},
        {"two highest numbers", 4, 4, {{1, 1}, {16, 3}, {4, 2}, {13, 3}}, {}, searchNoSolution},
        {"walls on both sides", 4, 3, {{1, 1}, {12, 2}}, {{6, dirDown}, {3, dirDown}}, searchSolved},
        {"walls without a way through", 4, 3, {{1, 1}, {12, 2}}, {{2, dirDown}, {7, dirRight}}, searchNoSolution},
        // The retreat rule with repeated numbers: taking back the second 2 sets the expected number
        // back to 2, so the slice search finds no path here, although one meets 1, 2, 3, 4 in order.
        {"a repeated 2 lowers the expected number", 6, 3, {{3, 3}, {4, 4}, {8, 3}, {9, 2}, {10, 2}, {17, 1}},
         {{8, dirDown}}, searchNoSolution},
        // Here it makes the slice search pass over a path it would otherwise have found first.
        {"a repeated 3 changes the first path", 3, 6, {{1, 1}, {2, 2}, {6, 3}, {7, 2}, {9, 3}, {16, 4}},
         {{8, dirDown}}, searchSolved},
        // With three 2s free, branches through blank cells leave a lower expected number behind them,
        // so they must be walked even where no path could complete them.
        {"blank branches among repeated 2s", 5, 4, {{1, 2}, {5, 2}, {14, 3}, {16, 2}, {19, 1}, {20, 4}},
         {{6, dirDown}}, searchSolved},
        // A wall on one side of an edge only: a step reads the walls of the cell it leaves.
        {"cell 9 walled on the left on its own side, 2 in cell 3", 3, 3, {{5, 1}, {3, 2}}, {}, searchSolved,
         {{9, dirLeft}}},
        {"cell 9 walled on the left on its own side, 2 in cell 9", 3, 3, {{5, 1}, {9, 2}}, {}, searchSolved,
         {{9, dirLeft}}},
        {"the centre walled left and down on its own side", 3, 3, {{1, 1}, {9, 2}}, {}, searchSolved,
         {{5, dirLeft}, {5, dirDown}}},
        // Walls on one side force a chain of cells into the end cell: a cell that steps onto one of
        // them before the path enters it leaves it a way out through a free cell off the chain too.
        {"the last cells forced by walls on one side", 5, 5, {{23, 1}, {21, 2}}, {}, searchSolved,
         {{10, dirLeft}, {11, dirRight}, {12, dirLeft}, {12, dirDown}, {13, dirRight}, {17, dirLeft}}},
    };
    for (const Example& e : examples) {
        emptyBoard(e.columns, e.rows);
        placeNumbers(e.numbers);
        for (auto [cell, dir] : e.walls)
            addWall(cell, dir);
        for (auto [cell, dir] : e.oneSidedWalls)
            addWall(cell, dir, WallSides::cellOnly);
        ASSERT_TRUE(checkNumbering()) << e.what;
        ASSERT_TRUE(expectSameAnswer(e.what)) << e.what;
        EXPECT_EQ(sliceStatus(solveBoard().outcome), e.status) << e.what;
    }
}

namespace {

// How many boards of a run were compared with the slice search, and how many of those it solved.
struct Compared {
    int boards = 0;
    int solved = 0;
};

// Lays out `rounds` boards with `layOut` and compares the fast search's answer on each that passes the
// numbering check with the slice search's; stops at the first difference.
Compared compareRounds(unsigned seed, int rounds, const std::function<void()>& layOut)
{
    Compared compared;
    for (int round = 0; round < rounds; ++round) {
        layOut();
        if (!checkNumbering())
            continue;
        if (!expectSameAnswer("seed " + std::to_string(seed) + " round " + std::to_string(round), 3))
            continue;
        ++compared.boards;
        compared.solved += solveBoard().outcome == SearchOutcome::solved;
        if (testing::Test::HasFailure())
            break;
    }
    return compared;
}

}  // namespace

TEST(FastSearch, RandomPuzzlesMatchTheSliceSearch)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    const Compared compared = compareRounds(seed, 2000, [&rng] { randomPuzzle(rng); });
    EXPECT_GT(compared.boards, 1000) << "seed " << seed;
    EXPECT_GT(compared.solved, 300) << "seed " << seed;
}

// Walls on one side of `walls` random inner edges of a w x h board, on either side.
void addOneSidedWalls(int walls, int w, int h, std::mt19937& rng)
{
    while (walls > 0) {
        const int cell = 1 + static_cast<int>(rng() % (w * h));
        const std::uint8_t dir = rng() % 2 ? dirRight : dirDown;
        if ((dir == dirRight ? cell % w == 0 : cell > w * (h - 1)) || (cells[cell].walls & dir))
            continue;
        addWall(cell, dir, rng() % 2 ? WallSides::cellOnly : WallSides::neighbourOnly);
        --walls;
    }
}

// Boards of 7 x 7 and 8 x 6 cells, beyond the random puzzles above: numbers along a random path,
// then a number other than 1 and the highest put again on one to three blank cells, or walls on
// one side of ten random edges.
TEST(FastSearch, RepeatsAndOneSidedWallsOnLargerBoardsMatchTheSliceSearch)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    int compared[2] = {};
    for (int round = 0; round < 120; ++round) {
        const bool repeats = round % 2 == 0;
        const int w = round % 4 < 2 ? 7 : 8, h = round % 4 < 2 ? 7 : 6;
        emptyBoard(w, h);
        const std::vector<std::uint8_t> path = randomPath(w, h, rng);
        const std::vector<int> at = placesAlongPath(w * h, 1 + static_cast<int>(rng() % 4), rng);
        test::numberAlong(path, at);
        const int top = static_cast<int>(at.size());
        if (repeats && top >= 3) {
            const int again = 2 + static_cast<int>(rng() % (top - 2));
            test::repeatNumber(again, 1 + static_cast<int>(rng() % 3), rng);
        } else if (!repeats) {
            addOneSidedWalls(10, w, h, rng);
        }
        if (!checkNumbering())
            continue;
        if (expectSameAnswer("seed " + std::to_string(seed) + " round " + std::to_string(round), 2))
            ++compared[repeats];
        if (HasFailure())
            break;
    }
    EXPECT_GT(compared[0], 20) << "seed " << seed;
    EXPECT_GT(compared[1], 20) << "seed " << seed;
}

// Many walls on one side on small boards, where the look-ahead turns down many paths that cross
// such a wall: the fast search must find the slice search's outcome and first path all the same.
TEST(FastSearch, ManyOneSidedWallsMatchTheSliceSearch)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    const Compared compared = compareRounds(seed, 600, [&rng] {
        const int w = 4 + static_cast<int>(rng() % 3), h = 4 + static_cast<int>(rng() % 3);
        emptyBoard(w, h);
        const std::vector<std::uint8_t> path = randomPath(w, h, rng);
        test::numberAlong(path, placesAlongPath(w * h, static_cast<int>(rng() % 3), rng));
        addOneSidedWalls(w * h / 4 + static_cast<int>(rng() % (w * h / 3)), w, h, rng);
    });
    EXPECT_GT(compared.boards, 400) << "seed " << seed;
    EXPECT_GT(compared.solved, 40) << "seed " << seed;
}

TEST(FastSearch, CounterMatchesAPlainCount)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    int counted = 0;
    for (int round = 0; round < 300; ++round) {
        randomPuzzle(rng);
        if (boardCells() > 20 || !checkNumbering())
            continue;
        const long plain = PlainCount{}.run();
        const SolutionCount all = countBoard(1000000);
        EXPECT_EQ(all.found, plain) << "seed " << seed << " round " << round;
        EXPECT_FALSE(all.stopped);
        const std::vector<int> last(all.lastFound.begin(), all.lastFound.end());
        EXPECT_EQ(plain > 0 ? followsTheRules(last) : last.empty(), true)
            << "seed " << seed << " round " << round;
        EXPECT_EQ(countBoard(2).found, std::min(plain, 2L)) << "seed " << seed << " round " << round;
        EXPECT_TRUE(noPathFields());
        ++counted;
        if (HasFailure())
            break;
    }
    EXPECT_GT(counted, 100) << "seed " << seed;
}

TEST(FastSearch, CounterOnOpenBoards)
{
    struct OpenBoard {
        const char* what;
        int columns, rows;
        std::vector<std::pair<int, int>> numbers;
        long paths;  // -1: as the plain count finds
    };
    // An open 4 x 4 board has 8 paths through every cell from one corner to the next and none to
    // the opposite corner, which has the same colour.
    const OpenBoard boards[] = {
        {"corner to next corner", 4, 4, {{1, 1}, {4, 2}}, 8},
        {"corner to opposite corner", 4, 4, {{1, 1}, {16, 2}}, 0},
        {"a number on the way", 4, 4, {{1, 1}, {6, 2}, {4, 3}}, -1},
        {"5 x 5 from the centre to a corner", 5, 5, {{13, 1}, {1, 2}}, -1},
    };
    for (const OpenBoard& b : boards) {
        numberedBoard(b.columns, b.rows, {});
        placeNumbers(b.numbers);
        ASSERT_TRUE(checkNumbering()) << b.what;
        const long plain = b.paths >= 0 ? b.paths : PlainCount{}.run();
        EXPECT_EQ(PlainCount{}.run(), plain) << b.what;
        EXPECT_EQ(countBoard(1000000).found, plain) << b.what;
        EXPECT_EQ(countBoard(2).found, std::min(plain, 2L)) << b.what;
    }
}

// 10 x 10 with sixteen walls on one side only, where branching on edges took some 100,000 branches
// to find two solutions: the frontier check counts them within its allowance, and the second one it
// hands over, the last found, is a solution.
TEST(FastSearch, ACountOfTwoSettledByTheFrontierCheck)
{
    numberedBoard(10, 10, {{89, 1}, {95, 2}, {53, 3}, {65, 4}, {9, 5}, {70, 6}});
    const std::pair<int, std::uint8_t> walls[] = {
        {16, dirUp}, {89, dirUp}, {12, dirRight}, {39, dirRight}, {35, dirLeft}, {50, dirDown},
        {83, dirRight}, {82, dirRight}, {74, dirDown}, {82, dirLeft}, {99, dirUp}, {1, dirDown},
        {53, dirDown}, {44, dirUp}, {46, dirDown}, {94, dirRight}};
    for (auto [cell, dir] : walls)
        addWall(cell, dir, WallSides::cellOnly);
    ASSERT_TRUE(checkNumbering());
    SearchLimits limits;
    limits.maxNodes = 20000;
    const SolutionCount count = countBoard(2, limits);
    EXPECT_FALSE(count.stopped);
    EXPECT_EQ(count.found, 2);
    EXPECT_EQ(lum::test::testSearch().solveFrom(boardState(), count.lastFound).outcome, SearchOutcome::solved);
}

// 10 x 10 with ten walls on one side only: the walk strayed into branches whose every completion
// the look-ahead turns down, and took 650,000 nodes to leave them, until the frontier check judged
// those branches under the look-ahead too.
TEST(FastSearch, BranchesTheLookAheadClosesAreSkippedAsAWhole)
{
    numberedBoard(10, 10, {{43, 1}, {64, 2}, {35, 3}, {14, 4}, {10, 5}, {26, 6}});
    const std::pair<int, std::uint8_t> walls[] = {
        {87, dirDown}, {28, dirUp}, {20, dirUp}, {92, dirUp}, {31, dirRight},
        {36, dirLeft}, {25, dirUp}, {82, dirDown}, {8, dirLeft}, {11, dirUp}};
    for (auto [cell, dir] : walls)
        addWall(cell, dir, WallSides::cellOnly);
    ASSERT_TRUE(checkNumbering());
    SearchLimits limits;
    limits.maxNodes = 40000;
    const FastSearchResult r = solveBoard(limits);
    ASSERT_EQ(r.outcome, SearchOutcome::solved);
    EXPECT_TRUE(followsTheRules(pathCells()));
}

TEST(FastSearch, ANodeBoundStopsWithThePathSoFar)
{
    numberedBoard(7, 7, {{1, 1}, {3, 2}});
    ASSERT_TRUE(checkNumbering());
    SearchLimits limits;
    limits.maxNodes = 3;
    const FastSearchResult r = solveBoard(limits);
    EXPECT_EQ(r.outcome, SearchOutcome::stopped);
    EXPECT_LE(r.steps + r.branches, 3u);
    EXPECT_TRUE(pathLinksSound(hsize, vsize));
    EXPECT_EQ(pathCells().front(), 1);

    const SolutionCount c = countBoard(2, limits);
    EXPECT_TRUE(c.stopped);
}

TEST(FastSearch, ThePollCanStopTheRun)
{
    // The poll runs before the first node and then every few thousand.
    numberedBoard(4, 4, {{1, 1}, {4, 2}});
    ASSERT_TRUE(checkNumbering());
    bool stop = true;
    std::vector<std::uint64_t> polls;
    SearchLimits limits;
    limits.poll = [&](std::uint64_t nodes) {
        polls.push_back(nodes);
        return stop;
    };
    const FastSearchResult r = solveBoard(limits);
    EXPECT_EQ(r.outcome, SearchOutcome::stopped);
    EXPECT_EQ(r.steps + r.branches, 0u);
    EXPECT_EQ(pathCells(), std::vector<int>{1});
    EXPECT_EQ(polls, std::vector<std::uint64_t>{0});
    EXPECT_TRUE(countBoard(2, limits).stopped);
    stop = false;
    EXPECT_EQ(solveBoard(limits).outcome, SearchOutcome::solved);
}

TEST(FastSearch, WorksOnTheBoardValueAndLeavesTheProgramsBoardAlone)
{
    numberedBoard(4, 4, {{1, 1}, {4, 2}});
    ASSERT_TRUE(checkNumbering());
    const BoardState puzzle = boardState();
    const SolutionCount expected = countBoard(1000000);
    const FastSearchResult solved = solveBoard();
    const std::vector<int> path = pathCells();

    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    ASSERT_TRUE(checkNumbering());
    const BoardState other = boardState();
    FastSearch search;
    const FastSearchResult r = search.solve(puzzle);
    EXPECT_EQ(r.outcome, SearchOutcome::solved);
    EXPECT_EQ(std::vector<int>(r.path.begin(), r.path.end()), path);
    EXPECT_EQ(r.steps, solved.steps);
    const SolutionCount c = search.count(puzzle, 1000000);
    EXPECT_EQ(c.found, expected.found);
    EXPECT_EQ(c.found, 8);
    EXPECT_FALSE(c.stopped);
    const BoardState after = boardState();
    EXPECT_EQ(std::memcmp(&after, &other, sizeof after), 0);

    // Runs one after another reuse the tables and give the same answers.
    EXPECT_EQ(search.solve(puzzle).path, r.path);
    EXPECT_EQ(search.count(puzzle, 2).found, 2);
    EXPECT_EQ(search.solve(other).outcome, SearchOutcome::solved);
}

TEST(FastSearch, NoSolutionGivesNoPath)
{
    numberedBoard(4, 4, {{1, 1}, {16, 2}});
    ASSERT_TRUE(checkNumbering());
    FastSearch search;
    const FastSearchResult r = search.solve(boardState());
    EXPECT_EQ(r.outcome, SearchOutcome::noSolution);
    EXPECT_TRUE(r.path.empty());
    const SolutionCount c = search.count(boardState(), 2);
    EXPECT_EQ(c.found, 0);
    EXPECT_FALSE(c.stopped);
    EXPECT_TRUE(c.lastFound.empty());
}

// On a 4 x 4 board from corner 1 to corner 4: the snake down the first column and back up is one
// solution among 8.
TEST(FastSearch, SolveFromAndGoodBeginningJudgeADrawnPath)
{
    numberedBoard(4, 4, {{1, 1}, {4, 2}});
    ASSERT_TRUE(checkNumbering());
    const BoardState board = boardState();
    FastSearch search;
    const FastSearchResult first = search.solve(board);
    ASSERT_EQ(first.outcome, SearchOutcome::solved);
    // From any beginning of the first solution, the search finds the first solution again.
    for (std::size_t cells = 0; cells <= first.path.size(); cells += 3) {
        const std::vector<std::uint8_t> begun(first.path.begin(), first.path.begin() + cells);
        EXPECT_EQ(search.solveFrom(board, begun).path, first.path) << cells;
        const GoodBeginning good = search.goodBeginning(board, begun);
        EXPECT_EQ(good.cells, static_cast<int>(cells));
        EXPECT_FALSE(good.stopped);
    }
    // 1, 5, 9, 13, 14, 10, 6, 2, 3 leaves 7, 11, 15, 16, 12, 8 and 4 to go on with.
    const std::vector<std::uint8_t> snake = {1, 5, 9, 13, 14, 10, 6, 2, 3};
    const FastSearchResult onSnake = search.solveFrom(board, snake);
    ASSERT_EQ(onSnake.outcome, SearchOutcome::solved);
    EXPECT_EQ(onSnake.path, (std::vector<std::uint8_t>{1, 5, 9, 13, 14, 10, 6, 2, 3, 7, 11, 15, 16, 12, 8, 4}));
    // After 1, 5, 9, 10 cell 13 has one free neighbour left, so the path is good up to 1, 5, 9.
    const std::vector<std::uint8_t> cutOff = {1, 5, 9, 10, 6, 2, 3};
    EXPECT_EQ(search.solveFrom(board, cutOff).outcome, SearchOutcome::noSolution);
    const GoodBeginning good = search.goodBeginning(board, cutOff);
    EXPECT_FALSE(good.stopped);
    EXPECT_EQ(good.cells, 3);
    const std::vector<std::uint8_t> kept(cutOff.begin(), cutOff.begin() + good.cells);
    EXPECT_EQ(search.solveFrom(board, kept).outcome, SearchOutcome::solved);
    const std::vector<std::uint8_t> oneMore(cutOff.begin(), cutOff.begin() + good.cells + 1);
    EXPECT_EQ(search.solveFrom(board, oneMore).outcome, SearchOutcome::noSolution);
    // Steps across a wall, back onto the path, or onto a number out of turn are no beginning at all.
    EXPECT_EQ(search.solveFrom(board, {1, 2, 1}).outcome, SearchOutcome::noSolution);
    EXPECT_EQ(search.solveFrom(board, {1, 3}).outcome, SearchOutcome::noSolution);
    EXPECT_EQ(search.solveFrom(board, {1, 2, 3, 4}).outcome, SearchOutcome::noSolution);
    EXPECT_EQ(search.goodBeginning(board, {1, 2, 3, 4}).cells, 3);

    // The dead end is entered by the step onto 10 only: before it the path is good, after it the
    // path was already lost.
    const struct {
        std::vector<std::uint8_t> drawn;
        bool entered;
    } steps[] = {{{}, false}, {{1, 5, 9}, false}, {{1, 5, 9, 10}, true}, {{1, 5, 9, 10, 6}, false}, {{1, 2, 3, 4}, true}};
    for (const auto& step : steps)
        EXPECT_EQ(search.enteredDeadEnd(board, step.drawn), step.entered) << step.drawn.size() << " cells";
    SearchLimits oneNode;
    oneNode.maxNodes = 1;
    EXPECT_FALSE(search.enteredDeadEnd(board, {1, 5, 9, 10}, oneNode));  // stopped: nothing said
}

TEST(FastSearch, GoodBeginningOfAPuzzleWithoutSolutionIsEmpty)
{
    numberedBoard(4, 4, {{1, 1}, {16, 2}});
    ASSERT_TRUE(checkNumbering());
    FastSearch search;
    EXPECT_EQ(search.goodBeginning(boardState(), {1, 2, 3}).cells, 0);
}
