// The fast path search and the solution counter: the slice search's answer in one call.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace lum {

// Bounds on one run. A run that reaches one stops early.
struct SearchLimits {
    std::uint64_t maxNodes = 0;  // steps and branches allowed together, 0 for no bound
    // Called before the first node and then every few thousand with the nodes so far; true stops
    // the run. May be empty.
    std::function<bool(std::uint64_t nodes)> poll;
};

struct FastSearchResult {
    std::uint8_t status;     // searchSolved, searchNoSolution, or searchPaused when a limit stopped it
    std::uint64_t steps;     // steps taken onto a cell, in the slice search's order
    std::uint64_t branches;  // branches of the completion search that judged where the steps lead
};

// Runs the search that searchStep would run to its end, in one call and from the same
// preconditions (checkNumbering passed, the border walls in place), and returns the same outcome
// with the same path: the cells' path links hold the solution after searchSolved and are all 0
// after searchNoSolution. A stopped run (searchPaused) leaves the path it had built so far and
// cannot be continued. The saved state of the slice search is not touched.
FastSearchResult fastSearch(const SearchLimits& limits = {});

struct SolutionCount {
    int solutions;                     // paths found, at most the limit asked for
    bool finished;                     // false when a bound of SearchLimits stopped the count first
    std::uint64_t steps;               // as in FastSearchResult
    std::uint64_t branches;
    std::vector<std::uint8_t> lastFound;  // the cells of the last path found, start first; empty for none
};

// Counts, up to `limit`, the paths through every cell that the search accepts as a solution: from
// the start cell, across no wall (a step reads the walls of the cell it leaves, so a wall on one
// side of an edge only bars one way), entering a number only when it is at most the next number due
// (meeting the due number moves it on), never entering another 1, and ending on the highest
// number as the last cell. On a puzzle whose numbers do not repeat these are exactly the puzzle's
// solutions. Needs checkNumbering to have passed; reads the board and changes nothing.
SolutionCount countSolutions(int limit, const SearchLimits& limits = {});

}  // namespace lum
