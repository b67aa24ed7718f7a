// Small helpers that set up a board in tests: size, numbers, walls, and the path read back.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/path_board.h"

namespace lum::test {

// An empty board of the given size with its border walls; every global back to its start value.
void emptyBoard(int columns, int rows);

// An empty board with numbers placed: {cell, number} pairs.
void numberedBoard(int columns, int rows, std::initializer_list<std::pair<int, int>> numbers);

// Which cells of the two beside an edge hold its wall: both, as the editor draws it, or one only,
// as a hand-made or damaged file may.
enum class WallSides { both, cellOnly, neighbourOnly };

// Puts a wall between a cell and its neighbour in direction dir, on the sides asked for.
void addWall(int cell, std::uint8_t dir, WallSides sides = WallSides::both);

// Whether every board cell's four path fields are 0.
bool noPathFields();

// A puzzle's clues: its size, its numbers and the walls between cells.
struct Clues {
    int columns, rows;
    std::vector<std::pair<int, int>> numbers;         // {cell, number}
    std::vector<std::pair<int, std::uint8_t>> walls;  // {cell, dirRight or dirDown}
};

// Puts the puzzle on the board, runs the numbering check and copies the board as the deduction
// solver takes it.
PathBoard boardOf(const Clues& puzzle);

}  // namespace lum::test
