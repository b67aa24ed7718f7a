// One run of arbitrary bytes read as a small board through the slice search, the fast search, the
// solution counter and the recursive reference, with checks that abort when their answers differ;
// shared by the fuzz target and the corpus replay.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lum::fuzz {

// Reads the bytes as a board: the first byte gives the sizes, its value modulo 9, k, giving 3 + k % 3
// columns and 3 + k / 3 rows; then one byte per cell, row by row, its low four bits the cell's own
// walls (right, up, left, down, as the direction codes; a wall stored on this side only unless the
// neighbour's byte closes the edge too) and its high four bits the cell's number. Missing bytes
// are blank cells, further bytes are ignored; the border walls are then put in place.
//
// When the numbering check passes and the reference ends within 20,000 tries, requires
// that the slice search and the reference agree on the outcome, the tries and the path, that the
// fast search agrees on the outcome and the path, that a solution obeys the walls and the numbers,
// and that the counter finds a solution whenever the search does (and, where no number repeats,
// only then). On every board, the save image must read back the same cells.
void exerciseEngineBytes(const std::uint8_t* data, std::size_t size);

}  // namespace lum::fuzz
