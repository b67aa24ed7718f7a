// The completion search's block check: whether the cells left can still be covered by one path
// from the head to the end cell, judged from the edges still usable.
#pragma once

#include <cstdint>

#include "core/path_board.h"

namespace lum {

// Leave the end cell out: the rest of the path runs from the head to a neighbour y of the end
// through every other cell. A cell whose removal splits those cells (a cut cell) is passed once, so
// it splits them in two, the head's part and y's part, and the path covers the head's part, the cut
// cell, then y's part. So the cut cells line up one behind the other, every part cut off holds a
// neighbour of the end, and in order the part cut off holds the highest numbers but the end's.
// Between two cut cells in a row (or the head, or y, whose colour is the end's opposite) the path
// covers a piece of the board whose checkerboard colours must balance as a path between those two
// cells demands: as many cells of each colour when they differ in colour, one more of their colour
// when they share it. One depth-first pass from the head over the usable edges finds the cut cells
// (a subtree that no back edge leaves above its parent is cut off by that parent) and the colour
// sums. The check keeps its scratch space from call to call.
class BlockCheck {
public:
    explicit BlockCheck(const PathBoard& board);

    // Whether the blocks line up as a path needs them to. `open` and `forced` give each cell's
    // undecided edges and the edges the path must use (bit k for compass[k]); `cellCount` counts the
    // head and the free cells. It reads only which edges are usable, whichever way they may be
    // crossed: a loose reading, which can only let more positions through.
    bool blocksInLine(const PathPosition& at, const std::uint8_t* open, const std::uint8_t* forced,
                      int cellCount);

private:
    const PathBoard& board_;
    std::uint32_t seen_[maxCells + 1];     // stamp_ for the cells reached in this call
    std::uint32_t stamp_ = 0;
    std::uint8_t order_[maxCells + 1];     // when the pass reached the cell
    std::uint8_t low_[maxCells + 1];       // the earliest cell a back edge from the cell's subtree reaches
    std::int8_t balance_[maxCells + 1];    // the colour sum of the cell's subtree
    bool touchesEnd_[maxCells + 1];        // the cell's subtree holds a neighbour of the end
    bool endSide_[maxCells + 1];           // the cell borders the end across a usable edge
    std::uint8_t numbers_[maxCells + 1];   // numbered cells in the cell's subtree, when numbers count
    std::uint8_t least_[maxCells + 1];     // the least number in the cell's subtree, 255 for none
    std::uint8_t stackCell_[maxCells + 1];
    std::uint8_t stackEdges_[maxCells + 1];  // edges still to follow
    std::uint8_t parent_[maxCells + 1];
    std::uint8_t cutParent_[maxCells + 1];   // the cut cells in the order the pass closes them
    std::uint8_t cutChild_[maxCells + 1];    // of each cut cell: the child whose subtree it cuts off
};

}  // namespace lum
