// Making puzzles of a chosen grade with few clues.
#pragma once

#include <optional>
#include <random>

#include "core/board.h"
#include "core/deduction.h"
#include "core/search_limits.h"

namespace lum {

// The fewest cells each way of a board with medium and hard puzzles: on a narrower one the easy rules
// decide nearly every edge, so only easy puzzles turn up.
constexpr int narrowestGradedSide = 4;

// Whether the graded generator makes puzzles of `grade` on a board of that size (3..10 each way), on
// every seed.
bool gradeFits(int columns, int rows, Grade grade);

// A new puzzle of `columns` x `rows` cells (3..10 each) and grade `grade` (easy, medium or hard) as a
// board value, path fields empty and what the numbering check finds filled in. It lays a random path, numbers
// its ends and a few cells along it and walls off every edge it does not use, then takes clues away
// one at a time in random order, each as long as the rules of the grade still solve the puzzle (so
// it keeps exactly one solution): no clue left can go. The same arguments and generator state give
// the same puzzle. Nothing when no puzzle of exactly that grade turned up within the attempts it
// makes, or when the poll of `limits` stopped it. It never reads or writes the program's board, so
// it may run on any thread.
[[nodiscard]] std::optional<BoardState> generateGradedPuzzle(int columns, int rows, Grade grade, std::mt19937& rng,
                                                           const SearchLimits& limits = {});

}  // namespace lum
