// Making puzzles with exactly one solution.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "core/board.h"
#include "core/deduction.h"
#include "core/fast_search.h"
#include "core/search_limits.h"

namespace lum {

struct PuzzleRequest {
    int columns = 6;   // 3..10
    int rows = 6;      // 3..10
    int numbers = 0;   // numbered cells, 2..maxFileNumber; 0 for as few as it takes
    int walls = -1;    // inner walls; -1 for as few as it takes once the numbers are used up
    // Easy, medium or hard: a puzzle of that grade with few clues, the numbers and walls its own
    // (numbers 0 and walls -1 only); nothing: any puzzle with exactly one solution.
    std::optional<Grade> grade = std::nullopt;
};

// How many walls stand between two cells of the board (border walls aside).
int innerWalls();

// Why a request cannot be met, or an empty string: sizes out of range, numbers outside
// 2..maxFileNumber or more than the cells, more walls than the edges a path leaves free, a grade
// other than easy, medium or hard, a grade with numbers or walls given, or a grade the board's size
// does not fit (gradeFits).
std::string requestProblem(const PuzzleRequest& request);

// Why no puzzle turned up for a request that requestProblem passes: "no medium puzzle turned up",
// or for an ungraded one what to allow.
std::string shortfall(const PuzzleRequest& request);

// A new puzzle as a board value: the request's size, walls and numbers (or grade), path fields
// empty, and what the numbering check finds filled in. It has exactly one solution: a path through every cell that
// meets the numbers 1, 2, ... in order, crossing no wall. The same request and generator state give
// the same puzzle. Nothing when no such puzzle turned up within the attempts it makes (too few numbers
// or walls for that size), when the poll of `limits` stopped it, or at once for a request that
// requestProblem turns down. It never reads or writes the program's board, so it may run on any
// thread; `search` counts the solutions of each attempt (a graded request has the deduction solver
// do that, as generateGradedPuzzle says).
[[nodiscard]] std::optional<BoardState> generatePuzzle(const PuzzleRequest& request, std::mt19937& rng, FastSearch& search,
                                         const SearchLimits& limits = {});

}  // namespace lum
