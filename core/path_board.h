// The board and the position as the path searches read them, and the work a run may do.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/search_limits.h"

namespace lum {

// The four directions in compass order: step[cell][k] and link[cell][k] below and bit k of the
// completion search's edge masks stand for compass[k].
constexpr std::uint8_t compass[4] = {dirRight, dirUp, dirLeft, dirDown};
constexpr int toRight = 0, toUp = 1, toLeft = 2, toDown = 3;  // their indices

// The compass index of the way back.
constexpr int backward(int k) { return (k + 2) & 3; }

// The board as the path searches read it, copied once per run.
//
// A wall may stand on one side of an edge only (a hand-made file can hold that). A step reads the
// walls of the cell it leaves, so such an edge may be crossed one way and not the other: `step`
// holds the ways out of each cell, `link` the edges a path may use in at least one direction.
struct PathBoard {
    int count;                              // board cells
    int columns;                            // board columns
    std::uint8_t start, end, top;           // start cell, end cell, highest number
    std::uint8_t number[maxCells + 1];      // clue numbers
    std::uint8_t step[maxCells + 1][4];     // neighbour across each edge open on the cell's side, in compass order; else 0
    std::uint8_t link[maxCells + 1][4];     // neighbour across each edge open on either side, in compass order; else 0
    std::int8_t colour[maxCells + 1];       // checkerboard colour, +1 or -1
    bool oneWay;                            // some edge may be crossed one way only

    // Copies a board and the numbering check's findings.
    void load(const BoardState& board);
};

// Work counted against the bounds of one run.
class RunBudget {
public:
    explicit RunBudget(const SearchLimits& limits) : limits_(limits) {}

    // Counts one step or branch; true when the run must stop.
    bool spend();

    // Asks the limits' poll whether to stop, counting no node: for long work between nodes.
    bool interrupted();

