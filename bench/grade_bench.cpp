// How long grading a puzzle and making a graded puzzle take, with the clues the graded ones keep.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "core/board.h"
#include "core/completion.h"
#include "core/generate.h"
#include "core/grade.h"
#include "core/graded_generate.h"
#include "core/path_board.h"

using namespace lum;

namespace {

// 10 x 10 puzzles from the plain generator (crowded with clues, mostly hard), or from the graded one.
std::vector<PathBoard> tenByTen(bool graded, Grade grade)
{
    std::mt19937 rng(2024);
    std::vector<PathBoard> boards;
    FastSearch search;
    // Counts boards made, not attempts: a failure stores nothing and the loop tries again with the
    // same rng.
    while (boards.size() < (graded ? 4u : 20u)) {
        const std::optional<BoardState> puzzle =
            generatePuzzle({10, 10, 0, -1, graded ? std::optional<Grade>(grade) : std::nullopt}, rng, search);
        if (!puzzle)
            continue;
        // Loading happens here, ahead of the timed loop, so that gradeTenByTen measures the
        // grading alone.
        PathBoard board;
        board.load(*puzzle);
        boards.push_back(board);
    }
    return boards;
}

// One puzzle graded per iteration, in turn.
void gradeTenByTen(benchmark::State& state, bool graded, Grade grade)
{
    const std::vector<PathBoard> boards = tenByTen(graded, grade);
    // One set of tables serves every iteration, so its allocation is not part of the time.
    const auto tables = std::make_unique<CompletionTables>();
    std::size_t next = 0;
    int hard = 0;
    for (auto _ : state) {
        // The index wraps round: with 20 boards, iteration 21 grades the first one again.
        const GradeReport report = gradePuzzle(boards[next++ % boards.size()], *tables);
        hard += report.grade == Grade::hard;
        benchmark::DoNotOptimize(report);
    }
    // A share of iterations, not of boards: after 25 iterations over 20 boards the first five
    // count twice.
    state.counters["hard"] = static_cast<double>(hard) / static_cast<double>(state.iterations());
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle value: {2,
// 4, 6, 8} gives 6.
double median(std::vector<int> values)
{
    // Happens when every attempt of generateGraded failed; there would be no element to index.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One graded puzzle per iteration from one generator state.
void generateGraded(benchmark::State& state, int side, Grade grade)
{
    std::mt19937 rng(2024);
    std::vector<int> numbers, walls;
    int failed = 0;
    for (auto _ : state) {
        if (const std::optional<BoardState> puzzle = generateGradedPuzzle(side, side, grade, rng)) {
            // The clues are read off the shared board, so the puzzle has to be put there first;
            // failures add nothing to either list.
            setBoardState(*puzzle);
            numbers.push_back(maxNumber);
            walls.push_back(innerWalls());
        } else {
            ++failed;
        }
    }
    state.counters["failed"] = failed;
    state.counters["numbers"] = median(numbers);
    state.counters["walls"] = median(walls);
}

}  // namespace

// The grade given here has no effect: with graded false, tenByTen passes std::nullopt instead.
BENCHMARK_CAPTURE(gradeTenByTen, crowded, false, Grade::hard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gradeTenByTen, hard, true, Grade::hard)->Unit(benchmark::kMillisecond);
// A fixed count gives each run the same number of attempts from the same seed; a count chosen by
// the framework would vary with the machine's speed and could shift the medians.
BENCHMARK_CAPTURE(generateGraded, easy6x6, 6, Grade::easy)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(generateGraded, medium6x6, 6, Grade::medium)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(generateGraded, hard6x6, 6, Grade::hard)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(generateGraded, easy8x8, 8, Grade::easy)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(generateGraded, medium8x8, 8, Grade::medium)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(generateGraded, hard8x8, 8, Grade::hard)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(generateGraded, easy10x10, 10, Grade::easy)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(generateGraded, medium10x10, 10, Grade::medium)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(generateGraded, hard10x10, 10, Grade::hard)->Unit(benchmark::kMillisecond)->Iterations(10);
