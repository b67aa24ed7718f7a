// Board set-up helpers for tests.
#include "tests/support/puzzle_setup.h"

#include "core/board.h"
#include "core/checks.h"
#include "core/search.h"

namespace lum::test {

void emptyBoard(int columns, int rows)
{
    // The resets come first so that the size set here is the one that stands afterwards.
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
    // For cell 6 and dirRight on a board 4 wide, this closes cell 6 to the right and the next step
    // closes cell 7 to the left. Unless only the cell's own side is asked for, the edge must be an
    // inner one, as the neighbour is written to.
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

PathBoard boardOf(const Clues& puzzle)
{
    emptyBoard(puzzle.columns, puzzle.rows);
    for (auto [cell, number] : puzzle.numbers)
        cells[cell].number = static_cast<std::uint8_t>(number);
    for (auto [cell, dir] : puzzle.walls)
        addWall(cell, dir);
    // Must run before load, so that the copy has the start cell this check finds. Its result is
    // not passed on to the caller.
    checkNumbering();
    PathBoard board;
    board.load(boardState());
    return board;
}

}  // namespace lum::test
