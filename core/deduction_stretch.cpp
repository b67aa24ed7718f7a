// The stretch rule: the path from each number to the next (a stretch) has its own cells, and the
// stretches together hold every cell, so each stretch has at most the cells the others leave it.
//
// A stretch's shortest length is found over the edges not ruled out, through cells without
// numbers, following the pieces already decided: a cell that uses an edge is entered or left
// through it. Every stretch is at least that long, so one stretch is at most the count of edges of
// the whole path less the shortest lengths of all the others; and as the board is a checkerboard,
// every route between two cells has the parity of the shortest. An edge that no stretch can pass
// within its allowance is not on the path.
#include <algorithm>
#include <array>

#include "core/deduction.h"

namespace lum {

namespace {

constexpr std::uint8_t far = 255;  // not reachable

int back(int k)
{
    return (k + 2) & 3;
}

}  // namespace

DeductionSolver::Step DeductionSolver::stretchRule(State& s)
{
    const int top = board_.top;
    // The roles of the used edges at each numbered cell: towards the next number (ahead) or the
    // one before (behind), when a walk along the piece meets another number; -1 when unknown.
    std::int8_t aheadEdge[maxCells + 1], behindEdge[maxCells + 1];
    for (int n = 1; n <= top; ++n) {
        const std::uint8_t c = numberCell_[n];
        aheadEdge[n] = behindEdge[n] = -1;
        for (int k = 0; k < 4; ++k) {
            if (!(s.used[c] >> k & 1))
                continue;
            std::uint8_t prev = c, cur = board_.step[c][k];
            while (board_.number[cur] == 0) {
                std::uint8_t next = 0;
                for (int j = 0; j < 4; ++j)
                    if ((s.used[cur] >> j & 1) && board_.step[cur][j] != prev)
                        next = board_.step[cur][j];
                if (next == 0)
                    break;
                prev = cur;
                cur = next;
            }
            if (board_.number[cur] > n)
                aheadEdge[n] = static_cast<std::int8_t>(k);
            else if (board_.number[cur] != 0)
                behindEdge[n] = static_cast<std::int8_t>(k);
        }
        // The start has nothing behind it and the end nothing ahead; a cell with both edges knows
        // one from the other.
        for (int k = 0; k < 4; ++k) {
            if (!(s.used[c] >> k & 1))
                continue;
            if ((n == 1 || (behindEdge[n] >= 0 && behindEdge[n] != k)) && aheadEdge[n] < 0)
                aheadEdge[n] = static_cast<std::int8_t>(k);
            if ((n == top || (aheadEdge[n] >= 0 && aheadEdge[n] != k)) && behindEdge[n] < 0)
                behindEdge[n] = static_cast<std::int8_t>(k);
        }
    }

    // Whether a stretch may leave (or enter) numbered cell c through side k: `must` is the side it
    // is known to take, `mustNot` the side known to serve the neighbouring stretch.
    auto port = [&](std::uint8_t c, int k, int must, int mustNot) {
        const std::uint8_t edges = s.open[c] | s.used[c];
        return (edges >> k & 1) && (must < 0 || k == must) && k != mustNot &&
               __builtin_popcount(s.used[c] & ~(1u << k)) <= need_[c] - 1;
    };
    // The sides through which a stretch may leave an unnumbered cell it entered at side `in`: the
    // cell's used edges must be among the two.
    std::uint8_t exits[maxCells + 1][4];
    for (int c = 1; c <= board_.count; ++c)
        for (int in = 0; in < 4; ++in) {
            const std::uint8_t others = s.used[c] & static_cast<std::uint8_t>(~(1u << in));
            exits[c][in] = __builtin_popcount(others) >= 2 ? 0
                           : others != 0     ? others
                                             : (s.open[c] | s.used[c]) & static_cast<std::uint8_t>(~(1u << in));
        }
    auto passes = [&](std::uint8_t v, int in, int out) { return exits[v][in] >> out & 1; };
    // Shortest routes from numbered cell `from` to numbered cell `to`: dist[v][in] is the length of
    // the shortest route reaching v through its side `in`. Returns the length of the shortest
    // reaching `to`.
    auto search = [&](std::array<std::uint8_t, 4>* dist, std::uint8_t from, int fromMust, int fromMustNot,
                      std::uint8_t to, int toMust, int toMustNot) {
        std::fill(dist, dist + board_.count + 1, std::array<std::uint8_t, 4>{far, far, far, far});
        int best = far;
        int head = 0, tail = 0;
        auto reach = [&](std::uint8_t v, int k, int length) {
            const std::uint8_t w = board_.step[v][k];
            const int in = back(k);
            if (w == to) {
                if (port(to, in, toMust, toMustNot))
                    best = std::min(best, length);
            } else if (board_.number[w] == 0 && dist[w][in] == far) {
                dist[w][in] = static_cast<std::uint8_t>(length);
                scratch_[tail++] = w;
                scratch_[tail++] = static_cast<std::uint8_t>(in);
            }
        };
        for (int k = 0; k < 4; ++k)
            if (port(from, k, fromMust, fromMustNot))
                reach(from, k, 1);
        while (head < tail) {
            const std::uint8_t v = scratch_[head++];
            const int in = scratch_[head++];
            const int length = dist[v][in] + 1;
            for (std::uint8_t sides = exits[v][in]; sides != 0; sides &= static_cast<std::uint8_t>(sides - 1))
                reach(v, __builtin_ctz(sides), length);
        }
        return best;
    };

    const int cells = board_.count + 1;
    if (static_cast<int>(ahead_.size()) < top * cells) {
        ahead_.resize(top * cells);
        behind_.resize(top * cells);
    }
    int shortest[maxCells + 1];
    int total = 0;
    for (int n = 1; n < top; ++n) {
        const std::uint8_t from = numberCell_[n], to = numberCell_[n + 1];
        shortest[n] = search(&ahead_[n * cells], from, aheadEdge[n], behindEdge[n], to, behindEdge[n + 1],
                             aheadEdge[n + 1]);
        if (shortest[n] == far)
            return Step::contradiction;
        search(&behind_[n * cells], to, behindEdge[n + 1], aheadEdge[n + 1], from, aheadEdge[n], behindEdge[n]);
        total += shortest[n];
    }
    const int edges = board_.count - 1;
    if (total > edges || (total - edges) % 2 != 0)
        return Step::contradiction;

    // Each edge (right and down of a cell) is checked against the stretches until one can pass it;
    // of those that cannot, the one that comes closest is kept to name in the deduction.
    std::int16_t bestExcess[maxCells + 1][2];
    std::uint8_t bestStretch[maxCells + 1][2];
    for (int c = 1; c <= board_.count; ++c)
        for (int j = 0; j < 2; ++j)
            bestExcess[c][j] = ((s.open[c] | s.used[c]) >> (j == 0 ? 0 : 3) & 1) ? 1000 : 0;
    for (int n = 1; n < top; ++n) {
        const int allowance = edges - (total - shortest[n]);
        const std::uint8_t from = numberCell_[n], to = numberCell_[n + 1];
        const std::array<std::uint8_t, 4>* ahead = &ahead_[n * cells];
        const std::array<std::uint8_t, 4>* behind = &behind_[n * cells];
        // The length of the shortest route from the stretch's end `end` (by `dist`) to cell v that
        // passes on through v's side k: 0 when v is `end` itself and may use side k.
        auto via = [&](const std::array<std::uint8_t, 4>* dist, std::uint8_t end, int must, int mustNot,
                       std::uint8_t v, int k) {
            if (v == end)
                return port(end, k, must, mustNot) ? 0 : int{far};
            int best = far;
            for (int in = 0; in < 4 && board_.number[v] == 0; ++in)
                if (dist[v][in] < best && passes(v, in, k))
                    best = dist[v][in];
            return best;
        };
        auto route = [&](std::uint8_t x, int k) {  // through the edge from x at side k, in that direction
            const std::uint8_t y = board_.step[x][k];
            return via(ahead, from, aheadEdge[n], behindEdge[n], x, k) + 1 +
                   via(behind, to, behindEdge[n + 1], aheadEdge[n + 1], y, back(k));
        };
        for (int c = 1; c <= board_.count; ++c) {
            const std::uint8_t x = static_cast<std::uint8_t>(c);
            for (int j = 0; j < 2; ++j) {
                if (bestExcess[c][j] <= 0)
                    continue;
                const int k = j == 0 ? 0 : 3;
                const int excess = std::min(route(x, k), route(board_.step[x][k], back(k))) - allowance;
                if (excess < bestExcess[c][j]) {
                    bestExcess[c][j] = static_cast<std::int16_t>(excess);
                    bestStretch[c][j] = static_cast<std::uint8_t>(n);
                }
            }
        }
    }

    Step step = Step::quiet;
    for (int c = 1; c <= board_.count; ++c) {
        const std::uint8_t x = static_cast<std::uint8_t>(c);
        for (int j = 0; j < 2; ++j) {
            const int k = j == 0 ? 0 : 3;
            if (bestExcess[c][j] <= 0)
                continue;
            const int n = bestStretch[c][j];
            if (!exclude(s, x, k, Rule::stretch, {x, board_.step[x][k], numberCell_[n], numberCell_[n + 1]}))
                return Step::contradiction;
            step = Step::progress;
        }
    }
    return step;
}

}  // namespace lum
