// Setting up benchmark puzzles on the board.
#include "bench/bench_puzzle.h"

#include "core/board.h"
#include "core/checks.h"
#include "core/search.h"

namespace lum::bench {

bool setUp(const BenchPuzzle& p)
{
    resetBoardState();
    resetSearchState();
    resizeBoard(static_cast<std::uint8_t>(p.columns), static_cast<std::uint8_t>(p.rows));
    for (auto [cell, number] : p.numbers)
        cells[cell].number = static_cast<std::uint8_t>(number);
    for (auto [cell, dir] : p.walls)
        setWall(static_cast<std::uint8_t>(cell), dir, true);
    return checkNumbering();
}

}  // namespace lum::bench
