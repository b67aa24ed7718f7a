// How fast the slice search tries directions: whole searches of tens of millions of tries, and one
// slice of a search too long to finish, whose wall time decides how quickly the window reacts.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/bench_puzzle.h"
#include "core/board.h"
#include "core/search.h"

using namespace lum;
using lum::bench::BenchPuzzle;
using lum::bench::setUp;

namespace {

// A puzzle and how the whole search of it ends.
struct SearchCase {
    BenchPuzzle puzzle;
    SearchStatus status;  // how the whole search ends
    std::uint64_t tries;  // how many tries it makes
};

const SearchCase solved6x9{{6, 9, {{2, 1}, {10, 2}}, {}}, searchSolved, 13'979'466};
const SearchCase solved7x8{{7, 8, {{2, 1}, {11, 2}}, {}}, searchSolved, 45'044'395};
const SearchCase solved8x8Walls{
    {8, 8, {{44, 1}, {10, 2}, {53, 3}, {57, 4}, {25, 5}}, {{15, dirDown}, {52, dirRight}, {11, dirDown}}},
    searchSolved, 20'818'906};
const SearchCase none7x7{{7, 7, {{2, 1}, {43, 2}}, {}}, searchNoSolution, 23'292'652};
const SearchCase none8x7Walls{
    {8, 7, {{12, 1}, {3, 2}, {30, 3}, {54, 4}}, {{29, dirRight}, {48, dirDown}}}, searchNoSolution, 40'088'917};
// Far too many tries to finish: every call is a full slice.
const BenchPuzzle endless10x10{10, 10, {{2, 1}, {5, 2}}, {}};

void reportTries(benchmark::State& state, double tries)
{
    state.counters["tries/s"] = benchmark::Counter(tries, benchmark::Counter::kIsRate);
    state.counters["s/try"] = benchmark::Counter(tries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The whole search, slice after slice as the window runs it; checks that it ends as it always has.
void wholeSearch(benchmark::State& state, const SearchCase& p)
{
    double tries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!setUp(p.puzzle)) {
            state.SkipWithError("numbering check failed");
            break;
        }
        state.ResumeTiming();
        SearchStatus status = searchBegin;
        do
            searchStep(status);
        while (status == searchPaused);
        if (status != p.status || searchTries != p.tries) {
            state.SkipWithError("the search ended differently");
            break;
        }
        tries += static_cast<double>(searchTries);
    }
    reportTries(state, tries);
}

// One slice in the middle of a search that goes on and on: what the window waits for between two
// looks at its messages.
void oneSlice(benchmark::State& state)
{
    if (!setUp(endless10x10)) {
        state.SkipWithError("numbering check failed");
        return;
    }
    SearchStatus status = searchBegin;
    searchStep(status);
    double tries = 0;
    for (auto _ : state) {
        searchStep(status);
        if (status != searchPaused) {
            state.SkipWithError("the search ended");
            break;
        }
        tries += sliceBudget - 1;
    }
    reportTries(state, tries);
}

}  // namespace

BENCHMARK_CAPTURE(wholeSearch, solved6x9, solved6x9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeSearch, solved7x8, solved7x8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeSearch, solved8x8Walls, solved8x8Walls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeSearch, none7x7, none7x7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeSearch, none8x7Walls, none8x7Walls)->Unit(benchmark::kMillisecond);
BENCHMARK(oneSlice)->Unit(benchmark::kMillisecond);
