// Making puzzles of a chosen grade with few clues.
#pragma once

#include <random>

#include "core/deduction.h"
#include "core/fast_search.h"

namespace lum {

// Puts a new puzzle of `columns` x `rows` cells (3..10 each) and grade `grade` (easy, medium or
// hard) on the board, path fields empty and the numbering check run. It lays a random path, numbers
// its ends and a few cells along it and walls off every edge it does not use, then takes clues away
// one at a time in random order, each as long as the rules of the grade still solve the puzzle (so
// it keeps exactly one solution): no clue left can go. The same arguments and generator state give
// the same puzzle. False when no puzzle of exactly that grade turned up within the attempts it
// makes, or when the poll of `limits` stopped it.
bool generateGradedPuzzle(int columns, int rows, Grade grade, std::mt19937& rng, const SearchLimits& limits = {});

}  // namespace lum
