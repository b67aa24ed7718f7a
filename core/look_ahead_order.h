// The slice search's look-ahead read as an order of visits, so that the frontier check can judge
// under it.
#pragma once

#include <cstdint>

#include "core/frontier_tags.h"
#include "core/path_board.h"

namespace lum {

// What a way of the frontier check carries for the look-ahead (see look_ahead_order.cpp). Each
// watched cell has a slot k. hold, of each crossing, the marks of its piece: before the cell is
// swept, bit 2k for a piece that holds its neighbour above and bit 2k + 1 for its neighbour on the
// left; afterwards bit 2k for a piece that holds a neighbour that counts for its condition. pend:
// bit k at the crossing that leads on from the cell along the path, while its condition is open.
// toCome: four bits a slot, whether its neighbour on the right and the one below are still to be
// swept and count, and which of the two conditions it is.
struct OrderMarks {
    // One entry more than there are crossings, kept zero, so that each table fills whole words.
    std::uint16_t hold[frontierPlugs + 1];
    std::uint8_t pend[frontierPlugs + 1];
    std::uint32_t toCome;
};

// The cells the look-ahead may turn down and how the marks follow a cell's sweep.
class LookAheadOrder {
public:
    static constexpr int slots = 8;

    // Finds the watched cells of the position and gives them slots.
    void setUp(const PathBoard& board, const PathPosition& at);

    // One cell swept by the frontier check, as it turns a way into another.
    struct Sweep {
        int cell;
        int column;             // the crossing below the cell, and so the one above it before
        int rightPlug;          // the crossing to its right, and so the one to its left before
        int need;               // its path edges
        std::uint8_t ownSide;   // headSide or endSide when it is the head or the end cell
        const std::uint8_t* before;  // the tags of the way before the cell
        const std::uint8_t* after;   // the tags of the way after it
    };

    // Carries the marks across the cell (they come in as they were before it); false when the way
    // breaks the look-ahead for good.
    bool carry(const Sweep& sweep, OrderMarks& marks) const;

private:
    int head_ = 0, end_ = 0, columns_ = 0;
    bool inside_[maxCells + 1];              // the head or a free cell
    std::int8_t slot_[maxCells + 1];         // of a watched cell, else -1
    // Of a watched cell, bit k for compass[k]: the neighbours it steps onto and that step back.
    std::uint8_t both_[maxCells + 1];
    std::uint8_t inward_[maxCells + 1];      // of a watched cell: neighbours that step onto it only
    std::uint16_t markOf_[maxCells + 1];     // the hold bits a cell puts on its piece, as a watched cell's neighbour
    std::uint8_t slotsFrom_[maxCells + 1];   // the slots that watched cells take over at this cell
    std::uint8_t rightOf_[maxCells + 1];     // the slots whose cell has this one on its right, while it holds one
    std::uint8_t belowOf_[maxCells + 1];     // the same for the neighbour below

    struct Joined;
    bool openCondition(const Sweep& sweep, const Joined& joined, OrderMarks& marks, std::uint16_t& pieceHold) const;
};

}  // namespace lum
