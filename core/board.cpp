// The board and its operations: reset, clear, border walls, numbering by the editor, and the whole
// board as one value.
#include "core/board.h"

#include <algorithm>
#include <iterator>

namespace lum {

// Keeps the one board in global variables and changes it in place. Cells count from 1, row by row,
// so cell c lies in column (c - 1) % hsize and row (c - 1) / hsize, and the size must be set
// before anything that loops over the board. A wall between two cells is stored on both of them,
// and each wipe of the walls is followed by setting the border again.
const std::uint8_t opposite[9] = {0, dirLeft, dirDown, 0, dirRight, 0, 0, 0, dirUp};

TCell cells[maxCells + 1];
std::uint8_t hsize = 6;
std::uint8_t vsize = 6;
std::uint8_t startCell = 0;
std::uint8_t endCell = 0;
std::uint8_t maxNumber = 0;

static void unlink(TCell& c)
{
    c.inDir = 0;
    c.outDir = 0;
    c.next = 0;
    c.prev = 0;
}

bool innerEdge(std::uint8_t cell, std::uint8_t dir)
{
    const int column = (cell - 1) % hsize;
    const int row = (cell - 1) / hsize;
    switch (dir) {
    case dirRight: return column < hsize - 1;
    case dirUp: return row > 0;
    case dirLeft: return column > 0;
    case dirDown: return row < vsize - 1;
    default: return false;
    }
}

void clearPath()
{
    for (int i = 1; i <= boardCells(); ++i)
        unlink(cells[i]);
}

// On a 6 x 6 board cell 1 gets left and up, 4 | 2 = 6, and cell 36 gets right and down, 1 | 8 = 9.
std::uint8_t borderWalls(int cell, int columns, int rows)
{
    const int x = (cell - 1) % columns;
    const int y = (cell - 1) / columns;
    return static_cast<std::uint8_t>((x == 0 ? dirLeft : 0) | (y == 0 ? dirUp : 0) |
                                     (x == columns - 1 ? dirRight : 0) | (y == rows - 1 ? dirDown : 0));
}

void setBorderWalls()
{
    // This only adds bits. Walls from an earlier size would stay, so the callers here empty the
    // walls first.
    for (int i = 1; i <= boardCells(); ++i)
        cells[i].walls |= borderWalls(i, hsize, vsize);
}

void resetBoard()
{
    // Covers the whole array, also the cells beyond the current size, but leaves startCell,
    // endCell and maxNumber as they were.
    for (TCell& c : cells)
        c = TCell{};
    setBorderWalls();
}

void clearPuzzle()
{
    // next and prev survive on purpose: "clear" empties the puzzle, not the links.
    for (int i = 1; i <= boardCells(); ++i) {
        TCell& c = cells[i];
        c.number = 0;
        c.walls = 0;
        c.inDir = 0;
        c.outDir = 0;
    }
    setBorderWalls();
}

bool numberOnBoard(int n)
{
    for (int i = 1; i <= boardCells(); ++i)
        if (cells[i].number == n)
            return true;
    return false;
}

// Gives the cell the lowest number not in use: with 1, 2 and 4 on the board it gets 3. A cell that
// already has a number keeps it.
void placeNumber(std::uint8_t cell, bool remove)
{
    if (remove) {
        cells[cell].number = 0;
        return;
    }
    if (cells[cell].number != 0)
        return;
    int n = 1;
    while (numberOnBoard(n))
        ++n;
    cells[cell].number = static_cast<std::uint8_t>(n);
}

void resizeBoard(std::uint8_t columns, std::uint8_t rows)
{
    // The size goes in first because resetBoard works out the border walls from it.
    hsize = columns;
    vsize = rows;
    resetBoard();
}

void setWallSide(std::uint8_t cell, std::uint8_t dir, bool present)
{
    std::uint8_t& walls = cells[cell].walls;
    // ~dir also sets the bits above the four directions, and the mask drops them: clearing up (2)
    // from 15 gives 13.
    walls = static_cast<std::uint8_t>((present ? walls | dir : walls & ~dir) & allWalls);
}

void setWall(std::uint8_t cell, std::uint8_t dir, bool present)
{
    setWallSide(cell, dir, present);
    // The neighbour is found without an edge test. With 6 columns, right of cell 6 would be cell
    // 7, which starts the next row.
    setWallSide(neighbour(cell, dir), opposite[dir], present);
}

bool pathLinksSound(std::uint8_t columns, std::uint8_t rows)
{
    const int count = columns * rows;
    if (count < 1 || count > maxCells)
        return false;
    // The last 1 wins, as in checkNumbering. Without a 1, start stays 0, and the board passes only
    // if every cell is unlinked.
    int start = 0;
    for (int i = 1; i <= count; ++i)
        if (cells[i].number == 1)
            start = i;

    bool onPath[maxCells + 1] = {};
    int c = start;
    if (c != 0) {
        if (cells[c].inDir != 0 || cells[c].prev != 0)
            return false;
        onPath[c] = true;
        // Each step is worked out from outDir and the given size, then compared with the links
        // stored in both cells. A link to a cell already on the path fails, so a loop cannot keep
        // the walk going.
        while (cells[c].next != 0) {
            const TCell& a = cells[c];
            const int x = (c - 1) % columns;
            const int y = (c - 1) / columns;
            int b;
            switch (a.outDir) {
            case dirRight: b = x < columns - 1 ? c + 1 : 0; break;
            case dirUp: b = y > 0 ? c - columns : 0; break;
            case dirLeft: b = x > 0 ? c - 1 : 0; break;
            case dirDown: b = y < rows - 1 ? c + columns : 0; break;
            default: b = 0;
            }
            if (b == 0 || a.next != b || onPath[b] || cells[b].inDir != a.outDir || cells[b].prev != c)
                return false;
            onPath[b] = true;
            c = b;
        }
        // The last cell has no next, so a direction leading out of it would contradict that.
        if (cells[c].outDir != 0)
            return false;
    }
    for (int i = 1; i <= count; ++i) {
        const TCell& t = cells[i];
        if (!onPath[i] && (t.inDir | t.outDir | t.next | t.prev) != 0)
            return false;
    }
    return true;
}

void resetBoardState()
{
    hsize = 6;
    vsize = 6;
    startCell = 0;
    endCell = 0;
    maxNumber = 0;
    resetBoard();
}

BoardState boardState()
{
    BoardState state{};
    std::copy(std::begin(cells), std::end(cells), std::begin(state.cells));
    state.hsize = hsize;
    state.vsize = vsize;
    state.startCell = startCell;
    state.endCell = endCell;
    state.maxNumber = maxNumber;
    return state;
}

void setBoardState(const BoardState& state)
{
    std::copy(std::begin(state.cells), std::end(state.cells), std::begin(cells));
    hsize = state.hsize;
    vsize = state.vsize;
    startCell = state.startCell;
    endCell = state.endCell;
    maxNumber = state.maxNumber;
}

bool sameBoard(const BoardState& a, const BoardState& b)
{
    // Every array entry is compared, also those beyond the size, so a difference there makes two
    // states differ.
    const auto sameCell = [](const TCell& x, const TCell& y) {
        return x.number == y.number && x.walls == y.walls && x.inDir == y.inDir && x.outDir == y.outDir
               && x.next == y.next && x.prev == y.prev;
    };
    return a.hsize == b.hsize && a.vsize == b.vsize
           && std::equal(std::begin(a.cells), std::end(a.cells), std::begin(b.cells), sameCell);
}

}  // namespace lum
