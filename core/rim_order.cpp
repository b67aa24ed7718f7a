// The rim check: one walk around the outside of the drawing, then the stretches between the numbers
// on it.
#include "core/rim_order.h"

#include <algorithm>
#include <cstring>

namespace lum {

namespace {

// The compass index of the edge a walk around a face leaves a cell by, having come in by the edge
// `from`: the first usable edge turning counter-clockwise from it, the sharpest right turn; 4 for
// none.
constexpr std::uint8_t sharpestRight(std::uint8_t edges, int from)
{
    for (int turn = 1; turn <= 4; ++turn)
        if (edges >> ((from + turn) & 3) & 1)
            return static_cast<std::uint8_t>((from + turn) & 3);
    return 4;
}

struct Turns {
    std::uint8_t next[16][4];
    constexpr Turns() : next()
    {
        for (int edges = 0; edges < 16; ++edges)
            for (int from = 0; from < 4; ++from)
                next[edges][from] = sharpestRight(static_cast<std::uint8_t>(edges), from);
    }
};

constexpr Turns turns;

}  // namespace

void RimOrder::take(const PathPosition& at)
{
    std::memset(order_, 255, sizeof order_);
    ordered_ = 0;
    first_ = 0;
    const std::uint8_t top = at.topOf(board_);
    if (!at.inOrder || at.expected > top)
        return;
    // A number on several free cells gives no place in the order.
    std::uint8_t cellOf[256] = {};
    for (int c = board_.count; c >= 1; --c) {
        if (!at.free[c] && c != at.head)
            continue;
        first_ = static_cast<std::uint8_t>(c);
        const std::uint8_t n = at.free[c] ? at.numberOf(board_, c) : 0;
        if (n >= at.expected && n <= top)
            cellOf[n] = cellOf[n] == 0 ? static_cast<std::uint8_t>(c) : 255;
    }
    order_[at.head] = 0;
    ordered_ = 1;
    for (int n = at.expected; n <= top; ++n)
        if (cellOf[n] != 0 && cellOf[n] != 255)
            order_[cellOf[n]] = static_cast<std::uint8_t>(ordered_++);
}

bool RimOrder::holds(const std::uint8_t* open, const std::uint8_t* forced)
{
    // Fewer than four cells make no two stretches that do not meet.
    if (ordered_ < 4 || first_ == 0)
        return true;
    if (++stamp_ == 0) {
        std::memset(seen_, 0, sizeof seen_);
        stamp_ = 1;
    }
    // The first cell in reading order has nothing above it or to its left: the outside. The walk
    // comes to it as if from above and keeps the outside on its right, until it would leave the
    // first cell the same way again.
    std::fill(placeOf_, placeOf_ + ordered_, 255);
    int places = 0;
    std::uint8_t cur = first_;
    int from = 1;  // the compass index of the edge the walk came in by: from above
    const int firstWay = turns.next[open[cur] | forced[cur]][from];
    if (firstWay == 4)
        return true;
    int k = firstWay;
    do {
        if (seen_[cur] != stamp_) {
            seen_[cur] = stamp_;
            if (order_[cur] != 255)
                placeOf_[order_[cur]] = static_cast<std::uint8_t>(places);
            ++places;
        }
        cur = board_.link[cur][k];
        from = backward(k);
        k = turns.next[open[cur] | forced[cur]][from];
    } while (cur != first_ || k != firstWay);

    // The places of the head and the numbers on the rim, in the order the path meets them.
    std::uint8_t rim[maxCells + 1];
    int count = 0;
    for (int i = 0; i < ordered_; ++i)
        if (placeOf_[i] != 255)
            rim[count++] = placeOf_[i];
    // Stretch i runs from rim[i] to rim[i + 1]; stretches i and j > i + 1 share no cell.
    auto within = [](std::uint8_t a, std::uint8_t b, std::uint8_t x) { return std::min(a, b) < x && x < std::max(a, b); };
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 2; j + 1 < count; ++j)
            if (within(rim[i], rim[i + 1], rim[j]) != within(rim[i], rim[i + 1], rim[j + 1]))
                return false;
    return true;
}

}  // namespace lum
