// How the frontier check tells the pieces of a completion apart: each crossing of the line between
// the cells swept and the cells to come names the other crossing of its piece.
#pragma once

#include <cstdint>

#include "core/board.h"

namespace lum {

// The crossings of the line: an edge down from each column, and the one to the right of the cell
// being swept.
constexpr int frontierPlugs = maxSize + 1;

// A crossing's partner, in the low four bits of its tag: the other crossing of its piece, plus one,
// or one of these for a piece that ends on the head or the end cell.
constexpr std::uint8_t headSide = 14;  // a piece that ends on the head
constexpr std::uint8_t endSide = 15;   // a piece that ends on the end cell

inline std::uint8_t partnerOf(std::uint8_t tag)
{
    return tag & 15;
}

inline std::uint8_t partnerAt(int plug)
{
    return static_cast<std::uint8_t>(plug + 1);
}

// The crossing a partner other than headSide or endSide names.
inline int plugOf(std::uint8_t partner)
{
    return partner - 1;
}

inline bool closed(std::uint8_t partner)
{
    return partner == headSide || partner == endSide;
}

}  // namespace lum
