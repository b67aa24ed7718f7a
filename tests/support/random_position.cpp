/*
 * Makes random half-finished paths on small numbered boards and counts by trying every step how
 * they can be completed. randomPosition sets up the program's board, copies it into a PathBoard
 * and walks part of a path on it. Both counting functions run the same recursive walk; one of them
 * also drops the steps that lookAheadPasses refuses, so their counts show what that rule costs.
 * The walk marks cells as used in the caller's free array and gives them back before it returns.
 */
#include "tests/support/random_position.h"

#include <algorithm>
#include <vector>

#include "core/board.h"
#include "core/checks.h"
#include "core/random_path.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/random_board.h"

namespace lum::test {

bool randomPosition(std::mt19937& rng, RandomPosition& p)
{
    const int w = 3 + static_cast<int>(rng() % 3), h = 3 + static_cast<int>(rng() % 3), n = w * h;
    emptyBoard(w, h);
    const std::vector<std::uint8_t> path = randomPath(w, h, rng);
    std::vector<int> places = placesAlongPath(n, static_cast<int>(rng() % 7), rng);
    // One time in three the numbers no longer rise along the path, which also gives boards that
    // may have no solution.
    if (rng() % 3 == 0)
        std::shuffle(places.begin(), places.end(), rng);
    numberAlong(path, places);
    addRandomWalls(rng() % 3 == 0 ? static_cast<int>(rng() % 4) : 0, rng);
    if (!checkNumbering())
        return false;

    PathBoard& b = p.board;
    b.load(boardState());
    for (int c = 0; c <= maxCells; ++c)
        p.free[c] = c >= 1 && c <= b.count && c != b.start;
    p.head = b.start;
    p.expected = 2;
    p.left = b.count - 1;
    bool alongPath = path[0] == b.start;
    const int steps = static_cast<int>(rng() % b.count);
    for (int s = 0; s < steps; ++s) {
        std::vector<std::uint8_t> ways;
        // Once false it stays false, so the walk never returns to the known path. Of 8 steps at
        // most the first 4 follow it, and the end cell is never entered.
        alongPath = alongPath && s < steps / 2 && path[s + 1] != b.end;
        if (alongPath) {
            ways.push_back(path[s + 1]);
        } else {
            for (std::uint8_t y : b.step[p.head])
                if (y != 0 && p.free[y] && y != b.end && (b.number[y] == 0 || b.number[y] == p.expected))
                    ways.push_back(y);
        }
        if (ways.empty())
            break;
        p.head = ways[rng() % ways.size()];
        p.free[p.head] = false;
        --p.left;
        p.expected += b.number[p.head] == p.expected;
    }
    return true;
}

void openEdges(const PathBoard& b, const bool* free, std::uint8_t head, std::uint8_t* open)
{
    for (int x = 1; x <= b.count; ++x)
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t y = b.link[x][k];
            // The head is no longer free but still counts as an end of an edge, since the path
            // goes on from it.
            if (y != 0 && (free[y] || y == head) && (free[x] || x == head))
                open[x] |= static_cast<std::uint8_t>(1u << k);
        }
}

namespace {

int walkCompletions(const PathBoard& b, bool* free, std::uint8_t head, int left, int expected, bool inOrder,
                    bool lookAhead, int limit)
{
    int found = 0;
    for (std::uint8_t y : b.step[head]) {
        if (y == 0 || !free[y] || found == limit)
            continue;
        const int n = b.number[y];
        if (inOrder && n != 0 && n != expected)
            continue;
        if (y == b.end) {
            // The end cell closes a walk, which counts only if no other free cell is left over.
            found += left == 1;
            continue;
        }
        free[y] = false;
        // The cell is taken off free first, as lookAheadPasses expects. The recursion gets only
        // what remains of the limit, so the total can't exceed it.
        if (!lookAhead || lookAheadPasses(b, free, head, y))
            found += walkCompletions(b, free, y, left - 1, expected + (inOrder && n == expected), inOrder, lookAhead,
                                     limit - found);
        free[y] = true;
    }
    return found;
}

}  // namespace

int plainCompletions(const PathBoard& b, bool* free, std::uint8_t head, int left, int expected, bool inOrder,
                     int limit)
{
    return walkCompletions(b, free, head, left, expected, inOrder, false, limit);
}

bool lookAheadPasses(const PathBoard& b, const bool* free, std::uint8_t from, std::uint8_t to)
{
    if (to == b.end)
        return true;
    for (std::uint8_t x : b.step[from]) {
        if (x == 0 || !free[x] || x == b.end)
            continue;
        int ways = 0;
        // A corner cell between from and to has only to left as a way, since from is used up: 1 is
        // less than 2 and the step is refused, unless from is the start.
        for (std::uint8_t y : b.step[x])
            ways += y != 0 && (y == b.start || free[y] || y == to);
        if (ways < 2)
            return false;
    }
    return true;
}

int lookAheadCompletions(const PathBoard& b, bool* free, std::uint8_t head, int left, int expected, bool inOrder,
                         int limit)
{
    return walkCompletions(b, free, head, left, expected, inOrder, true, limit);
}

}  // namespace lum::test
