// The slice search run to its end, and its plain recursive reference.
#include "tests/support/reference_search.h"

#include "core/board.h"
#include "core/path.h"
#include "core/search.h"
#include "tests/support/puzzle_setup.h"

namespace lum::test {

// Clearing comes first because searchStep carries on from a paused search. By the first test of
// the bound one call is counted, so a maxCalls of 0 never matches there.
SearchRun runSliceSearch(int maxCalls)
{
    clearPath();
    resetSearchState();
    SearchRun run{searchBegin, 0, 0, {}};
    do {
        searchStep(run.status);
        ++run.calls;
    } while (run.status == searchPaused && run.calls != maxCalls);
    run.tries = searchTries;
    run.path = pathCells();
    return run;
}

bool ReferenceSearch::solve()
{
    // The start cell is already taken: 36 cells leave 35 to enter.
    left = boardCells() - 1;
    return extend(startCell);
}

bool ReferenceSearch::extend(std::uint8_t cur)
{
    static constexpr std::uint8_t compass[] = {dirRight, dirUp, dirLeft, dirDown};
    const std::uint8_t in = cells[cur].inDir;
    // Doubling a direction bit turns left; dirDown has no next bit and wraps to dirRight.
    const std::uint8_t left90 = in == dirDown ? dirRight : static_cast<std::uint8_t>(in << 1);
    const std::uint8_t turns[] = {in, left90, opposite[left90]};
    const bool atStart = cur == startCell;
    for (int k = 0; k < (atStart ? 4 : 3); ++k) {
        const std::uint8_t dir = atStart ? compass[k] : turns[k];
        // Tested before counting, so maxTries 5 refuses the sixth try. Callers then undo their own
        // moves and are refused in turn.
        if (tries == maxTries && maxTries != 0) {
            outOfTries = true;
            return false;
        }
        ++tries;
        if (cells[cur].walls & dir)
            continue;
        const std::uint8_t n = neighbour(cur, dir);
        TCell& t = cells[n];
        if (t.inDir != 0 || t.number == 1 || t.number > expected)
            continue;
        cells[cur].outDir = dir;
        cells[cur].next = n;
        t.inDir = dir;
        t.prev = cur;
        if (t.number == expected)
            ++expected;
        --left;
        if (t.number == maxNumber && left == 0)
            return true;
        const bool undo = t.number == maxNumber || left == 0 || deadEnd(cur);
        if (!undo && extend(n))
            return true;
        // A numbered cell was entered as the expected one, so undoing 3 puts expected back from 4
        // to 3.
        if (t.number != 0)
            expected = t.number;
        t = TCell{t.number, t.walls, 0, 0, 0, 0};
        ++left;
        cells[cur].outDir = 0;
        cells[cur].next = 0;
    }
    return false;
}

}  // namespace lum::test
