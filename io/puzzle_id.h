// Puzzle IDs: a short text form of a puzzle (its size, numbers and walls, never its path) that a
// person can read and paste into a chat or an address.
//
// An ID is "WxH-CELLS" or "WxH-CELLS-WALLS", in letters, digits, '.' and '-' only:
// - W and H are the columns and rows, 3 to 10;
// - CELLS runs through the cells row by row: a letter a..z stands for 1..26 cells without a number,
//   a decimal number (1 to 100) for a cell holding it, and '.' parts two numbers that follow each
//   other; the cells add up to W x H;
// - WALLS runs through the inner edges, cell by cell in index order, each cell's right edge before
//   its lower one: a letter a..y is a wall after as many edges without one (a = next edge), and z
//   passes 25 edges without a wall. The border walls are always there and not written.
// Example: "4x3-1c2f3-dh" is a 4 x 3 board with 1, 2 and 3 in cells 1, 5 and 12, a wall below cell 2
// and one right of cell 7.
#pragma once

#include <optional>
#include <string>

namespace lum {

// The ID of the puzzle on the board. Nothing when a wall stands on one side of an edge only
// (a hand-made file can hold that), which an ID cannot say.
std::optional<std::string> puzzleId();

// What reading an ID gave.
struct IdReading {
    bool ok;              // the board now holds the puzzle
    std::string problem;  // why the text is no puzzle ID; empty when ok
};

// Puts the puzzle of an ID on the board: its size, numbers and walls, border walls, no path.
// Spaces and line breaks around the ID are ignored. On a bad ID the board stays as it was and
// the reading says what is wrong.
IdReading readPuzzleId(const std::string& text);

}  // namespace lum
