// Random paths through every cell of an open board, for making puzzles.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace lum {

// A path through all columns * rows cells (indices numbered like the board's), stepping only
// between neighbours and ignoring walls; the same generator state gives the same path.
std::vector<std::uint8_t> randomPath(int columns, int rows, std::mt19937& rng);

// Whether the path steps between cells a and b, either way.
bool pathJoins(const std::vector<std::uint8_t>& path, std::uint8_t a, std::uint8_t b);

}  // namespace lum
