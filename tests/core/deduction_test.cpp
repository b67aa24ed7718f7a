// The deduction solver: each rule on a small board deduces what it should and no lower level does;
// given edges, refused boards, grades; and no deduced edge ever contradicts a solution the fast
// search finds, over thousands of random puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/checks.h"
#include "core/deduction.h"
#include "core/generate.h"
#include "core/grade.h"
#include "core/path_board.h"
#include "core/random_path.h"
#include "core/search.h"
#include "tests/support/board_search.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/random_board.h"
#include "tests/support/test_seed.h"

using namespace lum;
using lum::test::testTables;
using lum::test::countBoard;
using lum::test::solveBoard;
using lum::test::testSearch;
using lum::test::boardOf;
using lum::test::Clues;

namespace {

bool sameEdge(const Deduction& d, int cell, std::uint8_t dir)
{
    return (d.cell == cell && d.dir == dir) ||
           (neighbour(d.cell, d.dir) == cell && opposite[d.dir] == dir);
}

std::string edgeText(int cell, std::uint8_t dir)
{
    return "edge " + std::to_string(cell) + "-" + std::to_string(neighbour(static_cast<std::uint8_t>(cell), dir));
}

}  // namespace

TEST(Deduction, EachRuleDeducesWhatItShouldAtItsLevel)
{
    const struct {
        const char* what;
        Clues puzzle;
        std::vector<std::pair<int, int>> given;  // a path drawn so far
        Rule rule;
        int cell;
        std::uint8_t dir;
        bool used;
        std::array<std::uint8_t, 4> about;
    } cases[] = {
        // A corner that is no end has just its two sides.
        {"corner", {3, 3, {{1, 1}, {9, 2}}, {}}, {}, Rule::onlyChoice, 3, dirLeft, true, {3, 0, 0, 0}},
        // The middle cell has its two edges from the path drawn.
        {"full", {3, 3, {{1, 1}, {9, 2}}, {}}, {{4, 5}, {5, 6}}, Rule::cellFull, 5, dirUp, false, {5, 0, 0, 0}},
        // 11-15-16-12 is one piece: joining its ends closes a loop.
        {"loop", {4, 4, {{1, 1}, {4, 2}}, {}}, {{11, 15}, {15, 16}, {16, 12}}, Rule::noLoop, 11, dirRight, false, {11, 12, 0, 0}},
        // Joining 1 to the end at once leaves fourteen cells off the path.
        {"early end", {4, 4, {{1, 1}, {2, 2}}, {}}, {}, Rule::noLoop, 1, dirRight, false, {1, 2, 0, 0}},
        // 1 next to 3 skips 2.
        {"order", {4, 4, {{1, 1}, {2, 3}, {11, 2}, {16, 4}}, {}}, {}, Rule::numberOrder, 1, dirRight, false, {1, 2, 1, 2}},
        // The corners fill 2-3-6 and 9-12-11: from 1 down to 4, the way to 2 (on cell 3) runs
        // round through 11, 12, 9 and 6, eight steps where the other stretches leave six.
        {"stretch", {3, 4, {{1, 1}, {3, 2}, {5, 3}, {10, 4}}, {}}, {}, Rule::stretch, 1, dirDown, false, {1, 4, 1, 3}},
        // The walls leave the right half, with both ends, open to the left only at 2-3 and 14-15:
        // the path must leave it and come back, through both.
        {"region", {4, 4, {{16, 1}, {4, 2}}, {{6, dirRight}, {10, dirRight}}}, {}, Rule::region, 2, dirRight, true, {2, 3, 3, 0}},
        // Once the corners are filled, the area 7, 11, 12, 15, 16 holds the start (dark) and one
        // light cell more than dark ones: the path must cross into it at three light cells, from
        // each of 3, 8 and 14, so 3 cannot turn to 2.
        {"colours", {4, 4, {{16, 1}, {10, 2}}, {{6, dirRight}, {10, dirRight}}}, {}, Rule::checkerboard, 3, dirLeft, false, {3, 2, 7, 0}},
        {"trial", {4, 4, {{6, 1}, {4, 2}, {15, 3}, {2, 4}}, {}}, {}, Rule::trial, 10, dirRight, true, {10, 11, 0, 0}},
    };
    for (const auto& c : cases) {
        const PathBoard board = boardOf(c.puzzle);
        const Grade level = ruleLevel(c.rule);
        if (level != Grade::easy) {
            DeductionSolver lower(board);
            for (auto [a, b] : c.given)
                ASSERT_TRUE(lower.give(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b))) << c.what;
            lower.solve(static_cast<Grade>(static_cast<int>(level) - 1));
            EXPECT_EQ(lower.edge(static_cast<std::uint8_t>(c.cell), c.dir), EdgeState::unknown)
                << c.what << ": a lower level decides " << edgeText(c.cell, c.dir);
        }
        DeductionSolver solver(board);
        for (auto [a, b] : c.given)
            ASSERT_TRUE(solver.give(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b))) << c.what;
        EXPECT_NE(solver.solve(level), SolveOutcome::contradiction) << c.what;
        EXPECT_EQ(solver.edge(static_cast<std::uint8_t>(c.cell), c.dir), c.used ? EdgeState::used : EdgeState::excluded)
            << c.what;
        const auto& steps = solver.deductions();
        const auto step = std::find_if(steps.begin(), steps.end(),
                                       [&](const Deduction& d) { return sameEdge(d, c.cell, c.dir); });
        ASSERT_NE(step, steps.end()) << c.what << ": no deduction on " << edgeText(c.cell, c.dir);
        EXPECT_EQ(step->rule, c.rule) << c.what << ": decided by " << ruleName(step->rule);
        EXPECT_EQ(step->used, c.used) << c.what;
        EXPECT_EQ(step->about, c.about) << c.what;
    }
}

