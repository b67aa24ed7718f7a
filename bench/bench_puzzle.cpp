// Setting up benchmark puzzles on the board.
#include "bench_puzzle.h"

#include "board.h"
#include "checks.h"
#include "search.h"

namespace lum::bench {

bool setUp(const BenchPuzzle& p)
{
    resetBoardState();
    resetSearchState();
    hsize = static_cast<std::uint8_t>(p.columns);
    vsize = static_cast<std::uint8_t>(p.rows);
    resetBoard();
    for (auto [cell, number] : p.numbers)
        cells[cell].number = static_cast<std::uint8_t>(number);
    for (auto [cell, dir] : p.walls) {
        cells[cell].walls |= dir;
        cells[neighbour(static_cast<std::uint8_t>(cell), dir)].walls |= opposite[dir];
    }
    return checkNumbering();
}

}  // namespace lum::bench
