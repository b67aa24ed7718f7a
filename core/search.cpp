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
// Each call first builds a few tables from the board, which hold nothing that the four bytes and the
// cells do not: the cell across each edge, a gate per cell that turns the tests of a try into one
// comparison, and each cell's free exits, which every step and retreat keep up to date so that the
// look-ahead reads four counts instead of counting the edges around four cells. A wall may stand on
// one side of an edge only (a hand-made file can hold that): a try reads the walls of the cell it
// leaves, a cell's free exits its own walls, so the tables keep the two apart. The look-ahead can
// judge a step before it is made, since the cells around the one the path leaves never border the
// cell it enters; so a step that would be undone at once is never written, and of its undoing only
// the reset of the expected number is done.
//
// Every try counts down the slice's budget; when it runs out the four bytes are saved and the call
// returns, and the next call goes on with exactly the try it did not make. The working state is kept
// in locals during a call (the cells are bytes, so the compiler would otherwise reload every global
// after each store) and nothing is allocated.
#include "core/search.h"

#include "core/board.h"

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

// Turns within the ring right, up, left, down: a quarter turn to the left, and a half turn.
constexpr unsigned turnLeft(unsigned dir) { return ((dir << 1) | (dir >> 3)) & 15; }
constexpr unsigned turnBack(unsigned dir) { return ((dir << 2) | (dir >> 2)) & 15; }

// The search's own tables for one call, built from the board when the call begins.
//
// `around` gives the cell across each edge, and across a wall of the cell's own the cell itself,
// which is on the path.
//
// `entry` folds the three tests of a try into one: a step into a cell is accepted when its entry is
// not above the expected number. It is `barred` for every cell on the path and every cell holding 1
// (the start among them), and the cell's number (0 for none) for any other. So a try needs no wall
// test either.
//
// `count` is what the look-ahead compares with 2, and nothing else: a cell's free exits when the
// look-ahead would judge it, and at least `unjudged` - 4 for the start, the end and every cell on the
// path. A step onto a cell and the retreat from it update the counts of the neighbours that count it
// as an exit: `watchers` lists, in each direction, the neighbour whose own edge towards the cell is
// open, and the spare slot 0 where there is none (a wall on the neighbour's side, or the border).
// So judging a step reads four counts instead of counting the edges around each neighbour.
class SearchTables {
public:
    explicit SearchTables(const BoardView& view)
    {
        const int columns = hsize;
        for (int c = 1; c <= boardCells(); ++c) {
            const auto cell = static_cast<std::uint8_t>(c);
            const TCell& here = view.cs[c];
            const int column = (c - 1) % columns;
            const bool onBoard[4] = {column != columns - 1, c > columns, column != 0, c + columns <= boardCells()};
            int k = 0;
            for (std::uint8_t dir = dirRight; dir <= dirDown; dir = static_cast<std::uint8_t>(dir << 1), ++k) {
                const std::uint8_t next = view.across(cell, dir);
                around[c][dir] = here.walls & dir ? cell : next;
                watchers[c][k] = onBoard[k] && !(view.cs[next].walls & opposite[dir]) ? next : spare;
            }
            count[c] = view.freeExits(cell);
            if (cell == view.start || cell == view.end)
                count[c] += unjudged;
            const bool onPath = here.inDir != 0;
            if (onPath)
                count[c] += unjudged;
            entry[c] = onPath || here.number == 1 ? barred : here.number;
        }
        count[spare] = 0;
    }

    unsigned across(unsigned cell, unsigned dir) const { return around[cell][dir]; }

    // A try may step into the cell when this is not above the expected number; it is then the
    // cell's number.
    unsigned entryOf(unsigned cell) const { return entry[cell]; }

    // The cell has just been given its inDir.
    void enter(unsigned cell)
    {
        const std::uint8_t* w = watchers[cell];
        --count[w[0]];
        --count[w[1]];
        --count[w[2]];
        --count[w[3]];
        count[cell] += unjudged;
        entry[cell] = barred;
    }

    // The cell's inDir has just gone back to 0; no cell holding 1 ever gets here.
    void leave(unsigned cell, std::uint8_t number)
    {
        const std::uint8_t* w = watchers[cell];
        ++count[w[0]];
        ++count[w[1]];
        ++count[w[2]];
        ++count[w[3]];
        count[cell] -= unjudged;
        entry[cell] = number;
    }