TEST(Deduction, GivenEdgesAreTakenAndAWrongPathContradicts)
{
    const Clues snake{3, 3, {{1, 1}, {9, 2}}, {}};  // two solutions: along the rows, or the columns
    const PathBoard board = boardOf(snake);
    {
        DeductionSolver solver(board);
        EXPECT_EQ(solver.solve(Grade::hard), SolveOutcome::stuck);
        EXPECT_TRUE(solver.path().empty());
    }
    {
        DeductionSolver solver(board);
        ASSERT_TRUE(solver.give(1, 2));
        ASSERT_TRUE(solver.give(3, 2));
        EXPECT_TRUE(solver.deductions().empty() || solver.deductions().front().rule != Rule::trial);
        ASSERT_EQ(solver.solve(Grade::easy), SolveOutcome::solved);
        EXPECT_EQ(solver.path(), (std::vector<std::uint8_t>{1, 2, 3, 6, 5, 4, 7, 8, 9}));
        EXPECT_EQ(solver.edge(5, dirUp), EdgeState::excluded);
        EXPECT_EQ(solver.edge(2, dirRight), EdgeState::used);
    }
    {
        DeductionSolver solver(board);  // 1-2-5 leaves the corner 3 a dead end
        ASSERT_TRUE(solver.give(1, 2));
        ASSERT_TRUE(solver.give(2, 5));
        EXPECT_EQ(solver.solve(Grade::easy), SolveOutcome::contradiction);
        EXPECT_EQ(solver.solve(Grade::hard), SolveOutcome::contradiction);
    }
    {
        DeductionSolver solver(board);
        EXPECT_FALSE(solver.give(1, 5));   // not neighbours
        EXPECT_FALSE(solver.give(1, 0));
        EXPECT_FALSE(solver.give(3, 4));   // the end of one row and the start of the next
        EXPECT_TRUE(solver.forbid(2, 5));
        EXPECT_FALSE(solver.give(5, 2));   // ruled out already
        EXPECT_TRUE(solver.give(1, 2));
        EXPECT_FALSE(solver.forbid(2, 1));  // on the path already
        EXPECT_EQ(solver.edge(1, dirUp), EdgeState::excluded);  // off the board
    }
    const PathBoard walled = boardOf({3, 3, {{1, 1}, {9, 2}}, {{1, dirRight}}});
    DeductionSolver solver(walled);
    EXPECT_FALSE(solver.give(1, 2));
    EXPECT_EQ(solver.edge(1, dirRight), EdgeState::excluded);
    EXPECT_EQ(solver.solve(Grade::easy), SolveOutcome::solved);  // down the columns
}

