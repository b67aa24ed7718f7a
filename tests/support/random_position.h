// Random positions of a path search on small random boards, and a plain walk that says whether
// they can be completed: the ground truth for the checks that refuse positions.
#pragma once

#include <cstdint>
#include <random>

#include "core/path_board.h"

namespace lum::test {

// A position on a board of up to 5 x 5 cells: the path's first steps, along the board's own path
// for a while and then at random, so that many positions can be completed.
struct RandomPosition {
    PathBoard board;
    bool free[maxCells + 1] = {};
    std::uint8_t head = 0;
    int left = 0;
    int expected = 2;

    PathPosition at(bool inOrder) const { return {free, head, left, static_cast<std::uint8_t>(expected), inOrder}; }
};

// Numbers along a random path through every cell, or scattered at random, now and then a few walls
// on both sides of their edge or on one only, and a position on that board; false when the
// numbering check fails.
bool randomPosition(std::mt19937& rng, RandomPosition& p);

// Each cell's edges to the head and the free cells, all undecided, into `open` (zeroed by the caller).
void openEdges(const PathBoard& b, const bool* free, std::uint8_t head, std::uint8_t* open);

// The walks from the head through every free cell that end on the end cell, meeting the free
// numbers in order from `expected` on when they count; counted up to `limit`.
int plainCompletions(const PathBoard& b, bool* free, std::uint8_t head, int left, int expected, bool inOrder,
                     int limit);

// Whether the slice search's look-ahead lets the step from `from` onto `to` through, `to` already
// off `free`: every free cell other than the end cell that `from` may step onto keeps two ways out
// by its own walls, onto free cells or `to`, the start counting as one. The step onto the end cell
// is never judged.
bool lookAheadPasses(const PathBoard& b, const bool* free, std::uint8_t from, std::uint8_t to);

// plainCompletions, counting only the walks whose every step the look-ahead lets through.
int lookAheadCompletions(const PathBoard& b, bool* free, std::uint8_t head, int left, int expected, bool inOrder,
                         int limit);

}  // namespace lum::test
