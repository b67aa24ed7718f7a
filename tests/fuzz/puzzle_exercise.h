// One run of arbitrary bytes through everything that follows opening a puzzle file, with checks
// that abort on any broken promise; shared by the fuzz target and the corpus replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lum::fuzz {

// Loads the bytes as file content; when they open, checks that the border walls stand, checks the
// numbering and, when it passes, searches: the slice search to its end on boards of at most 16
// cells, the fast search within a small bound of nodes on any board; each must leave a sound
// answer. Then checks that packing and loading the board again gives the same cells. Aborts when
// an outcome breaks what the program relies on.
void exercisePuzzleBytes(const std::uint8_t* data, std::size_t size);

// The same with a file loaded by its path, as lum-cli loads it; the file must be readable.
void exercisePuzzleFile(const std::string& path);

}  // namespace lum::fuzz
