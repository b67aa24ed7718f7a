// The path search: depth-first, resumable in slices, with a one-step look-ahead.
//
// The search builds the path directly in the cells' link fields. Its whole position is four bytes:
// the direction to try next, the path's last cell, the next number the path must meet, and how many
// cells are still off the path. From the last cell it tries straight on, then a left turn, then a
// right turn (the start cell tries all four directions). A step is accepted into a cell that is off
// the path, is not the start, and holds no number above the expected one. The cell with the highest
// number may only be the path's last cell, so a step onto it is undone unless it fills the board.
// After each other step the look-ahead looks at the free neighbours of the cell just left: one that
// keeps fewer than two free exits could only be a dead end, so the step is undone at once.
// Running out of directions at a cell retreats one cell; running out at the start ends the search.
//
// Every try counts down the slice's budget; when it runs out the four bytes are saved and the call
// returns, and the next call goes on with exactly the try it did not make. The working state is kept
// in locals during a call (the cells are bytes, so the compiler would otherwise reload every global
// after each store) and nothing is allocated.
#include "search.h"

#include "board.h"

namespace lum {

std::uint8_t savedDir = 0;
std::uint8_t savedCell = 0;
std::uint8_t savedNumber = 0;
std::uint8_t savedLeft = 0;
std::uint64_t searchTries = 0;

namespace {

// What the search reads of the board, copied into locals once per call.
struct BoardView {
    TCell* cs;
    int delta[9];  // index offset of the neighbour, by direction code
    std::uint8_t start;
    std::uint8_t end;

    BoardView()
        : cs(cells), delta{0, 1, -hsize, 0, -1, 0, 0, 0, hsize}, start(startCell), end(endCell)
    {
    }

    std::uint8_t across(std::uint8_t cell, std::uint8_t dir) const
    {
        return static_cast<std::uint8_t>(cell + delta[dir]);
    }

    std::uint8_t freeExits(std::uint8_t cell) const
    {
        const std::uint8_t walls = cs[cell].walls;
        std::uint8_t count = 0;
        for (std::uint8_t dir = dirRight; dir <= dirDown; dir = static_cast<std::uint8_t>(dir << 1))
            if (!(walls & dir) && cs[across(cell, dir)].inDir == 0)
                ++count;
        return count;
    }

    bool deadEnd(std::uint8_t cell) const
    {
        const std::uint8_t walls = cs[cell].walls;
        for (std::uint8_t dir = dirRight; dir <= dirDown; dir = static_cast<std::uint8_t>(dir << 1)) {
            if (walls & dir)
                continue;
            const std::uint8_t n = across(cell, dir);
            if (n == start || n == end || cs[n].inDir != 0)
                continue;
            if (freeExits(n) < 2)
                return true;
        }
        return false;
    }
};

}  // namespace

std::uint8_t freeExits(std::uint8_t cell)
{
    return BoardView().freeExits(cell);
}

bool deadEnd(std::uint8_t cell)
{
    return BoardView().deadEnd(cell);
}

void resetSearchState()
{
    savedDir = savedCell = savedNumber = savedLeft = 0;
    searchTries = 0;
}

void searchStep(std::uint8_t& status)
{
    std::uint8_t dir;       // direction to try next at the current cell
    std::uint8_t cur;       // the path's last cell
    std::uint8_t expected;  // next number the path must meet; higher ones may not be entered yet
    std::uint8_t left;      // board cells not yet on the path

    if (status == searchBegin) {
        left = static_cast<std::uint8_t>(boardCells() - 1);
        cells[startCell].inDir = 0;
        dir = dirRight;
        expected = 2;
        cur = startCell;
        searchTries = 0;
    } else if (status == searchPaused) {
        dir = savedDir;
        cur = savedCell;
        expected = savedNumber;
        left = savedLeft;
    } else {
        return;
    }

    const BoardView view;
    TCell* const cs = view.cs;
    const std::uint8_t top = maxNumber;
    std::uint64_t tries = searchTries;
    std::uint32_t countdown = sliceBudget;

    // Takes the last cell off the path; the direction becomes the step just taken back.
    auto retreat = [&]() {
        TCell& x = cs[cur];
        if (x.number != 0)
            expected = x.number;
        const std::uint8_t p = x.prev;
        x.inDir = x.outDir = x.next = x.prev = 0;
        ++left;
        dir = cs[p].outDir;
        cs[p].outDir = 0;
        cs[p].next = 0;
        cur = p;
    };

    for (;;) {
        if (--countdown == 0) {
            savedDir = dir;
            savedCell = cur;
            savedNumber = expected;
            savedLeft = left;
            searchTries = tries;
            status = searchPaused;
            return;
        }
        ++tries;

        TCell& c = cs[cur];
        if (!(c.walls & dir)) {
            const std::uint8_t n = view.across(cur, dir);
            TCell& t = cs[n];
            if (t.inDir == 0 && t.number != 1 && t.number <= expected) {
                c.outDir = dir;
                c.next = n;
                t.inDir = dir;
                t.prev = cur;
                if (t.number == expected)
                    ++expected;
                --left;
                const std::uint8_t from = cur;
                cur = n;
                if (t.number == top && left == 0) {
                    searchTries = tries;
                    status = searchSolved;
                    return;
                }
                if (t.number != top && left != 0 && !view.deadEnd(from))
                    continue;  // straight on from the new cell
                retreat();
            }
        }

        // Next direction at the current cell: right, up, left, down and round again.
        for (;;) {
            dir = dir == dirDown ? dirRight : static_cast<std::uint8_t>(dir << 1);
            if (cur == view.start) {
                if (dir == dirRight) {
                    searchTries = tries;
                    status = searchNoSolution;
                    return;
                }
                break;
            }
            const std::uint8_t in = cs[cur].inDir;
            if (dir == opposite[in])
                continue;  // the way back is no try
            if (dir != in)
                break;
            retreat();  // every direction of this cell has been tried
        }
    }
}

}  // namespace lum
