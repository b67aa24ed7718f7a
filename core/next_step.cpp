// The hint's deduction: the first deduction that decides a drawn path's next step, and the sentence
// that gives its reason.
#include "core/next_step.h"

#include <algorithm>

namespace lum {

namespace {

// The cell across the deduction's edge from its own cell.
std::uint8_t across(const PathBoard& board, const Deduction& d)
{
    // Gives 0 when the edge is walled on the cell's own side or the direction is none of the four;
    // deduceNextStep skips such a deduction.
    for (int k = 0; k < 4; ++k)
        if (compass[k] == d.dir)
            return board.step[d.cell][k];
    return 0;
}

std::string place(const PathBoard& board, std::uint8_t cell)
{
    // Cells are numbered from 1, row by row, so 1 comes off before dividing: with 5 columns, cell
    // 13 gives 12 / 5 + 1 = row 3 and 12 % 5 + 1 = column 3.
    return "row " + std::to_string((cell - 1) / board.columns + 1) + ", column " +
           std::to_string((cell - 1) % board.columns + 1);
}

}  // namespace

DeducedStep deduceNextStep(const PathBoard& board, const std::vector<std::uint8_t>& drawn)
{
    DeducedStep none{false, 0, {}};
    if (drawn.empty())
        return none;
    DeductionSolver solver(board);
    // Comparing i + 1 with the size lets a path of one cell through with no edge given. A step the
    // solver refuses ends the search without an answer.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
        if (!solver.give(drawn[i], drawn[i + 1]))
            return none;
    const PathBoard& solved = solver.board();
    const std::uint8_t last = drawn.back();
    // The last cell indexes the step table below, so it must lie on the board; the end cell has no
    // step after it.
    if (last < 1 || last > solved.count || last == solved.end)
        return none;
    // The ways on from the last cell: neighbours off the path.
    std::vector<std::uint8_t> waysOn;
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t y = solved.step[last][k];
        if (y != 0 && std::find(drawn.begin(), drawn.end(), y) == drawn.end())
            waysOn.push_back(y);
    }
    // Kept outside the level loop so that a harder level reads on from where the easier one
    // stopped. This counts on the solver keeping its earlier deductions in place.
    std::size_t looked = 0;
    for (Grade level : {Grade::easy, Grade::medium, Grade::hard}) {
        const SolveOutcome outcome = solver.solve(level);
        if (outcome == SolveOutcome::unsupported || outcome == SolveOutcome::contradiction)
            return none;
        const std::vector<Deduction>& deductions = solver.deductions();
        for (; looked < deductions.size(); ++looked) {
            const Deduction& d = deductions[looked];
            const std::uint8_t y = across(solved, d);
            // The edge may be recorded from either of its cells, so the last cell is looked for on
            // both sides; 0 stands for an edge that does not touch it.
            const std::uint8_t other = d.cell == last ? y : y == last ? d.cell : 0;
            const auto way = std::find(waysOn.begin(), waysOn.end(), other);
            if (other == 0 || way == waysOn.end())
                continue;
            if (d.used)
                return {true, other, d};
            // A way ruled out leaves the list, and the sole way left is the step. With ways 8 and
            // 12, ruling out 8 returns 12 with the deduction about 8 as its reason, so reasonText
            // then speaks of the cell the path cannot enter.
            waysOn.erase(way);
            if (waysOn.size() == 1)
                return {true, waysOn.front(), d};
        }
        if (outcome == SolveOutcome::solved)
            break;
    }
    return none;
}

std::string reasonText(const PathBoard& board, const Deduction& d)
{
    const std::string from = place(board, d.cell), to = place(board, across(board, d));
    const std::string cannot = "The path cannot go from " + from + " to " + to + ": ";
    const std::string must = "The path must go from " + from + " to " + to;
    switch (d.rule) {
    case Rule::onlyChoice:
        if (d.cell == board.start || d.cell == board.end)
            return "Cell in " + from + " ends the path and has only one open side: the path must use it.";
        return "Cell in " + from + " has only two open sides: the path must use both.";
    case Rule::cellFull:
        return "Cell in " + from + " has all the sides it needs: the path uses no other.";
    case Rule::noLoop:
        return cannot + "that would close a loop or leave cells out.";
    // The two numbers may come in either order, so the smaller is put first: 7 and 4 read "4 and
    // 7".
    case Rule::numberOrder: {
        const int a = board.number[d.about[2]], b = board.number[d.about[3]];
        return cannot + "that would put " + std::to_string(std::min(a, b)) + " and " +
               std::to_string(std::max(a, b)) + " out of order.";
    }
    case Rule::stretch:
        return cannot + "the way from " + std::to_string(board.number[d.about[2]]) + " to " +
               std::to_string(board.number[d.about[3]]) + " would need too many cells to pass there.";
    case Rule::region:
        // This rule can settle an edge either way, so the sentence depends on whether the edge is
        // used or ruled out.
        if (d.used)
            return must + ", or the cells around " + place(board, d.about[2]) + " could not all be reached.";
        return cannot + "it must lead into the cells around " + place(board, d.about[2]) +
               ", or they could not all be reached.";
    case Rule::checkerboard:
        if (d.used)
            return must + ": the checkerboard colours of the cells around " + place(board, d.about[2]) +
                   " leave no other way.";
        return cannot + "the checkerboard colours of the cells around " + place(board, d.about[2]) +
               " rule it out.";
    case Rule::trial:
        if (d.used)
            return must + ": any other way soon comes to a dead end.";
        return cannot + "that soon comes to a dead end.";
    }
    return {};
}

}  // namespace lum
