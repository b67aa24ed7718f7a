// How long each New Game preset and the puzzle of the day take to make: one benchmark per preset
// (and one for a week of daily puzzles), each puzzle on its own seed, with the median and the slowest
// time as counters (seconds of processor time, which a shared machine's load leaves alone; on an idle
// machine the wait is about as long), since a player waits for the slowest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <random>
#include <vector>

#include "core/board.h"
#include "core/daily.h"
#include "core/fast_search.h"
#include "core/graded_generate.h"
#include "core/presets.h"

using namespace lum;

namespace {

// Processor seconds of the program so far: the benchmark runs on one thread.
double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void reportTimes(benchmark::State& state, std::vector<double> seconds, int failed)
{
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_s"] = seconds.empty() ? 0 : seconds[seconds.size() / 2];
    state.counters["slowest_s"] = seconds.empty() ? 0 : seconds.back();
    state.counters["failed"] = failed;
}

// One puzzle of the preset per iteration, seeds 1, 2, ...
void makePreset(benchmark::State& state, Preset preset)
{
    std::vector<double> seconds;
    int failed = 0;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        std::mt19937 rng(++seed);
        const double start = processorSeconds();
        const std::optional<BoardState> puzzle = generateGradedPuzzle(preset.columns, preset.rows, preset.grade, rng);
        seconds.push_back(processorSeconds() - start);
        failed += !puzzle;
        benchmark::DoNotOptimize(puzzle);
    }
    reportTimes(state, seconds, failed);
}

// The puzzle of each day from Monday 21 December 2026 on, a week after another.
void makeDaily(benchmark::State& state)
{
    FastSearch search;
    std::vector<double> seconds;
    int day = 0;
    for (auto _ : state) {
        const CivilDate date{2026, 12, 21 + day % 7};
        ++day;
        const double start = processorSeconds();
        const std::optional<BoardState> puzzle = dailyPuzzle(date, search);
        seconds.push_back(processorSeconds() - start);
        benchmark::DoNotOptimize(puzzle);
    }
    reportTimes(state, seconds, 0);
}

// A few seeds for the large presets, which take seconds each.
int seedsFor(const Preset& preset)
{
    return preset.columns * preset.rows >= 100 ? 5 : preset.columns * preset.rows >= 64 ? 10 : 20;
}

const bool registered = [] {
    for (const Preset& preset : presets)
        benchmark::RegisterBenchmark(("makePreset/" + presetName(preset)).c_str(), makePreset, preset)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(seedsFor(preset));
    benchmark::RegisterBenchmark("makeDaily/week", makeDaily)->Unit(benchmark::kMillisecond)->Iterations(7);
    return true;
}();

}  // namespace
