// The region and checkerboard rules: the path must reach every part of the board, and the colours
// of a part decide where the path may cross into it.
//
// Colour the board as a checkerboard, +1 and -1. A path's colours alternate, so a path from cell a
// to cell b has colour sum (colour a + colour b) / 2. Cut the board into an area and the rest: the
// path inside the area falls into pieces, each running between two cells where the path crosses
// the area's border or ends, so twice the area's colour sum is the sum of the colours of the inner
// cells of the crossings used, plus those of the path's ends inside.
#include <algorithm>

#include "core/deduction.h"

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
        const int lowU = std::max({0, excess, (least + excess + 1) / 2});
        const int highU = std::min(outerCount[0], outerCount[1] + excess);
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

}  // namespace lum
