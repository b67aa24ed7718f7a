// Grading a puzzle: the lowest level of the deduction solver's rules that solves it.
#pragma once

#include <array>

#include "core/deduction.h"
#include "core/path_board.h"

namespace lum {

struct CompletionTables;

struct GradeReport {
    bool graded;                              // false when the solver does not take the board (SolveOutcome::unsupported)
    Grade grade;
    std::array<int, ruleCount> deductions;    // edges each rule decided, indexed by Rule
};

// Grades the puzzle on `board` (start, end and top need not be filled in). Reads no globals.
// Puzzles the rules cannot finish are told apart by a search: search when it finds a solution,
// none when it proves there is none; that search works in `tables`.
GradeReport gradePuzzle(const PathBoard& board, CompletionTables& tables);

// Whether the puzzle on `board` has a solution, by the completion search. `board` must have its
// numbers 1..top on distinct cells, with start, end and top filled in.
bool hasSolution(const PathBoard& board, CompletionTables& tables);

}  // namespace lum
