// The fast search against the slice search: the same answer with far fewer nodes on puzzles that
// take the slice search over ten million tries; and how long open 10 x 10 and 8 x 8 puzzles take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>
#include <vector>

#include "bench_puzzle.h"
#include "board.h"
#include "fast_search.h"
#include "path.h"
#include "random_path.h"
#include "search.h"

using namespace lum;
using lum::bench::BenchPuzzle;
using lum::bench::setUp;

namespace {

// Each takes the slice search between 12 and 77 million tries.
const BenchPuzzle solved7x8{7, 8, {{20, 1}, {14, 2}, {23, 3}}, {{12, dirRight}}};
const BenchPuzzle solved8x8{8, 8, {{53, 1}, {17, 2}, {52, 3}, {57, 4}, {40, 5}}, {}};
const BenchPuzzle solved8x7Walls{8, 7, {{48, 1}, {43, 2}}, {{38, dirRight}, {43, dirRight}}};
const BenchPuzzle solved7x8Walls{7, 8, {{49, 1}, {22, 2}, {2, 3}, {8, 4}}, {{8, dirDown}, {24, dirDown}}};
const BenchPuzzle none7x8{7, 8, {{21, 1}, {4, 2}, {36, 3}, {14, 4}}, {}};
const BenchPuzzle none7x7{7, 7, {{16, 1}, {23, 2}}, {}};

std::vector<std::uint8_t> pathLinks()
{
    std::vector<std::uint8_t> links;
    for (int i = 1; i <= boardCells(); ++i)
        links.insert(links.end(), {cells[i].inDir, cells[i].outDir, cells[i].next, cells[i].prev});
    return links;
}

// The fast search on a puzzle the slice search also finishes; the slice search runs once outside
// the timing for the comparison: tries against nodes, and the same outcome and path links.
void againstTheSliceSearch(benchmark::State& state, const BenchPuzzle& p)
{
    setUp(p);
    std::uint8_t status = searchBegin;
    do
        searchStep(status);
    while (status == searchPaused);
    const std::uint64_t tries = searchTries;
    const std::vector<std::uint8_t> links = pathLinks();

    const SearchOutcome expected = status == searchSolved ? SearchOutcome::solved : SearchOutcome::noSolution;
    FastSearch search;
    FastSearchResult r{};
    for (auto _ : state) {
        state.PauseTiming();
        setUp(p);
        state.ResumeTiming();
        r = search.solve(boardState());
        setPath(r.path);
    }
    if (r.outcome != expected || pathLinks() != links)
        state.SkipWithError("the fast search answered differently");
    const double nodes = static_cast<double>(r.steps + r.branches);
    state.counters["tries"] = static_cast<double>(tries);
    state.counters["nodes"] = nodes;
    state.counters["tries/node"] = nodes > 0 ? tries / nodes : static_cast<double>(tries);
}

// `count` puzzles of that size: a random path through every cell, with 1 on its first cell, the
// highest number on its last and the others on random cells in between, no walls. Fixed seed.
std::vector<BenchPuzzle> openPuzzles(int columns, int rows, int count, int fewest, int most)
{
    std::mt19937 rng(20240601);
    std::vector<BenchPuzzle> puzzles;
    const int cellCount = columns * rows;
    while (static_cast<int>(puzzles.size()) < count) {
        const std::vector<std::uint8_t> path = randomPath(columns, rows, rng);
        const int numbers = fewest + static_cast<int>(rng() % (most - fewest + 1));
        std::vector<int> at = {0, cellCount - 1};
        while (static_cast<int>(at.size()) < numbers) {
            const int place = 1 + static_cast<int>(rng() % (cellCount - 2));
            if (std::find(at.begin(), at.end(), place) == at.end())
                at.push_back(place);
        }
        std::sort(at.begin(), at.end());
        BenchPuzzle p{columns, rows, {}, {}};
        for (int k = 0; k < numbers; ++k)
            p.numbers.push_back({path[at[k]], k + 1});
        puzzles.push_back(p);
    }
    return puzzles;
}

// Solves every puzzle of a set once and reports the median and the slowest time and node count.
// A puzzle that reaches the node cap counts as stopped, with the time it took to get there.
void openBoards(benchmark::State& state, int columns, int rows, int fewest, int most)
{
    const std::vector<BenchPuzzle> puzzles = openPuzzles(columns, rows, 100, fewest, most);
    FastSearch search;
    SearchLimits limits;
    limits.maxNodes = 4'000'000;
    std::vector<double> ms;
    std::vector<double> nodes;
    int stopped = 0, unsolved = 0;
    for (auto _ : state) {
        for (const BenchPuzzle& p : puzzles) {
            state.PauseTiming();
            setUp(p);
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            const FastSearchResult r = search.solve(boardState(), limits);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            nodes.push_back(static_cast<double>(r.steps + r.branches));
            stopped += r.outcome == SearchOutcome::stopped;
            unsolved += r.outcome == SearchOutcome::noSolution;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::sort(nodes.begin(), nodes.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["slowest_ms"] = ms.back();
    state.counters["over_1s"] = static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double t) { return t > 1000; }));
    state.counters["median_nodes"] = nodes[nodes.size() / 2];
    state.counters["most_nodes"] = nodes.back();
    state.counters["stopped"] = stopped;
    if (unsolved != 0)
        state.SkipWithError("a puzzle made from a path was not solved");
}

}  // namespace

BENCHMARK_CAPTURE(againstTheSliceSearch, solved7x8, solved7x8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, solved8x8, solved8x8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, solved8x7Walls, solved8x7Walls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, solved7x8Walls, solved7x8Walls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, none7x8, none7x8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, none7x7, none7x7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openBoards, open8x8_4to8, 8, 8, 4, 8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(openBoards, open10x10_4to8, 10, 10, 4, 8)->Unit(benchmark::kMillisecond)->Iterations(1);
