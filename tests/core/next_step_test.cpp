// The hint's deduction: the step it decides and the reason it gives on small boards, a sentence for
// every rule, and over generated puzzles a deduced step is always the one the fast search takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/checks.h"
#include "core/fast_search.h"
#include "core/generate.h"
#include "core/next_step.h"
#include "core/path_board.h"
#include "tests/support/board_search.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/test_seed.h"

using namespace lum;
using lum::test::boardOf;
using lum::test::Clues;
using lum::test::testSearch;

// Each case loads its own board, asks for one deduction after the cells drawn, and compares the
// outcome, the cell and the full sentence. Together the cases cover a decided step, a position
// with several ways on, one with no completion, an empty path and a finished one.
TEST(NextStep, TheDeductionThatDecidesTheStepAndItsReason)
{
    // Cells count from 1 along the rows, so on a board 4 wide cell 5 is row 2, column 1. Each pair
    // in a puzzle is a cell and its number: {11, 2} puts the 2 in row 3, column 3.
    const struct {
        const char* what;
        Clues puzzle;
        std::vector<std::uint8_t> drawn;
        // No cell is numbered 0, so 0 can stand for an undecided step. In the 3 x 3 case with 5, 4
        // drawn, corners 1 and 7 each need cell 4 as one of their two neighbours, but cell 4 has
        // only one side left after the step from 5, so no step is deduced.
        int next;           // 0: the rules do not decide it
        const char* reason;
    } cases[] = {
        {"to 2 at once leaves cells out", {4, 4, {{1, 1}, {2, 2}}, {}}, {1}, 5,
         "The path cannot go from row 1, column 1 to row 1, column 2: that would close a loop or leave cells out."},
        {"1 next to 3 skips 2", {4, 4, {{1, 1}, {2, 3}, {11, 2}, {16, 4}}, {}}, {1}, 5,
         "The path cannot go from row 1, column 1 to row 1, column 2: that would put 1 and 3 out of order."},
        {"the end's neighbour is left with one way on", {4, 4, {{1, 1}, {4, 2}}, {}}, {1, 5, 9, 13, 14, 10, 6, 2, 3}, 7,
         "The path cannot go from row 1, column 3 to row 1, column 4: that would close a loop or leave cells out."},
        {"a corner", {4, 4, {{1, 1}, {4, 2}}, {}}, {1, 5, 9}, 13,
         "Cell in row 4, column 1 has only two open sides: the path must use both."},
        {"a path that cannot be completed", {3, 3, {{5, 1}, {9, 2}}, {}}, {5, 4}, 0, ""},
        {"many ways on", {4, 4, {{1, 1}, {4, 2}}, {}}, {1}, 0, ""},
        {"no path drawn", {4, 4, {{1, 1}, {2, 2}}, {}}, {}, 0, ""},
        {"the path is at its end", {3, 3, {{1, 1}, {2, 2}, {3, 3}, {6, 4}, {5, 5}, {4, 6}, {7, 7}, {8, 8}, {9, 9}}, {}},
         {1, 2, 3, 6, 5, 4, 7, 8, 9}, 0, ""},
    };
    for (const auto& c : cases) {
        const PathBoard board = boardOf(c.puzzle);
        const DeducedStep step = deduceNextStep(board, c.drawn);
        ASSERT_EQ(step.found, c.next != 0) << c.what;
        // An undecided case ends here, so its empty reason in the table is never compared.
        if (!step.found)
            continue;
        EXPECT_EQ(step.cell, c.next) << c.what;
        EXPECT_EQ(reasonText(board, step.reason), c.reason) << c.what;
    }
}

