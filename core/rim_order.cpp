// The rim check: one walk around the outside of the drawing, then the stretches between the numbers
// on it.
#include "core/rim_order.h"

#include <algorithm>
#include <cstring>

namespace lum {

bool RimOrder::holds(const PathPosition& at, const std::uint8_t* open, const std::uint8_t* forced)
{
    if (!at.inOrder)
        return true;
    if (++stamp_ == 0) {
        std::memset(seen_, 0, sizeof seen_);
        stamp_ = 1;
    }
    // The first cell in reading order has nothing above it or to its left: the outside. The walk
    // comes to it as if from above and keeps the outside on its right, taking at each cell the
    // sharpest right turn its edges allow, until it would leave the first cell the same way again.
    int first = 1;
    while (first <= board_.count && !at.free[first] && first != at.head)
        ++first;
    if (first > board_.count)
        return true;
    int places = 0;
    std::uint8_t cur = static_cast<std::uint8_t>(first);
    int from = 1;  // the compass index of the edge the walk came in by: from above
    int firstWay = -1;
    for (;;) {
        if (seen_[cur] != stamp_) {
            seen_[cur] = stamp_;
            place_[cur] = static_cast<std::uint8_t>(places++);
        }
        const std::uint8_t edges = open[cur] | forced[cur];
        int k = -1;
        for (int turn = 1; turn <= 4 && k < 0; ++turn)
            if (edges >> ((from + turn) & 3) & 1)
                k = (from + turn) & 3;
        if (k < 0 || (cur == first && k == firstWay))
            break;
        if (firstWay < 0)
            firstWay = k;
        cur = board_.link[cur][k];
        from = backward(k);
    }

    // The head and the numbers due, in the order the path meets them, as far as they are on the rim.
    const std::uint8_t top = at.topOf(board_);
    if (at.expected > top)
        return true;
    std::fill(cellOf_ + at.expected, cellOf_ + top + 1, 0);
    for (int c = 1; c <= board_.count; ++c) {
        const std::uint8_t n = at.free[c] ? at.numberOf(board_, c) : 0;
        if (n >= at.expected && n <= top)
            cellOf_[n] = cellOf_[n] == 0 ? static_cast<std::uint8_t>(c) : 255;
    }
    std::uint8_t rim[maxCells + 1];
    int count = 0;
    if (seen_[at.head] == stamp_)
        rim[count++] = place_[at.head];
    for (int n = at.expected; n <= top; ++n) {
        const std::uint8_t c = cellOf_[n];
        if (c != 0 && c != 255 && seen_[c] == stamp_)
            rim[count++] = place_[c];
    }
    // Stretch i runs from rim[i] to rim[i + 1]; stretches i and j > i + 1 share no cell.
    auto within = [](std::uint8_t a, std::uint8_t b, std::uint8_t x) { return std::min(a, b) < x && x < std::max(a, b); };
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 2; j + 1 < count; ++j)
            if (within(rim[i], rim[i + 1], rim[j]) != within(rim[i], rim[i + 1], rim[j + 1]))
                return false;
    return true;
}

}  // namespace lum
