// The region and checkerboard rules: the path must reach every part of the board, and the colours
// of a part decide where the path may cross into it.
//
// Colour the board as a checkerboard, +1 and -1. A path's colours alternate, so a path from cell a
// to cell b has colour sum (colour a + colour b) / 2. Cut the board into an area and the rest: the
// path inside the area falls into pieces, each running between two cells where the path crosses
// the area's border or ends, so twice the area's colour sum is the sum of the colours of the inner
// cells of the crossings used, plus those of the path's ends inside.
#include <algorithm>

#include "deduction.h"

namespace lum {

namespace {

struct Decision {
    std::uint8_t cell;
    std::uint8_t k;
    bool used;
    std::uint8_t about;
};

}  // namespace

// Areas of empty cells (cells no decided edge touches), joined by undecided edges. The path enters
// such an area from the ends of pieces next to it; each such end takes one more edge at most. Unless
// the area holds the path's ends, the path must cross its border at least twice (once with one end
// inside); and by the colours, the crossings whose inner cells are of one colour outnumber the
// others by twice the area's colour sum less its ends' colours. When the crossings needed are all
// the area can have, every piece end next to it must cross into it (region); when the colours
// leave no crossing for one colour, or demand every crossing of one colour, those cross into it or
// not (checkerboard).
DeductionSolver::Step DeductionSolver::areaRule(State& s)
{
    std::uint8_t area[maxCells + 1] = {};
    std::uint8_t* cellsOf = scratch_;  // the cells of the area being looked at
    Decision decisions[4 * maxCells];
    int decided = 0;
    int areas = 0;
    for (int c = 1; c <= board_.count; ++c) {
        if (area[c] != 0 || s.used[c] != 0)
            continue;
        ++areas;
        int size = 0;
        cellsOf[size++] = static_cast<std::uint8_t>(c);
        area[c] = static_cast<std::uint8_t>(areas);
        int balance = 0, ends = 0, endColours = 0;
        // The piece ends next to the area: of each colour of their inner cells (+1 first), how many.
        std::uint8_t outer[maxCells + 1] = {};
        int outerCount[2] = {0, 0};
        for (int i = 0; i < size; ++i) {
            const std::uint8_t v = cellsOf[i];
            balance += board_.colour[v];
            if (v == board_.start || v == board_.end) {
                ++ends;
                endColours += board_.colour[v];
            }
            for (int k = 0; k < 4; ++k) {
                if (!(s.open[v] >> k & 1))
                    continue;
                const std::uint8_t w = board_.step[v][k];
                if (s.used[w] == 0) {
                    if (area[w] == 0) {
                        area[w] = static_cast<std::uint8_t>(areas);
                        cellsOf[size++] = w;
                    }
                } else if (!outer[w]) {
                    outer[w] = 1;
                    ++outerCount[board_.colour[v] > 0 ? 0 : 1];
                }
            }
        }
        const int capacity = outerCount[0] + outerCount[1];
        const int least = size == board_.count ? 0 : ends == 1 ? 1 : 2;
        if (capacity < least)
            return Step::contradiction;
        // Crossings with a +1 inner cell (u) less those with a -1 one (w): u - w = excess.
        const int excess = 2 * balance - endColours;
        int lowU = std::max({0, excess, (least + excess + 1) / 2});
        int highU = std::min(outerCount[0], outerCount[1] + excess);
        if (lowU > highU)
            return Step::contradiction;
        // What must happen: for each colour of inner cell, whether every piece end next to the area
        // on that side crosses into it (1), none does (0), or either (-1).
        int must[2] = {-1, -1};
        Rule rule = Rule::checkerboard;
        if (capacity == least && least > 0) {
            must[0] = must[1] = 1;
            rule = Rule::region;
        } else {
            const int low[2] = {lowU, lowU - excess}, high[2] = {highU, highU - excess};
            for (int side = 0; side < 2; ++side) {
                if (outerCount[side] == 0)
                    continue;
                if (high[side] == 0)
                    must[side] = 0;
                else if (low[side] == outerCount[side])
                    must[side] = 1;
            }
        }
        if (must[0] < 0 && must[1] < 0)
            continue;
        // Each piece end next to the area: crossing in, it uses one of its edges into the area and no
        // other; staying out, none of them.
        for (int i = 0; i < size; ++i) {
            const std::uint8_t v = cellsOf[i];
            const int side = board_.colour[v] > 0 ? 0 : 1;
            if (must[side] < 0)
                continue;
            for (int k = 0; k < 4; ++k) {
                if (!(s.open[v] >> k & 1))
                    continue;
                const std::uint8_t w = board_.step[v][k];
                if (s.used[w] == 0 || outer[w] != 1)
                    continue;
                outer[w] = 2;  // each piece end once
                if (must[side] == 0) {
                    for (int j = 0; j < 4; ++j) {
                        const std::uint8_t z = board_.step[w][j];
                        if ((s.open[w] >> j & 1) && s.used[z] == 0 && area[z] == areas)
                            decisions[decided++] = {w, static_cast<std::uint8_t>(j), false, v};
                    }
                    continue;
                }
                int into = 0, intoSide = 0;
                for (int j = 0; j < 4; ++j) {
                    const std::uint8_t z = board_.step[w][j];
                    if ((s.open[w] >> j & 1) && s.used[z] == 0 && area[z] == areas) {
                        ++into;
                        intoSide = j;
                    }
                }
                for (int j = 0; j < 4; ++j) {
                    const std::uint8_t z = board_.step[w][j];
                    const bool inside = s.used[z] == 0 && area[z] == areas;
                    if ((s.open[w] >> j & 1) && (!inside || (into == 1 && j == intoSide)))
                        decisions[decided++] = {w, static_cast<std::uint8_t>(j), inside, v};
                }
            }
        }
        for (int i = 0; i < decided; ++i) {
            const Decision& d = decisions[i];
            const About about{d.cell, board_.step[d.cell][d.k], d.about, 0};
            if (!(d.used ? use(s, d.cell, d.k, rule, about) : exclude(s, d.cell, d.k, rule, about)))
                return Step::contradiction;
        }
        if (decided > 0)
            return Step::progress;
    }
    return Step::quiet;
}

// Cut cells of the board's undecided and used edges. The path runs through every cell, so the board
// must hang together; the path passes a cut cell once, so the cell splits the board into two parts
// at most, the path covers one part, the cut cell and then the other, each part holds one of the
// path's ends, and the path uses exactly one edge from the cut cell into each part: with only one
// there, it uses that one (a bridge); once it uses one, the others are out. By the colours, a part
// from its end to a cell next to the cut cell has colour sum (colour of its end - colour of the cut
// cell) / 2. A depth-first walk from the start finds the cut cells: a subtree that no edge leaves
// above its parent is cut off by the parent, and the start, the root, is never a cut cell.
DeductionSolver::Step DeductionSolver::cutRule(State& s)
{
    std::uint8_t order[maxCells + 1] = {}, low[maxCells + 1], parent[maxCells + 1], size[maxCells + 1];
    std::uint8_t ends[maxCells + 1];
    int balance[maxCells + 1];
    std::uint8_t byOrder[maxCells + 1];
    std::uint8_t stackCell[maxCells + 1], stackSides[maxCells + 1];  // the walk: cells and sides still to follow
    int time = 0, depth = 0;
    auto visit = [&](std::uint8_t v, std::uint8_t from) {
        order[v] = low[v] = static_cast<std::uint8_t>(++time);
        byOrder[time] = v;
        parent[v] = from;
        size[v] = 1;
        ends[v] = v == board_.end;
        balance[v] = board_.colour[v];
        stackCell[depth] = v;
        stackSides[depth] = s.open[v] | s.used[v];
    };
    visit(board_.start, 0);
    for (;;) {
        const std::uint8_t v = stackCell[depth];
        if (stackSides[depth] != 0) {
            const int k = __builtin_ctz(stackSides[depth]);
            stackSides[depth] &= static_cast<std::uint8_t>(stackSides[depth] - 1);
            const std::uint8_t w = board_.step[v][k];
            if (order[w] == 0) {
                ++depth;
                visit(w, v);
            } else if (w != parent[v]) {
                low[v] = std::min(low[v], order[w]);
            }
            continue;
        }
        if (depth == 0)
            break;
        const std::uint8_t p = stackCell[--depth];
        low[p] = std::min(low[p], low[v]);
        size[p] = static_cast<std::uint8_t>(size[p] + size[v]);
        ends[p] = static_cast<std::uint8_t>(ends[p] + ends[v]);
        balance[p] += balance[v];
    }
    if (time != board_.count)
        return Step::contradiction;
    auto below = [&](std::uint8_t w, std::uint8_t root) {
        return order[w] >= order[root] && order[w] < order[root] + size[root];
    };

    Decision decisions[4 * maxCells];
    int decided = 0;
    const std::uint8_t start = board_.start;
    for (int k = 0, children = 0; k < 4; ++k)
        if (((s.open[start] | s.used[start]) >> k & 1) && parent[board_.step[start][k]] == start && ++children > 1)
            return Step::contradiction;
    for (int t = 2; t <= board_.count; ++t) {
        const std::uint8_t v = byOrder[t];
        std::uint8_t cut = 0;  // the child whose subtree v cuts off
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t w = board_.step[v][k];
            if (((s.open[v] | s.used[v]) >> k & 1) && parent[w] == v && low[w] >= order[v]) {
                if (cut != 0)
                    return Step::contradiction;
                cut = w;
            }
        }
        if (cut == 0)
            continue;
        if (v == board_.end || ends[cut] != 1 ||
            2 * balance[cut] != board_.colour[board_.end] - board_.colour[v] ||
            2 * (balance[start] - balance[cut] - board_.colour[v]) != board_.colour[start] - board_.colour[v])
            return Step::contradiction;
        for (const bool into : {true, false}) {
            int usedInto = 0, openInto = 0, lastOpen = 0;
            for (int k = 0; k < 4; ++k) {
                if (below(board_.step[v][k], cut) != into)
                    continue;
                usedInto += s.used[v] >> k & 1;
                if (s.open[v] >> k & 1) {
                    ++openInto;
                    lastOpen = k;
                }
            }
            if (usedInto > 1 || usedInto + openInto == 0)
                return Step::contradiction;
            for (int k = 0; k < 4; ++k) {
                if (!(s.open[v] >> k & 1) || below(board_.step[v][k], cut) != into)
                    continue;
                if (usedInto == 1)
                    decisions[decided++] = {v, static_cast<std::uint8_t>(k), false, 0};
                else if (openInto == 1)
                    decisions[decided++] = {v, static_cast<std::uint8_t>(lastOpen), true, 0};
            }
        }
    }
    for (int i = 0; i < decided; ++i) {
        const Decision& d = decisions[i];
        const About about{d.cell, board_.step[d.cell][d.k], 0, 0};
        if (!(d.used ? use(s, d.cell, d.k, Rule::region, about) : exclude(s, d.cell, d.k, Rule::region, about)))
            return Step::contradiction;
    }
    return decided > 0 ? Step::progress : Step::quiet;
}

}  // namespace lum
