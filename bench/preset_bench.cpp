// How long each New Game preset and the puzzle of the day take to make: one benchmark per preset
// (and one for a week of daily puzzles), each puzzle on its own seed, with the median and the slowest
// time as counters (seconds), since a player waits for the slowest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

using Clock = std::chrono::steady_clock;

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
        const Clock::time_point start = Clock::now();
        const std::optional<BoardState> puzzle = generateGradedPuzzle(preset.columns, preset.rows, preset.grade, rng);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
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
        const Clock::time_point start = Clock::now();
        const std::optional<BoardState> puzzle = dailyPuzzle(date, search);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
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