    bool stopped() const { return stopped_; }
    std::uint64_t used() const { return used_; }

private:
    const SearchLimits limits_;
    std::uint64_t used_ = 0;
    bool stopped_ = false;
};

// Whether two pieces of path may join at their ends a and b with the numbers in order: consecutive
// numbered cells along a path hold consecutive numbers. Each end comes with its piece's number
// nearest to it (0 for a piece without numbers) and the way the numbers run towards it (+1 rising,
// -1 falling, 0 unknown). When they may, `rise` gets the way the numbers run on the joined piece
// towards b's far end.
inline bool numbersJoin(std::uint8_t nearA, std::int8_t riseA, std::uint8_t nearB, std::int8_t riseB, std::int8_t& rise)
{
    if (nearA != 0 && nearB != 0) {
        if (nearB == nearA + 1 && riseA >= 0 && riseB <= 0)
            rise = 1;
        else if (nearA == nearB + 1 && riseA <= 0 && riseB >= 0)
            rise = -1;
        else
            return false;
    } else {
        rise = nearA != 0 ? riseA : static_cast<std::int8_t>(-riseB);
    }
    return true;
}

// numbersJoin where copies of one number count as a whole (see PathPosition::copy): each end also
// says whether its piece holds a copy between the end and its nearest number (anywhere on the piece
// when it has none). A join that closes the stretch between two numbers lets copies lie there only
// from `copiesAfter` up, and the stretch from `copiesAfter` to the number after must hold one.
inline bool numbersJoin(std::uint8_t nearA, std::int8_t riseA, bool copyA, std::uint8_t nearB, std::int8_t riseB,
                        bool copyB, std::uint8_t copiesAfter, std::int8_t& rise)
{
    if (!numbersJoin(nearA, riseA, nearB, riseB, rise))
        return false;
    if (copiesAfter == 0 || nearA == 0 || nearB == 0)
        return true;
    const std::uint8_t low = nearA < nearB ? nearA : nearB;
    return copyA || copyB ? low >= copiesAfter : low != copiesAfter;
}

// What a piece's end says of copies (see numbersJoin) once its nearest number and the way its
// numbers run are known: the stretch beyond the end then lies above `copiesAfter`, where copies may
// lie or not, so the end need not say; just after it, where one must lie; or below it, where none
// may. -1 when a copy lies where none may, else whether the end says the piece holds one.
inline int copyBeyond(std::uint8_t near, std::int8_t rise, bool copy, std::uint8_t copiesAfter)
{
    if (copiesAfter == 0 || near == 0 || rise == 0)
        return copy;
    const int low = rise > 0 ? near : near - 1;
    if (low > copiesAfter)
        return 0;
    if (low < copiesAfter)
        return copy ? -1 : 0;
    return copy;
}

// Joins the pieces of path ending at x and at y in the tables kept at pieces' ends: the other end,
// the cells on the piece, the number nearest to the end and the way the numbers run towards it (as
// numbersJoin takes them); `joinedRise` is what numbersJoin gave for the join. The joined piece's
// ends are the far ends of the two. `copy`, when given, holds of each end whether its piece holds a
// copy between the end and its nearest number, as numbersJoin takes it.
inline void joinPieces(std::uint8_t* other, std::uint8_t* length, std::uint8_t* near, std::int8_t* rise,
                       std::uint8_t x, std::uint8_t y, std::int8_t joinedRise, bool* copy = nullptr)
{
    const std::uint8_t a = other[x], b = other[y];
    if (copy != nullptr) {
        // A far end of a piece without numbers now reaches the other piece's nearest number.
        const bool copyA = copy[a] || (near[a] == 0 && copy[y]);
        const bool copyB = copy[b] || (near[b] == 0 && copy[x]);
        copy[a] = copyA;
        copy[b] = copyB;
    }
    const std::uint8_t p = near[x], q = near[y];
    const std::uint8_t nearA = near[a] != 0 ? near[a] : q;
    const std::uint8_t nearB = near[b] != 0 ? near[b] : p;
    const int cells = length[x] + length[y];
    other[a] = b;
    other[b] = a;
    length[a] = length[b] = static_cast<std::uint8_t>(cells);
    near[a] = nearA;
    near[b] = nearB;
    rise[b] = joinedRise;
    rise[a] = static_cast<std::int8_t>(-joinedRise);
}

// A position to complete: a path from the head through every free cell to the end cell.
struct PathPosition {
    const bool* free;        // by cell: off the path so far
    std::uint8_t head;       // the path's last cell
    int left;                // free cells, the end cell among them
    std::uint8_t expected;   // the next number due
    bool inOrder;            // the free numbered cells must be met in the order expected, expected + 1, ...;
                             // false to ignore numbers
    // When set, a completion is looked for from the head's end as the slice search tries its
    // steps, straight on first, then left, then right, so that the one found tends to be the one
    // that search meets first; `arrivedBy` is the direction of the step onto the head, 0 at the start.
    bool inTryOrder = false;
    std::uint8_t arrivedBy = 0;
    // When set, the numbers as the order counts them, by cell, in place of the board's, and the
    // highest of them (see fast_search.cpp on repeated numbers).
    const std::uint8_t* counted = nullptr;
    std::uint8_t countedTop = 0;
    // When set, the free cells that hold copies of one number standing on several, which count as
    // a whole (see fast_search.cpp): they are blank to `counted`, none may come before the number
    // `copiesAfter` as counted, and one must come between it and the number after.
    const bool* copy = nullptr;
    std::uint8_t copiesAfter = 0;
    // When set, only completions that the slice search's look-ahead lets through count: after each
    // step but the last, every free cell other than the end that the cell left behind may step onto
    // keeps two ways out by its own walls (the start counting as one). Where a wall stands on one
    // side of an edge only, the look-ahead turns down paths that cross it into such a cell.
    bool lookAhead = false;
    // When not 0, the largest allowance of branches a run may take (see Completion::count); a
    // position that needs more is left undecided.
    std::uint64_t mostAllowance = 0;

    // The number of a cell as the order counts it; 0 for none, and for every cell when numbers are
    // ignored.
    std::uint8_t numberOf(const PathBoard& board, int cell) const
    {
        return !inOrder ? 0 : counted != nullptr ? counted[cell] : board.number[cell];
    }

    std::uint8_t topOf(const PathBoard& board) const { return counted != nullptr ? countedTop : board.top; }

    // Whether the cell holds a copy that counts as a whole; never when numbers are ignored.
    bool isCopy(int cell) const { return inOrder && copy != nullptr && copy[cell]; }

    // The copies' bound for numbersJoin; 0 when no copies count or numbers are ignored.
    std::uint8_t copiesBound() const { return inOrder && copy != nullptr ? copiesAfter : 0; }
};

}  // namespace lum
