// The first three searches of a fresh process on one puzzle: prints the processor time of each in
// microseconds, one line. Run by search_families_bench, one process per measurement, so that the
// first search meets the cold caches and unmapped pages that a run of lum-cli meets.
#include <time.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "bench/bench_puzzle.h"
#include "core/board.h"
#include "core/fast_search.h"

using namespace lum;
using lum::bench::BenchPuzzle;

namespace {

double cpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

BenchPuzzle firstOpenPuzzle(int size)
{
    std::mt19937 rng(2404);
    return lum::bench::openPuzzles(size, size, 1, 4, 4, rng).front();
}

}  // namespace

int main(int argc, char** argv)
{
    const char* name = argc > 1 ? argv[1] : "";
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
    double us[3];
    for (double& t : us) {
        const double start = cpuUs();
        const FastSearchResult result = search.solve(board);
        t = cpuUs() - start;
        if (result.outcome != SearchOutcome::solved)
            return 1;
    }
    std::printf("%.3f %.3f %.3f\n", us[0], us[1], us[2]);
    return 0;
}
