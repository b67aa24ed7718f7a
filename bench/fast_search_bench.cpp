// The fast search against the slice search: the same answer with far fewer nodes on puzzles that
// take the slice search over ten million tries; how long open 10 x 10 and 8 x 8 puzzles take; and
// the window's commands on the open 10 x 10 puzzles: hint, the dead-end check, back to the last good
// step and count solutions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "bench/bench_puzzle.h"
#include "core/board.h"
#include "core/fast_search.h"
#include "core/path.h"
#include "core/search.h"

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
    SearchStatus status = searchBegin;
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

// `count` puzzles of that size, from a fixed seed.
std::vector<BenchPuzzle> openPuzzles(int columns, int rows, int count, int fewest, int most)
{
    std::mt19937 rng(20240601);
    return lum::bench::openPuzzles(columns, rows, count, fewest, most, rng);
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

// What the window asks of the fast search about one puzzle and a path drawn on it.
struct DrawnPath {
    BoardState board;
    std::vector<std::uint8_t> good;     // the first half of the search's solution
    std::vector<std::uint8_t> spoiled;  // that, and a step off the solution where one is open
};

std::vector<DrawnPath> drawnPaths(FastSearch& search)
{
    std::vector<DrawnPath> drawn;
    for (const BenchPuzzle& p : openPuzzles(10, 10, 100, 4, 8)) {
        setUp(p);
        DrawnPath d{boardState(), {}, {}};
        const std::vector<std::uint8_t> solution = search.solve(d.board).path;
        d.good.assign(solution.begin(), solution.begin() + solution.size() / 2);
        d.spoiled = d.good;
        const std::uint8_t last = d.good.back();
        for (std::uint8_t dir : {dirRight, dirUp, dirLeft, dirDown}) {
            const std::uint8_t next = neighbour(last, dir);
            if (!(cells[last].walls & dir) && next != solution[d.good.size()] &&
                std::find(d.good.begin(), d.good.end(), next) == d.good.end() && cells[next].number == 0) {
                d.spoiled.push_back(next);
                break;
            }
        }
        drawn.push_back(d);
    }
    return drawn;
}

// Times `ask` once on each puzzle of the set and reports the median and the slowest.
void windowCommand(benchmark::State& state, const std::function<void(FastSearch&, const DrawnPath&)>& ask)
{
    FastSearch search;
    const std::vector<DrawnPath> drawn = drawnPaths(search);
    std::vector<double> ms;
    for (auto _ : state) {
        for (const DrawnPath& d : drawn) {
            const auto start = std::chrono::steady_clock::now();
            ask(search, d);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["slowest_ms"] = ms.back();
}

// Hint on a path that can be completed: the solution that goes on from it.
void hintOnAGoodPath(FastSearch& search, const DrawnPath& d)
{
    benchmark::DoNotOptimize(search.solveFrom(d.board, d.good));
}

// Hint on a path that may not be completed: the solution from it, else how far it is good.
void hintOnASpoiledPath(FastSearch& search, const DrawnPath& d)
{
    if (search.solveFrom(d.board, d.spoiled).outcome == SearchOutcome::noSolution)
        benchmark::DoNotOptimize(search.goodBeginning(d.board, d.spoiled));
}

// Back to the last good step: the longest good beginning.
void goodBeginningOfASpoiledPath(FastSearch& search, const DrawnPath& d)
{
    benchmark::DoNotOptimize(search.goodBeginning(d.board, d.spoiled));
}

// The window's dead-end check after a step, bounded as there.
void deadEndCheck(FastSearch& search, const std::vector<std::uint8_t>& drawn, const BoardState& board)
{
    SearchLimits limits;
    limits.maxNodes = 1'000'000;
    benchmark::DoNotOptimize(search.enteredDeadEnd(board, drawn, limits));
}

// After a step that spoils the path: two questions.
void deadEndCheckOnASpoiledPath(FastSearch& search, const DrawnPath& d)
{
    deadEndCheck(search, d.spoiled, d.board);
}

// After a step that keeps the path good: one question.
void deadEndCheckOnAGoodPath(FastSearch& search, const DrawnPath& d)
{
    deadEndCheck(search, d.good, d.board);
}

void countTwo(FastSearch& search, const DrawnPath& d)
{
    benchmark::DoNotOptimize(search.count(d.board, 2));
}

}  // namespace

BENCHMARK_CAPTURE(windowCommand, hintOnAGoodPath10x10, hintOnAGoodPath)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(windowCommand, hintOnASpoiledPath10x10, hintOnASpoiledPath)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(windowCommand, deadEndCheckOnAGoodPath10x10, deadEndCheckOnAGoodPath)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(windowCommand, deadEndCheckOnASpoiledPath10x10, deadEndCheckOnASpoiledPath)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(windowCommand, backToGood10x10, goodBeginningOfASpoiledPath)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(windowCommand, countSolutions10x10, countTwo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(againstTheSliceSearch, solved7x8, solved7x8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, solved8x8, solved8x8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, solved8x7Walls, solved8x7Walls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, solved7x8Walls, solved7x8Walls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, none7x8, none7x8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(againstTheSliceSearch, none7x7, none7x7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openBoards, open8x8_4to8, 8, 8, 4, 8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(openBoards, open10x10_4to8, 10, 10, 4, 8)->Unit(benchmark::kMillisecond)->Iterations(1);