// One deduction of each rule, as the solver records them on a 4 x 4 board with 1 to 4 on cells 1,
// 11, 2 and 16; each is read with its own sentence.
TEST(NextStep, EveryRuleHasItsSentence)
{
    // The sentences depend on this board: its width turns cell 7 into row 2, column 3, and its
    // numbers supply the 1 and 3 named for cells 1 and 2. Cell 16 holds the highest number, which
    // is why onlyChoice reads differently there than for cell 6.
    const PathBoard board = boardOf({4, 4, {{1, 1}, {2, 3}, {11, 2}, {16, 4}}, {}});
    const struct {
        // Written by hand, so no solver runs. The bool separates "must go" from "cannot go", and
        // the list starts with the cells the sentence names: {3, 4, 4, 0} is the step from 3 to 4,
        // then the cell whose surroundings are meant.
        Deduction deduction;
        const char* text;
    } cases[] = {
        {{Rule::onlyChoice, 6, dirUp, true, {6, 0, 0, 0}}, "Cell in row 2, column 2 has only two open sides: the path must use both."},
        {{Rule::onlyChoice, 16, dirUp, true, {16, 0, 0, 0}},
         "Cell in row 4, column 4 ends the path and has only one open side: the path must use it."},
        {{Rule::cellFull, 6, dirUp, false, {6, 0, 0, 0}}, "Cell in row 2, column 2 has all the sides it needs: the path uses no other."},
        {{Rule::noLoop, 7, dirRight, false, {7, 8, 0, 0}},
         "The path cannot go from row 2, column 3 to row 2, column 4: that would close a loop or leave cells out."},
        {{Rule::numberOrder, 2, dirLeft, false, {2, 1, 2, 1}},
         "The path cannot go from row 1, column 2 to row 1, column 1: that would put 1 and 3 out of order."},
        {{Rule::stretch, 5, dirDown, false, {5, 9, 1, 11}},
         "The path cannot go from row 2, column 1 to row 3, column 1: the way from 1 to 2 would need too many cells to pass there."},
        {{Rule::region, 3, dirRight, true, {3, 4, 4, 0}},
         "The path must go from row 1, column 3 to row 1, column 4, or the cells around row 1, column 4 could not all be reached."},
        {{Rule::region, 3, dirDown, false, {3, 7, 4, 0}},
         "The path cannot go from row 1, column 3 to row 2, column 3: it must lead into the cells around row 1, column 4, or they could not all be reached."},
        {{Rule::checkerboard, 3, dirRight, true, {3, 4, 4, 0}},
         "The path must go from row 1, column 3 to row 1, column 4: the checkerboard colours of the cells around row 1, column 4 leave no other way."},
        {{Rule::checkerboard, 3, dirLeft, false, {3, 2, 4, 0}},
         "The path cannot go from row 1, column 3 to row 1, column 2: the checkerboard colours of the cells around row 1, column 4 rule it out."},
        {{Rule::trial, 10, dirRight, true, {10, 11, 0, 0}},
         "The path must go from row 3, column 2 to row 3, column 3: any other way soon comes to a dead end."},
        {{Rule::trial, 10, dirUp, false, {10, 6, 0, 0}},
         "The path cannot go from row 3, column 2 to row 2, column 2: that soon comes to a dead end."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reasonText(board, c.deduction), c.text) << ruleName(c.deduction.rule);
}

// Along a solution of each generated puzzle, with any beginning of it drawn: a step the rules decide
// is the step of the fast search's solution that begins with the path drawn. Every other puzzle keeps
// only its first and last numbers, so that it has many solutions.
TEST(NextStep, ADeducedStepIsTheFastSearchsNextStep)
{
    const unsigned seed = lum::test::testSeed();
    // This one generator feeds the sizes, the puzzles and the drawn beginnings in turn, so the
    // seed alone replays the run; an extra draw anywhere changes every later round.
    std::mt19937 rng(seed);
    int deduced = 0;
    for (int round = 0; round < 300; ++round) {
        const std::string where = "LUM_TEST_SEED=" + std::to_string(seed) + " round " + std::to_string(round);
        // Each side is 3 to 8 cells, columns drawn first.
        const int columns = 3 + static_cast<int>(rng() % 6), rows = 3 + static_cast<int>(rng() % 6);
        const std::optional<BoardState> puzzle = generatePuzzle({columns, rows, 0, -1}, rng, testSearch());
        if (!puzzle)
            continue;
        setBoardState(*puzzle);
        // The highest number becomes 2 so that the numbers still run without a gap: a puzzle with
        // 1 to 5 keeps its 1, turns the 5 into 2 and clears the rest.
        if (round % 2 == 1) {
            int top = 0;
            for (int c = 1; c <= boardCells(); ++c)
                top = std::max(top, static_cast<int>(cells[c].number));
            for (int c = 1; c <= boardCells(); ++c)
                cells[c].number = cells[c].number == 1 ? 1 : cells[c].number == top ? 2 : 0;
        }
        ASSERT_TRUE(checkNumbering()) << where;
        // Taken after the thinning, so the deduction and the search both work on the same numbers.
        const BoardState state = boardState();
        PathBoard board;
        board.load(state);
        const FastSearchResult solution = testSearch().solve(state);
        ASSERT_EQ(solution.outcome, SearchOutcome::solved) << where;
        // A random beginning of the solution, then one step more along the search's solution from it.
        std::vector<std::uint8_t> drawn(solution.path.begin(),
                                        solution.path.begin() + 1 + static_cast<long>(rng() % (solution.path.size() - 1)));
        // The beginning holds from one cell to all but one, so a first step always remains. With 8
        // of 9 cells drawn, the first pass adds the ninth and the size check stops the second
        // before it reads past the path.
        for (int k = 0; k < 2 && drawn.size() < solution.path.size(); ++k) {
            const DeducedStep step = deduceNextStep(board, drawn);
            // Searched again from the drawn cells, which have a completion because they begin a
            // known solution. A deduced step must be shared by every completion, so comparing with
            // whichever one the search returns is enough, even on a puzzle with many solutions.
            const FastSearchResult onFrom = testSearch().solveFrom(state, drawn);
            ASSERT_EQ(onFrom.outcome, SearchOutcome::solved) << where;
            if (step.found) {
                ++deduced;
                // The path counts from 0, so with 3 cells drawn, index 3 is the fourth cell, the
                // next step.
                ASSERT_EQ(step.cell, onFrom.path[drawn.size()]) << where << " after " << drawn.size() << " cells";
                EXPECT_FALSE(reasonText(board, step.reason).empty()) << where;
            }
            // The search's step is added even when nothing was deduced, which keeps the second
            // pass on a path that can be completed.
            drawn.push_back(onFrom.path[drawn.size()]);
        }
    }
    // Undecided steps are passed over above, so a deduction that never found anything would
    // otherwise pass. At most 600 steps are asked for, two in each of 300 rounds, and more than
    // 100 must be decided.
    EXPECT_GT(deduced, 100) << "LUM_TEST_SEED=" << seed;
}
