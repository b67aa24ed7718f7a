// The completion search's rim check: the numbers on the outside of the cells left must come in an
// order that a path can meet without crossing itself.
#pragma once

#include <cstdint>

#include "core/path_board.h"

namespace lum {

// The head, the free cells and the edges still usable make a plane drawing, the cells at their
// centres. Walk once around its outside and give each cell the walk passes the place where the walk
// first meets it. Take two stretches of a completion that share no cell: one from a to b, the other
// from c to d, all four on the rim. Close the first with a point outside the board joined to a and
// b: it splits the plane in two, and when c and d lie on different sides of a and b around the rim,
// they lie on different sides of it, so the second stretch would have to cross it. The path meets
// the head and then the numbers in order; the stretches between those of them on the rim must not
// cross so, unless they meet end to end.
class RimOrder {
public:
    explicit RimOrder(const PathBoard& board) : board_(board) {}

    // Takes the head and the numbers due of the position whose branches holds() judges next.
    void take(const PathPosition& at);

    // Whether no two such stretches cross. `open` and `forced` give each cell's undecided edges and
    // the edges the path must use (bit k for compass[k]); the check reads only which are usable.
    bool holds(const std::uint8_t* open, const std::uint8_t* forced);

private:
    const PathBoard& board_;
    std::uint8_t first_ = 0;                 // the first cell left in reading order; 0 for none
    std::uint8_t order_[maxCells + 1];       // of the head and each number due: its place in the path's order, else 255
    int ordered_ = 0;                        // cells with an order
    std::uint32_t seen_[maxCells + 1] = {};  // stamp_ for the cells the walk around the rim met
    std::uint32_t stamp_ = 0;
    std::uint8_t placeOf_[maxCells + 1];     // by order: where the walk first met the cell
};

}  // namespace lum
