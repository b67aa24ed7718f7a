// Board set-up helpers for tests.
#include "puzzle_setup.h"

#include "board.h"
#include "search.h"

namespace lum::test {

void emptyBoard(int columns, int rows)
{
    resetBoardState();
    resetSearchState();
    resizeBoard(static_cast<std::uint8_t>(columns), static_cast<std::uint8_t>(rows));
}

void numberedBoard(int columns, int rows, std::initializer_list<std::pair<int, int>> numbers)
{
    emptyBoard(columns, rows);
    for (auto [cell, number] : numbers)
        cells[cell].number = static_cast<std::uint8_t>(number);
}

void addWall(int cell, std::uint8_t dir, WallSides sides)
{
    const auto c = static_cast<std::uint8_t>(cell);
    if (sides != WallSides::neighbourOnly)
        setWallSide(c, dir, true);
    if (sides != WallSides::cellOnly)
        setWallSide(neighbour(c, dir), opposite[dir], true);
}

bool noPathFields()
{
    for (int i = 1; i <= boardCells(); ++i) {
        const TCell& c = cells[i];
        if (c.inDir || c.outDir || c.next || c.prev)
            return false;
    }
    return true;
}

}  // namespace lum::test
