// Setting up benchmark puzzles on the board.
#include "bench/bench_puzzle.h"

#include <algorithm>

#include "core/board.h"
#include "core/checks.h"
#include "core/random_path.h"
#include "core/search.h"

namespace lum::bench {

bool setUp(const BenchPuzzle& p)
{
    // The loops below only add numbers and walls, so those of the last puzzle must go first.
    resetBoardState();
    resetSearchState();
    resizeBoard(static_cast<std::uint8_t>(p.columns), static_cast<std::uint8_t>(p.rows));
    for (auto [cell, number] : p.numbers)
        cells[cell].number = static_cast<std::uint8_t>(number);
    for (auto [cell, dir] : p.walls)
        setWall(static_cast<std::uint8_t>(cell), dir, true);
    for (auto [cell, dir] : p.oneSidedWalls)
        setWallSide(static_cast<std::uint8_t>(cell), dir, true);
    return checkNumbering();
}

std::vector<BenchPuzzle> openPuzzles(int columns, int rows, int count, int fewest, int most, std::mt19937& rng)
{
    std::vector<BenchPuzzle> puzzles;
    const int cellCount = columns * rows;
    while (static_cast<int>(puzzles.size()) < count) {
        const std::vector<std::uint8_t> path = randomPath(columns, rows, rng);
        // With 4 and 8 the remainder is 0 to 4, so 4 to 8 numbers.
        const int numbers = fewest + static_cast<int>(rng() % (most - fewest + 1));
        std::vector<int> at = {0, cellCount - 1};
        // Places index the path, not the board. On 100 cells a draw gives 1 to 98, clear of both
        // ends, and a duplicate is drawn again.
        while (static_cast<int>(at.size()) < numbers) {
            const int place = 1 + static_cast<int>(rng() % (cellCount - 2));
            if (std::find(at.begin(), at.end(), place) == at.end())
                at.push_back(place);
        }
        // Sorted places make the numbers rise along the path, which keeps it a solution: {0, 99,
        // 40, 7} becomes {0, 7, 40, 99}, numbered 1 to 4.
        std::sort(at.begin(), at.end());
        BenchPuzzle p{columns, rows, {}, {}};
        for (int k = 0; k < numbers; ++k)
            p.numbers.push_back({path[at[k]], k + 1});
        puzzles.push_back(p);
    }
    return puzzles;
}

}  // namespace lum::bench
