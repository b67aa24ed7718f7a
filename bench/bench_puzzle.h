// Puzzles for the benchmarks, written as size, numbers and walls, and put on the board in one call.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace lum::bench {

struct BenchPuzzle {
    int columns;
    int rows;
    std::vector<std::pair<int, int>> numbers;         // {cell, number}
    std::vector<std::pair<int, std::uint8_t>> walls;  // {cell, dirRight or dirDown}
};

// Puts the puzzle on the board with nothing else left over, and runs the numbering check.
bool setUp(const BenchPuzzle& p);

}  // namespace lum::bench
