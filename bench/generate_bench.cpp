// How long making a puzzle with exactly one solution takes, by board size and request.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <vector>

#include "core/board.h"
#include "core/generate.h"

using namespace lum;

namespace {

// One puzzle per iteration from one generator state, so the iterations see different puzzles.
void generate(benchmark::State& state, PuzzleRequest request)
{
    std::mt19937 rng(2024);
    FastSearch search;
    int failed = 0;
    double numbers = 0, walls = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<BoardState> made = generatePuzzle(request, rng, search);
        // Failed attempts are timed too, so the median covers them, while the averages of numbers
        // and walls do not.
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (made) {
            // maxNumber and innerWalls() are given no board: they describe the one put in place
            // here. This comes after the clock reading, so it adds nothing to median_ms, though
            // the framework's own time includes it.
            setBoardState(*made);
            numbers += maxNumber;
            walls += innerWalls();
        } else {
            ++failed;
        }
    }
    // With 20 iterations and 3 failures the averages divide by 17; with no puzzle made they are
    // reported as 0 instead of dividing by zero.
    const double made = static_cast<double>(state.iterations() - failed);
    state.counters["failed"] = failed;
    state.counters["numbers"] = made > 0 ? numbers / made : 0;
    state.counters["walls"] = made > 0 ? walls / made : 0;
    std::sort(ms.begin(), ms.end());
    // For 20 times this is index 10, the eleventh smallest.
    state.counters["median_ms"] = ms[ms.size() / 2];
}

}  // namespace

BENCHMARK_CAPTURE(generate, free6x6, PuzzleRequest{6, 6, 0, -1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, free8x8, PuzzleRequest{8, 8, 0, -1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, eightNumbers8x8, PuzzleRequest{8, 8, 8, -1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, noWalls8x8, PuzzleRequest{8, 8, 0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, free10x10, PuzzleRequest{10, 10, 0, -1})->Unit(benchmark::kMillisecond)->Iterations(20);
