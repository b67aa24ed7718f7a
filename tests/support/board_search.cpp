// The fast search on the program's board as the tests run it.
#include "tests/support/board_search.h"

#include "core/board.h"
#include "core/completion.h"
#include "core/path.h"
#include "core/search.h"

namespace lum::test {

FastSearch& testSearch()
{
    // Built at the first call and kept until the program ends, so whatever the search holds is
    // shared by the tests that use it.
    static FastSearch search;
    return search;
}

CompletionTables& testTables()
{
    static const auto tables = std::make_unique<CompletionTables>();
    return *tables;
}

FastSearchResult solveBoard(const SearchLimits& limits)
{
    // The board is handed over before setPath writes to the cells, so the search sees the path
    // fields as the caller left them.
    FastSearchResult result = testSearch().solve(boardState(), limits);
    setPath(result.path);
    return result;
}

SolutionCount countBoard(int limit, const SearchLimits& limits)
{
    return testSearch().count(boardState(), limit, limits);
}

std::uint8_t sliceStatus(SearchOutcome outcome)
{
    switch (outcome) {
    case SearchOutcome::solved: return searchSolved;
    case SearchOutcome::noSolution: return searchNoSolution;
    // A stopped search has proved nothing, so it leaves the switch and counts as paused.
    case SearchOutcome::stopped: break;
    }
    return searchPaused;
}

}  // namespace lum::test