    // Whether the step from a cell on the path in direction `dir` leaves a dead end (deadEnd of the
    // cell once the step is made), judged before it is made: the cells around the one the path
    // leaves never border the cell it enters, so the step changes none of their counts.
    bool leavesDeadEnd(unsigned cell, unsigned dir) const
    {
        const std::uint8_t* n = around[cell];
        const unsigned weak = (count[n[dirRight]] < 2 ? dirRight : 0u) | (count[n[dirUp]] < 2 ? dirUp : 0u) |
                              (count[n[dirLeft]] < 2 ? dirLeft : 0u) | (count[n[dirDown]] < 2 ? dirDown : 0u);
        return (weak & ~dir) != 0;  // the entered cell itself is judged no more
    }

private:
    static constexpr int unjudged = 64;
    static constexpr std::uint8_t barred = 255;  // above any expected number
    static constexpr std::uint8_t spare = 0;     // a count that nothing reads
    std::uint8_t around[maxCells + 1][dirDown + 1];  // by cell and direction code
    std::uint8_t watchers[maxCells + 1][4];          // by cell, in the order right, up, left, down
    int count[maxCells + 1];
    std::uint8_t entry[maxCells + 1];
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

void searchStep(SearchStatus& status)
{
    unsigned dir;       // direction to try next at the current cell
    unsigned cur;       // the path's last cell
    unsigned expected;  // next number the path must meet; higher ones may not be entered yet
    unsigned left;      // board cells not yet on the path

    if (status == searchBegin) {
        left = static_cast<unsigned>(boardCells() - 1);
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
    SearchTables tables(view);
    const unsigned top = maxNumber;
    unsigned in = cs[cur].inDir;  // the current cell's inDir, kept at hand
    std::uint32_t countdown = sliceBudget;

    // Takes the last cell off the path; the direction becomes the step just taken back.
    auto retreat = [&]() {
        TCell& x = cs[cur];
        if (x.number != 0)
            expected = x.number;
        const unsigned p = x.prev;
        x.inDir = x.outDir = x.next = x.prev = 0;
        tables.leave(cur, x.number);
        ++left;
        dir = in;
        cs[p].outDir = 0;
        cs[p].next = 0;
        cur = p;
        in = cs[p].inDir;
    };
    auto finish = [&](SearchStatus result) {
        searchTries += sliceBudget - countdown;  // the tries this call made
        status = result;
    };

    for (;;) {
        if (--countdown == 0) {
            savedDir = static_cast<std::uint8_t>(dir);
            savedCell = static_cast<std::uint8_t>(cur);
            savedNumber = static_cast<std::uint8_t>(expected);
            savedLeft = static_cast<std::uint8_t>(left);
            ++countdown;  // this try is not made
            finish(searchPaused);
            return;
        }

        const unsigned n = tables.across(cur, dir);
        const unsigned number = tables.entryOf(n);
        if (number <= expected) {
            // Accepted. The step is undone at once onto the highest number unless it fills the board,
            // when it fills the board anywhere else, and when it leaves a dead end behind. Such a step
            // is not written at all; of its undoing only the reset of the expected number is left.
            const bool fills = left == 1;
            if (number == top ? !fills : fills || tables.leavesDeadEnd(cur, dir)) {
                if (number != 0)
                    expected = number;
            } else {
                TCell& c = cs[cur];
                TCell& t = cs[n];
                c.outDir = static_cast<std::uint8_t>(dir);
                c.next = static_cast<std::uint8_t>(n);
                t.inDir = static_cast<std::uint8_t>(dir);
                t.prev = static_cast<std::uint8_t>(cur);
                tables.enter(n);
                --left;
                if (number == top) {
                    finish(searchSolved);
                    return;
                }
                if (number == expected)
                    ++expected;
                cur = n;
                in = dir;
                continue;  // straight on from the new cell
            }
        }

        // Next direction at the current cell: turn left, but never back the way the path came; back
        // where it began (at right for the start cell), every direction has been tried.
        for (;;) {
            dir = turnLeft(dir);
            if (dir == turnBack(in))
                dir = turnLeft(dir);
            if (dir != (in != 0 ? in : dirRight))
                break;
            if (cur == view.start) {
                finish(searchNoSolution);
                return;
            }
            retreat();
        }
    }
}

}  // namespace lum
