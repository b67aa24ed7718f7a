// One run of arbitrary bytes through everything that follows opening a puzzle file, with checks
// that abort on any broken promise; shared by the fuzz target and the corpus replay.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lum::fuzz {

// Loads the bytes as file content; when they open, puts the border walls in place, checks the
// numbering and, when it passes, searches: the slice search to its end on boards of at most 16
// cells, the fast search within a small bound of nodes on any board whose walls are stored on both
// sides; each must leave a sound answer. Then checks that packing and loading the board again
// gives the same cells. Aborts when an outcome breaks what the program relies on.
void exercisePuzzleBytes(const std::uint8_t* data, std::size_t size);

}  // namespace lum::fuzz
