// Arbitrary text through the puzzle ID reader and writer.
#include "tests/fuzz/id_exercise.h"

#include <cstring>
#include <optional>

#include "core/board.h"
#include "io/puzzle_id.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/support/puzzle_setup.h"

namespace lum::fuzz {

namespace {

// A 4 x 3 puzzle with a wall and a path of two steps, which a refused ID must leave alone.
void otherPuzzle()
{
    lum::test::numberedBoard(4, 3, {{1, 1}, {12, 2}});
    setWall(6, dirDown, true);
    cells[1].outDir = dirRight;
    cells[1].next = 2;
    cells[2].inDir = dirLeft;
    cells[2].prev = 1;
}

bool sameState(const BoardState& a, const BoardState& b)
{
    // Compares every byte of the two objects, so a change in any one member counts.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void requireFreshPuzzle()
{
    // Checked before the loop, which divides by hsize and indexes cells up to boardCells().
    require(hsize >= minSize && hsize <= maxSize && vsize >= minSize && vsize <= maxSize, "size out of range");
    for (int i = 1; i <= boardCells(); ++i) {
        const TCell& c = cells[i];
        const int x = (i - 1) % hsize, y = (i - 1) / hsize;
        // Each clause holds when the cell is off that edge or has the wall bit. On 4 columns, cell
        // 8 has x = 7 % 4 = 3, so it needs dirRight.
        require((x > 0 || c.walls & dirLeft) && (y > 0 || c.walls & dirUp) && (x < hsize - 1 || c.walls & dirRight)
                    && (y < vsize - 1 || c.walls & dirDown),
                "a border wall is missing");
        require(c.inDir == 0 && c.outDir == 0 && c.next == 0 && c.prev == 0, "an ID left path fields");
        require(c.number <= maxCells, "a number above the cells");
    }
}

}  // namespace

void exerciseIdText(const std::string& text)
{
    otherPuzzle();
    // Taken before the read, so that a refusal is measured against the wall and path set by
    // otherPuzzle.
    const BoardState before = boardState();
    const IdReading reading = readPuzzleId(text);
    if (!reading.ok) {
        require(!reading.problem.empty(), "a refused ID without a reason");
        require(sameState(before, boardState()), "a refused ID changed the board");
        return;
    }
    require(reading.problem.empty(), "an accepted ID with a problem");
    requireFreshPuzzle();
    // Reading the board's own ID replaces the board, so the first result is kept here for
    // comparison.
    const BoardState accepted = boardState();
    const std::optional<std::string> id = puzzleId();
    require(id.has_value(), "an accepted ID gave a board without an ID");
    const IdReading again = readPuzzleId(*id);
    require(again.ok, "the board's own ID was refused");
    require(sameState(accepted, boardState()), "the board's own ID read back to another puzzle");
    // Compared with the ID written after the first read, not with the input text, so an accepted
    // input may be spelled differently from the ID the board gives.
    require(puzzleId() == id, "the board's own ID read back to another text");
}

}  // namespace lum::fuzz
