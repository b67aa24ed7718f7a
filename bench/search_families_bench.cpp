// Seeded families of puzzles through the fast search and the counter: open 10 x 10 boards with 2
// to 6 numbers, the same with a number repeated, the same with walls stored on one side only; and
// the first, second and third search of a fresh process, beside the same for a sort of 60 numbers.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <random>
#include <vector>

#include "bench/bench_puzzle.h"
#include "core/board.h"
#include "core/fast_search.h"

extern char** environ;

using namespace lum;
using lum::bench::BenchPuzzle;
using lum::bench::openPuzzles;
using lum::bench::setUp;

namespace {

constexpr int familySize = 60;
constexpr double timeBoundMs = 1000;  // a run that takes longer is stopped and counted as such

// The processor time this thread has used, in milliseconds: two cores shared by many programs make
// wall time a measure of the load.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<BenchPuzzle> fewNumbers()
{
    std::mt19937 rng(2401);
    return openPuzzles(10, 10, familySize, 2, 6, rng);
}

// One number (not the 1 or the highest, where there is another) stands again on one to three
// further cells, drawn at random among those without a number.
std::vector<BenchPuzzle> repeatedNumbers()
{
    std::mt19937 rng(2402);
    std::vector<BenchPuzzle> puzzles = openPuzzles(10, 10, familySize, 2, 6, rng);
    for (BenchPuzzle& p : puzzles) {
        const int top = static_cast<int>(p.numbers.size());
        const int repeated = top >= 3 ? 2 + static_cast<int>(rng() % (top - 2)) : 1 + static_cast<int>(rng() % top);
        const int copies = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < copies;) {
            const int cell = 1 + static_cast<int>(rng() % 100);
            if (std::none_of(p.numbers.begin(), p.numbers.end(), [&](auto n) { return n.first == cell; })) {
                p.numbers.push_back({cell, repeated});
                ++k;
            }
        }
    }
    return puzzles;
}

// 10 to 30 inner edges drawn at random, each given a wall on one of its two sides.
std::vector<BenchPuzzle> oneSidedWalls()
{
    std::mt19937 rng(2403);
    std::vector<BenchPuzzle> puzzles = openPuzzles(10, 10, familySize, 2, 6, rng);
    for (BenchPuzzle& p : puzzles) {
        const int walls = 10 + static_cast<int>(rng() % 21);
        while (static_cast<int>(p.oneSidedWalls.size()) < walls) {
            const int cell = 1 + static_cast<int>(rng() % 100);
            const bool right = rng() % 2 == 0;
            if (right ? cell % 10 == 0 : cell > 90)
                continue;
            const bool nearSide = rng() % 2 == 0;
            const std::pair<int, std::uint8_t> wall =
                nearSide ? std::pair<int, std::uint8_t>{cell, right ? dirRight : dirDown}
                         : std::pair<int, std::uint8_t>{right ? cell + 1 : cell + 10, right ? dirLeft : dirUp};
            if (std::find(p.oneSidedWalls.begin(), p.oneSidedWalls.end(), wall) == p.oneSidedWalls.end())
                p.oneSidedWalls.push_back(wall);
        }
    }
    return puzzles;
}

// A time bound on one run.
SearchLimits boundedRun()
{
    SearchLimits limits;
    const double start = cpuMs();
    limits.poll = [start](std::uint64_t) { return cpuMs() - start > timeBoundMs; };
    return limits;
}

