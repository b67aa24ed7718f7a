// The slice search run to its end, and the same search written as a plain recursion from the
// rules, for tests that compare the engines.
#pragma once

#include <cstdint>
#include <vector>

#include "core/search.h"

namespace lum::test {

// How a search of the board ended.
struct SearchRun {
    SearchStatus status;     // searchSolved, searchNoSolution, or searchPaused when the calls ran out
    std::uint64_t tries;     // tries over all calls
    int calls;               // calls of searchStep
    std::vector<int> path;   // the recorded path from the start afterwards
};

// Clears the path and any paused search, then calls searchStep until the search ends or
// `maxCalls` calls (0 for no bound) are made.
SearchRun runSliceSearch(int maxCalls = 0);

// The slice search as one recursion, with no budget: the order of tries, acceptance, the handling
// of the highest number and the look-ahead follow the rules directly. It reads each cell's own
// walls, so a wall stored on one side only counts for the cell that holds it.
struct ReferenceSearch {
    std::uint64_t tries = 0;
    std::uint64_t maxTries = 0;  // tries allowed, 0 for no bound
    bool outOfTries = false;     // set when a try was refused because maxTries were made
    int expected = 2;
    int left = 0;

    // Searches from the start cell of a passed numbering check; the path is left in the cells when
    // it returns true. Returns false with outOfTries set when the bound stopped it: the search is
    // then undecided and the cells hold no path.
    bool solve();

private:
    bool extend(std::uint8_t cur);
};

}  // namespace lum::test
