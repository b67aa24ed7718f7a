// The resumable depth-first search for a path through every cell.
#pragma once

#include <cstdint>

namespace lum {

// Where a search stands: what the caller passes to searchStep and what it gets back. A byte with
// these values, so that the fast search reports in the same terms.
enum SearchStatus : std::uint8_t {
    searchBegin = 0,
    searchPaused = 1,
    searchSolved = 2,
    searchNoSolution = 3,
};

// One call counts down from this before each try, so it makes at most sliceBudget - 1 tries.
constexpr std::uint32_t sliceBudget = 1000000;

// Where a paused search stands; written only when a call returns searchPaused.
extern std::uint8_t savedDir;
extern std::uint8_t savedCell;
extern std::uint8_t savedNumber;
extern std::uint8_t savedLeft;

// Tries made since the search began, over all its calls; for reporting only.
extern std::uint64_t searchTries;

// Begins (searchBegin) or continues (searchPaused) the search; sets searchPaused when the slice's
// budget ran out, searchSolved when the cells hold a solution, searchNoSolution when there is none.
// Any other status is left alone.
void searchStep(SearchStatus& status);

// The look-ahead: true when a free neighbour of `cell` other than the start and end cells
// is left with fewer than two free exits.
bool deadEnd(std::uint8_t cell);

// How many of the cell's open edges lead to a cell whose inDir is 0.
std::uint8_t freeExits(std::uint8_t cell);

// Forgets any paused search.
void resetSearchState();

}  // namespace lum