double millisecondsSince(double start)
{
    return cpuMs() - start;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double largest(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}

// Solves and counts (up to two) every puzzle of the family once: the median and slowest time and
// node count of each, the runs stopped at the time bound, and the solve's time over the count's on
// the same board. Times are processor time. Each board has a FastSearch of its own, as a run of
// lum-cli has, so that its figures do not depend on the boards before it.
void family(benchmark::State& state, std::vector<BenchPuzzle> (*make)())
{
    const std::vector<BenchPuzzle> puzzles = make();
    std::vector<double> solveMs, solveNodes, countMs, countNodes, ratio;
    int stopped = 0, solved = 0;
    for (auto _ : state) {
        for (const BenchPuzzle& p : puzzles) {
            FastSearch search;
            setUp(p);
            const BoardState board = boardState();
            double start = cpuMs();
            const FastSearchResult r = search.solve(board, boundedRun());
            solveMs.push_back(millisecondsSince(start));
            solveNodes.push_back(static_cast<double>(r.steps + r.branches));
            stopped += r.outcome == SearchOutcome::stopped;
            solved += r.outcome == SearchOutcome::solved;

            start = cpuMs();
            const SolutionCount c = search.count(board, 2, boundedRun());
            countMs.push_back(millisecondsSince(start));
            countNodes.push_back(static_cast<double>(c.steps + c.branches));
            stopped += c.stopped;
            ratio.push_back(solveMs.back() / std::max(countMs.back(), 0.001));
        }
    }
    state.counters["solve_median_ms"] = median(solveMs);
    state.counters["solve_slowest_ms"] = largest(solveMs);
    state.counters["solve_most_nodes"] = largest(solveNodes);
    state.counters["count_median_ms"] = median(countMs);
    state.counters["count_slowest_ms"] = largest(countMs);
    state.counters["count_most_nodes"] = largest(countNodes);
    state.counters["solve/count_median"] = median(ratio);
    state.counters["solve/count_most"] = largest(ratio);
    state.counters["stopped"] = stopped;
    state.counters["solved"] = solved;
}

// The first three searches of a fresh process on one puzzle, in microseconds (see first_searches.cpp).
// The process starts with its calls into the C and C++ libraries bound (LD_BIND_NOW), as lum-cli's
// are by the time it searches, having read its file: a bare process would bind memcpy and memmove
// inside its first search, at a cost of microseconds.
std::array<double, 3> firstThreeSearches(const char* puzzle)
{
    static char bindNow[] = "LD_BIND_NOW=1";
    std::vector<char*> environment;
    for (char** e = environ; *e != nullptr; ++e)
        environment.push_back(*e);
    environment.push_back(bindNow);
    environment.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char program[] = LUM_FIRST_SEARCHES_PROGRAM;
    std::string name = puzzle;
    char* argv[] = {program, name.data(), nullptr};
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program, &actions, nullptr, argv, environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::array<double, 3> us{};
    char line[128] = {};
    const ssize_t got = spawned ? read(fds[0], line, sizeof line - 1) : -1;
    close(fds[0]);
    int status = 0;
    if (spawned)
        waitpid(child, &status, 0);
    if (got <= 0 || status != 0 || std::sscanf(line, "%lf %lf %lf", &us[0], &us[1], &us[2]) != 3)
        return {};
    return us;
}

void firstSearches(benchmark::State& state, const char* puzzle)
{
    std::vector<double> first, second, third;
    for (auto _ : state) {
        for (int process = 0; process < 9; ++process) {
            const std::array<double, 3> us = firstThreeSearches(puzzle);
            first.push_back(us[0]);
            second.push_back(us[1]);
            third.push_back(us[2]);
        }
    }
    state.counters["first_us"] = median(first);
    state.counters["second_us"] = median(second);
    state.counters["third_us"] = median(third);
    state.counters["first/third"] = median(first) / std::max(median(third), 0.001);
}

}  // namespace

BENCHMARK_CAPTURE(family, fewNumbers10x10, fewNumbers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(family, repeatedNumbers10x10, repeatedNumbers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(family, oneSidedWalls10x10, oneSidedWalls)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(firstSearches, example3x3, "example3x3")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(firstSearches, open6x6, "open6x6")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(firstSearches, open10x10, "open10x10")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(firstSearches, sort60Control, "sort60")->Unit(benchmark::kMillisecond)->Iterations(1);