TEST(Deduction, BoardsWithRepeatedNumbersGapsOrOneSidedWallsAreNotGraded)
{
    const Clues refused[] = {
        {3, 3, {{1, 1}, {5, 2}, {6, 2}, {9, 3}}, {}},  // 2 twice
        {3, 3, {{1, 1}, {9, 3}}, {}},                  // no 2
        {3, 3, {{1, 2}, {9, 3}}, {}},                  // no 1
        {3, 3, {{1, 1}}, {}},                          // nothing after 1
    };
    for (const Clues& p : refused) {
        DeductionSolver solver(boardOf(p));
        EXPECT_EQ(solver.solve(Grade::hard), SolveOutcome::unsupported);
        EXPECT_FALSE(solver.give(1, 2));
        EXPECT_FALSE(gradePuzzle(boardOf(p), testTables()).graded);
    }
    PathBoard board = boardOf({3, 3, {{1, 1}, {9, 2}}, {}});
    board.step[5][0] = 0;  // a wall on cell 5's side of the edge 5-6 only
    EXPECT_EQ(DeductionSolver(board).solve(Grade::hard), SolveOutcome::unsupported);
    EXPECT_FALSE(gradePuzzle(board, testTables()).graded);
}

TEST(Grade, TheLowestLevelThatSolvesAPuzzle)
{
    const struct {
        Clues puzzle;
        Grade grade;
    } cases[] = {
        {{3, 3, {{3, 1}, {5, 2}}, {{2, dirDown}}}, Grade::easy},
        {{4, 4, {{16, 1}, {10, 2}}, {{6, dirRight}, {10, dirRight}}}, Grade::medium},
        {{4, 4, {{11, 1}, {13, 2}}, {{6, dirRight}}}, Grade::hard},
        {{3, 3, {{1, 1}, {9, 2}}, {}}, Grade::search},           // two solutions
        {{3, 3, {{1, 1}, {2, 2}}, {}}, Grade::none},             // the checkerboard forbids it
        {{4, 4, {{1, 1}, {2, 3}, {11, 2}, {16, 4}}, {}}, Grade::none},
    };
    for (const auto& c : cases) {
        const GradeReport report = gradePuzzle(boardOf(c.puzzle), testTables());
        EXPECT_TRUE(report.graded);
        EXPECT_EQ(report.grade, c.grade) << gradeName(report.grade) << " for " << gradeName(c.grade);
        const bool trials = report.deductions[static_cast<int>(Rule::trial)] > 0;
        EXPECT_EQ(trials, c.grade == Grade::hard) << gradeName(c.grade);
    }
    for (Grade g : {Grade::easy, Grade::medium, Grade::hard, Grade::search, Grade::none})
        EXPECT_NE(std::string(gradeName(g)), "");
    EXPECT_EQ(std::string(ruleName(Rule::checkerboard)), "checkerboard");
    EXPECT_EQ(ruleLevel(Rule::numberOrder), Grade::easy);
    EXPECT_EQ(ruleLevel(Rule::region), Grade::medium);
    EXPECT_EQ(ruleLevel(Rule::trial), Grade::hard);
}

namespace {

bool pathUses(const std::vector<std::uint8_t>& path, int a, int b)
{
    for (std::size_t i = 1; i < path.size(); ++i)
        if ((path[i - 1] == a && path[i] == b) || (path[i - 1] == b && path[i] == a))
            return true;
    return false;
}

// Random clues along a random path: numbers at random places (the ends among them), walls off the
// path; now and then two numbers swapped, which may leave no solution at all.
void randomClues(std::mt19937& rng)
{
    const int columns = 3 + static_cast<int>(rng() % 5), rows = 3 + static_cast<int>(rng() % 5);
    lum::test::emptyBoard(columns, rows);
    const int count = columns * rows;
    const std::vector<std::uint8_t> path = randomPath(columns, rows, rng);
    lum::test::numberAlong(path, lum::test::placesAlongPath(count, static_cast<int>(rng() % 6), rng));
    const bool scrambled = rng() % 4 == 0;
    if (scrambled)
        std::swap(cells[1 + rng() % count].number, cells[1 + rng() % count].number);
    for (int k = static_cast<int>(rng() % (count / 3 + 1)); k > 0; --k) {
        const int cell = 1 + static_cast<int>(rng() % count);
        const std::uint8_t dir = rng() % 2 ? dirRight : dirDown;
        const bool inside = dir == dirRight ? (cell - 1) % columns < columns - 1 : (cell - 1) / columns < rows - 1;
        if (inside && (scrambled || !pathUses(path, cell, neighbour(static_cast<std::uint8_t>(cell), dir))))
            lum::test::addWall(cell, dir);
    }
}

}  // namespace

