// The verbs of the recorded path and its verdict.
#include "core/path.h"

#include "core/board.h"

namespace lum {

void linkStep(std::uint8_t cell, std::uint8_t dir)
{
    // Both cells record the step, so the path can be walked either way. Former links are not
    // cleared at their other ends: unlink an old step first.
    const std::uint8_t target = neighbour(cell, dir);
    cells[cell].outDir = dir;
    cells[cell].next = target;
    cells[target].inDir = dir;
    cells[target].prev = cell;
}

void unlinkStep(std::uint8_t cell)
{
    TCell& from = cells[cell];
    if (from.next != 0) {
        TCell& to = cells[from.next];
        to.inDir = 0;
        to.prev = 0;
    }
    from.outDir = 0;
    from.next = 0;
}

void setPath(const std::vector<std::uint8_t>& path)
{
    clearPath();
    for (std::size_t i = 1; i < path.size(); ++i)
        for (std::uint8_t dir : {dirRight, dirUp, dirLeft, dirDown})
            if (neighbour(path[i - 1], dir) == path[i])
                linkStep(path[i - 1], dir);
}

void cutPathAfter(std::uint8_t cell)
{
    // Every walk is bounded by the board's size and stays on it: a path visits each cell at most once.
    std::uint8_t last = cell;
    for (int steps = 0; isBoardCell(cells[last].next) && steps < boardCells(); ++steps)
        last = cells[last].next;
    // Walks back from the path's end, reading each cell's prev before the reset wipes it; number
    // and walls are kept.
    for (int steps = 0; last != cell && isBoardCell(last) && steps < boardCells(); ++steps) {
        TCell& passed = cells[last];
        last = passed.prev;
        passed = TCell{passed.number, passed.walls, 0, 0, 0, 0};
    }
    cells[cell].outDir = 0;
    cells[cell].next = 0;
}

std::vector<int> pathCells()
{
    std::vector<int> path;
    for (int c = startCell; isBoardCell(c) && static_cast<int>(path.size()) < boardCells(); c = cells[c].next)
        path.push_back(c);
    return path;
}

PathVerdict judgePath()
{
    unsigned expected = 1;
    int count = 1;
    std::uint8_t c = startCell;
    // The count starts at 1 for the start cell, so a board of 25 cells is full after 24 steps; the
    // bound also ends a walk round a loop.
    for (; cells[c].next != 0 && count < boardCells(); ++count) {
        // With 3 expected, a 4 fails, a 3 raises the expected number to 4, and a blank cell (0) or
        // a lower number passes.
        if (cells[c].number > expected)
            return PathVerdict::sequenceError;
        if (cells[c].number == expected)
            ++expected;
        c = cells[c].next;
    }
    if (count < boardCells())
        return PathVerdict::emptyCells;
    // The loop stops before testing the last cell's number, so that cell is judged only here.
    return cells[c].number == maxNumber ? PathVerdict::solved : PathVerdict::wrongEnd;
}

}  // namespace lum
