// The completion search's block check: one depth-first pass for the cut cells and the colour sums.
#include "core/block_check.h"

#include <cstring>

namespace lum {

namespace {

// Walks the cells other than the end depth first, with its own stack instead of recursion.
// Entering a cell fills its scratch entries; leaving it folds them into its parent, and at that
// moment a cut cell shows and is tested. The cuts are kept in closing order, and the colours of
// the pieces between them are checked after the pass.
constexpr std::uint8_t lowestBit[16] = {0, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0};

}  // namespace

BlockCheck::BlockCheck(const PathBoard& board) : board_(board)
{
    std::memset(seen_, 0, sizeof seen_);
    std::memset(endSide_, 0, sizeof endSide_);
}

bool BlockCheck::blocksInLine(const PathPosition& at, const std::uint8_t* open, const std::uint8_t* forced,
                              int cellCount)
{
    // A new stamp unmarks every cell at once; when the counter wraps to 0, old marks could match
    // again, so they are wiped.
    if (++stamp_ == 0) {
        std::memset(seen_, 0, sizeof seen_);
        stamp_ = 1;
    }
    const std::uint8_t head = at.head, end = board_.end, top = at.topOf(board_);
    const std::uint8_t endEdges = open[end] | forced[end];
    for (int k = 0; k < 4; ++k)
        endSide_[board_.link[end][k]] = endEdges >> k & 1;
    auto visit = [&](std::uint8_t v, std::uint8_t parent, int time) {
        seen_[v] = stamp_;
        order_[v] = low_[v] = static_cast<std::uint8_t>(time);
        balance_[v] = board_.colour[v];
        touchesEnd_[v] = endSide_[v];
        const std::uint8_t number = v != head ? at.numberOf(board_, v) : 0;
        numbers_[v] = number != 0;
        least_[v] = number != 0 ? number : 255;
        parent_[v] = parent;
    };
    int time = 1, depth = 0, rootChildren = 0, cuts = 0;
    visit(head, 0, time);
    stackCell_[0] = head;
    stackEdges_[0] = open[head] | forced[head];
    for (;;) {
        const std::uint8_t v = stackCell_[depth];
        if (stackEdges_[depth] != 0) {
            // Takes the lowest edge left: 12 (binary 1100) gives k = 2, and the next line leaves
            // 8.
            const int k = lowestBit[stackEdges_[depth]];
            stackEdges_[depth] &= static_cast<std::uint8_t>(stackEdges_[depth] - 1);
            const std::uint8_t w = board_.link[v][k];
            if (w == end)
                continue;
            if (seen_[w] != stamp_) {
                visit(w, v, ++time);
                ++depth;
                stackCell_[depth] = w;
                stackEdges_[depth] = open[w] | forced[w];
            } else if (w != parent_[v] && order_[w] < low_[v]) {
                low_[v] = order_[w];
            }
            continue;
        }
        if (depth == 0)
            break;
        const std::uint8_t p = stackCell_[--depth];
        if (low_[v] < low_[p])
            low_[p] = low_[v];
        balance_[p] = static_cast<std::int8_t>(balance_[p] + balance_[v]);
        touchesEnd_[p] = touchesEnd_[p] || touchesEnd_[v];
        numbers_[p] = static_cast<std::uint8_t>(numbers_[p] + numbers_[v]);
        if (least_[v] < least_[p])
            least_[p] = least_[v];
        if (p == head) {
            // A second child was not reachable through the first, so the head would have to be
            // left twice.
            if (++rootChildren > 1)
                return false;
        } else if (low_[v] >= order_[p]) {
            if (!touchesEnd_[v])
                return false;
            // Deeper cuts close first, so the last cut child must lie inside v's subtree. If its
            // order is 5 and v's is 9, it was closed before v was reached.
            if (cuts > 0 && (cutParent_[cuts - 1] == p || order_[cutChild_[cuts - 1]] < order_[v]))
                return false;  // a third part, or two parts side by side
            // With top 9 and two numbers in the part, the least must be 7, which leaves 7 and 8.
            if (numbers_[v] != 0 && least_[v] != top - numbers_[v])
                return false;
            cutParent_[cuts] = p;
            cutChild_[cuts++] = v;
        }
    }
    // The end is never entered, so a full pass reaches cellCount - 1 cells.
    if (time != cellCount - 1 || !touchesEnd_[head])
        return false;
    // Pieces from y's side back to the head's: a path through a piece from a to b has colour
    // balance (colour a + colour b) / 2.
    int endColour = -board_.colour[end], inner = 0;
    for (int j = 0; j < cuts; ++j) {
        const int a = board_.colour[cutParent_[j]];
        const int part = balance_[cutChild_[j]];
        if (2 * (a + part - inner) != a + endColour)
            return false;
        // The next piece ends at this cut cell. part leaves that cell out, so its colour counts in
        // both pieces it joins.
        endColour = a;
        inner = part;
    }
    return 2 * (balance_[head] - inner) == board_.colour[head] + endColour;
}

}  // namespace lum
