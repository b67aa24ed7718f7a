// Making puzzles with exactly one solution.
#pragma once

#include <random>
#include <string>

#include "fast_search.h"
#include "search_limits.h"

namespace lum {

struct PuzzleRequest {
    int columns = 6;   // 3..10
    int rows = 6;      // 3..10
    int numbers = 0;   // numbered cells, 2..maxFileNumber; 0 for as few as it takes
    int walls = -1;    // inner walls; -1 for as few as it takes once the numbers are used up
};

// How many walls stand between two cells of the board (border walls aside).
int innerWalls();

// Why a request cannot be met, or an empty string: sizes out of range, numbers outside
// 2..maxFileNumber or more than the cells, more walls than the edges a path leaves free.
std::string requestProblem(const PuzzleRequest& request);

// Puts a new puzzle on the board: the request's size, walls and numbers, path fields empty, and the
// numbering check run. It has exactly one solution: a path through every cell that meets the
// numbers 1, 2, ... in order, crossing no wall. The same request and generator state give the same
// puzzle. False when no such puzzle turned up within the attempts it makes (too few numbers or walls
// for that size) or when the poll of `limits` stopped it; the board then holds the last attempt.
// A request that requestProblem turns down gives false at once, the board untouched. `search`
// counts the solutions of each attempt.
bool generatePuzzle(const PuzzleRequest& request, std::mt19937& rng, FastSearch& search, const SearchLimits& limits = {});

}  // namespace lum
