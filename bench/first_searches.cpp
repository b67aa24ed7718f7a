// The first three searches of a fresh process on one puzzle: prints the time of each in
// microseconds, one line. Run by search_families_bench, one process per measurement, so that the
// first search meets the cold caches and unmapped pages that a run of lum-cli meets.
//
// The clock is read once before the first measurement, whose first reading would otherwise pay for
// mapping the clock's page; and it is the monotonic clock, read without a system call: the thread's
// processor clock costs about a microsecond a reading, as much as a whole search of a 3 x 3.
//
// "sort60" measures the same way a sort of 60 numbers instead of a search: the floor that a fresh
// process's cold caches set on the first run of any small piece of work.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "bench/bench_puzzle.h"
#include "core/board.h"
#include "core/fast_search.h"

using namespace lum;
using lum::bench::BenchPuzzle;

namespace {

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

BenchPuzzle firstOpenPuzzle(int size)
{
    std::mt19937 rng(2404);
    return lum::bench::openPuzzles(size, size, 1, 4, 4, rng).front();
}

// Runs `work(run)` for runs 0, 1 and 2; false when a run fails. What a run leaves behind outlives
// the measurement, so that no run is charged for freeing the last one's result.
template <typename Work>
bool timeThreeRuns(Work work, double (&us)[3])
{
    Clock::now();
    for (int run = 0; run < 3; ++run) {
        const Clock::time_point start = Clock::now();
        const bool done = work(run);
        us[run] = microsecondsSince(start);
        if (!done)
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* name = argc > 1 ? argv[1] : "";
    double us[3];
    bool done = false;
    if (std::strcmp(name, "sort60") == 0) {
        done = timeThreeRuns([](int) {
            int v[60];
            std::uint32_t x = 2405;
            for (int& n : v)
                n = static_cast<int>((x = x * 1103515245u + 12345u) >> 16);
            std::sort(v, v + 60);
            return std::is_sorted(v, v + 60);
        }, us);
    } else {
        BenchPuzzle puzzle{3, 3, {{1, 1}, {3, 2}, {9, 3}}, {}};
        if (std::strcmp(name, "open6x6") == 0)
            puzzle = firstOpenPuzzle(6);
        else if (std::strcmp(name, "open10x10") == 0)
            puzzle = firstOpenPuzzle(10);
        else if (std::strcmp(name, "example3x3") != 0)
            return 2;
        lum::bench::setUp(puzzle);
        const BoardState board = boardState();
        FastSearch search;
        FastSearchResult results[3];
        done = timeThreeRuns([&](int run) {
            results[run] = search.solve(board);
            return results[run].outcome == SearchOutcome::solved;
        }, us);
    }
    if (!done)
        return 1;
    std::printf("%.3f %.3f %.3f\n", us[0], us[1], us[2]);
    return 0;
}
