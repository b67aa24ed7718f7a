// The fast search on the program's board as the tests run it: one FastSearch for the whole test
// program, and the solution's path laid in the cells as lum-cli lays it.
#pragma once

#include <cstdint>

#include "core/fast_search.h"

namespace lum::test {

// The test program's one FastSearch.
FastSearch& testSearch();

// The test program's completion tables for the grader and for completion searches run directly.
CompletionTables& testTables();

// Solves the board held in the cells and lays the result's path there (setPath).
FastSearchResult solveBoard(const SearchLimits& limits = {});

// Counts, up to `limit`, the solutions of the board held in the cells; the cells stay as they are.
SolutionCount countBoard(int limit, const SearchLimits& limits = {});

// The slice search's status for the same outcome: searchSolved, searchNoSolution or searchPaused.
std::uint8_t sliceStatus(SearchOutcome outcome);

}  // namespace lum::test