// Every deduction must hold in every solution: checked against two different solutions where there
// are two, on puzzles from the generator and on random clues; a puzzle the solver finishes has
// exactly one solution, and one it finds contradictory has none (the rules need not find every
// puzzle without a solution contradictory).
TEST(Deduction, NoDeducedEdgeContradictsASolution)
{
    const std::uint32_t seed = lum::test::testSeed();
    std::mt19937 rng(seed);
    int compared = 0, finished = 0;
    for (int round = 0; round < 2400; ++round) {
        const std::string where = "LUM_TEST_SEED=" + std::to_string(seed) + " round " + std::to_string(round);
        if (round % 3 == 0) {
            const int side = 3 + static_cast<int>(rng() % 6);
            const std::optional<BoardState> puzzle =
                generatePuzzle({side, 3 + static_cast<int>(rng() % 6), 0, -1}, rng, testSearch());
            if (!puzzle)
                continue;
            setBoardState(*puzzle);
        } else {
            randomClues(rng);
        }
        if (!checkNumbering())
            continue;
        PathBoard board;
        board.load(boardState());
        DeductionSolver solver(board);
        const SolveOutcome outcome = solver.solve(Grade::hard);
        if (outcome == SolveOutcome::unsupported)
            continue;
        const SolutionCount count = countBoard(2);
        ASSERT_FALSE(count.stopped) << where;
        std::vector<std::vector<std::uint8_t>> solutions;
        if (count.found > 0) {
            ASSERT_EQ(solveBoard().outcome, SearchOutcome::solved) << where;
            std::vector<std::uint8_t> first;
            for (int c = startCell; c != 0; c = cells[c].next)
                first.push_back(static_cast<std::uint8_t>(c));
            clearPath();
            solutions = {first, count.lastFound};
        }
        if (outcome == SolveOutcome::contradiction) {
            EXPECT_EQ(count.found, 0) << where;
        }
        if (outcome == SolveOutcome::solved) {
            EXPECT_EQ(count.found, 1) << where;
            EXPECT_EQ(solver.path(), solutions.front()) << where;
            ++finished;
        }
        auto agrees = [&](const DeductionSolver& s, const std::vector<std::uint8_t>& path, const std::string& how) {
            for (int c = 1; c <= boardCells(); ++c)
                for (std::uint8_t dir : {dirRight, dirDown}) {
                    const EdgeState e = s.edge(static_cast<std::uint8_t>(c), dir);
                    if (e != EdgeState::unknown && (cells[c].walls & dir) == 0) {
                        ASSERT_EQ(e == EdgeState::used, pathUses(path, c, neighbour(static_cast<std::uint8_t>(c), dir)))
                            << where << how << ", " << edgeText(c, dir);
                    }
                }
        };
        for (const auto& path : solutions)
            agrees(solver, path, "");
        if (!solutions.empty()) {
            // A path drawn so far along a solution: what the solver deduces holds in that solution.
            DeductionSolver hinted(board);
            const std::size_t drawn = rng() % solutions.front().size();
            for (std::size_t i = 0; i + 1 <= drawn; ++i)
                ASSERT_TRUE(hinted.give(solutions.front()[i], solutions.front()[i + 1])) << where;
            EXPECT_NE(hinted.solve(Grade::hard), SolveOutcome::contradiction) << where;
            agrees(hinted, solutions.front(), " with " + std::to_string(drawn) + " steps drawn");
        }
        ++compared;
    }
    EXPECT_GT(compared, 1500) << "LUM_TEST_SEED=" << seed;
    EXPECT_GT(finished, 400) << "LUM_TEST_SEED=" << seed;
}
