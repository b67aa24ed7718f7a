// Puzzles for the benchmarks, written as size, numbers and walls, and put on the board in one call.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace lum::bench {

struct BenchPuzzle {
    int columns;
    int rows;
    std::vector<std::pair<int, int>> numbers;         // {cell, number}
    std::vector<std::pair<int, std::uint8_t>> walls;  // {cell, dirRight or dirDown}
    std::vector<std::pair<int, std::uint8_t>> oneSidedWalls = {};  // {cell, direction}: on that cell's side only
};

// Puts the puzzle on the board with nothing else left over, and runs the numbering check.
bool setUp(const BenchPuzzle& p);

// `count` puzzles of that size: a random path through every cell, with 1 on its first cell, the
// highest number on its last and the others (fewest to most numbers in all) on random cells in
// between, no walls.
std::vector<BenchPuzzle> openPuzzles(int columns, int rows, int count, int fewest, int most, std::mt19937& rng);

}  // namespace lum::bench
