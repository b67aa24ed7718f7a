// Board set-up helpers for tests.
#include "puzzle_setup.h"

#include "board.h"
#include "search.h"

namespace lum::test {

void emptyBoard(int columns, int rows)
{
    resetBoardState();
    resetSearchState();
    hsize = static_cast<std::uint8_t>(columns);
    vsize = static_cast<std::uint8_t>(rows);
    resetBoard();
}

void numberedBoard(int columns, int rows, std::initializer_list<std::pair<int, int>> numbers)
{
    emptyBoard(columns, rows);
    for (auto [cell, number] : numbers)
        cells[cell].number = static_cast<std::uint8_t>(number);
}

void addWall(int cell, std::uint8_t dir, WallSides sides)
{
    if (sides != WallSides::neighbourOnly)
        cells[cell].walls |= dir;
    if (sides != WallSides::cellOnly)
        cells[neighbour(static_cast<std::uint8_t>(cell), dir)].walls |= opposite[dir];
}

std::vector<int> recordedPath()
{
    std::vector<int> path;
    for (int c = startCell; c != 0 && static_cast<int>(path.size()) < boardCells(); c = cells[c].next)
        path.push_back(c);
    return path;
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
