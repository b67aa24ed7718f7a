// Small boards from arbitrary bytes through every search, with their answers compared.
#include "tests/fuzz/engines_exercise.h"

#include <algorithm>
#include <vector>

#include "core/board.h"
#include "core/checks.h"
#include "core/path.h"
#include "core/path_board.h"
#include "core/search.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/support/board_search.h"
#include "tests/support/path_rules.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/reference_search.h"

namespace lum::fuzz {

namespace {

// Each size runs from 3 to 6: under the sanitizers the counter and the fast search need up to a
// few milliseconds on a 5 x 5 board, and tens of milliseconds on some 6 x 6 ones.
constexpr int sizeChoices = 4;

// Boards whose search needs more tries get only the fast search, its outcome checked for soundness;
// few 5 x 5 boards come near this, some 6 x 6 ones do.
constexpr std::uint64_t referenceTries = 20000;

void readBoard(const std::uint8_t* data, std::size_t size)
{
    const int sizes = (size > 0 ? data[0] : 0) % (sizeChoices * sizeChoices);
    test::emptyBoard(minSize + sizes % sizeChoices, minSize + sizes / sizeChoices);
    for (int c = 1; c <= boardCells() && static_cast<std::size_t>(c) < size; ++c) {
        cells[c].walls = static_cast<std::uint8_t>(data[c] & 15);
        cells[c].number = static_cast<std::uint8_t>(data[c] >> 4);
    }
    setBorderWalls();
}

bool numbersRepeat()
{
    bool seen[16] = {};
    for (int c = 1; c <= boardCells(); ++c) {
        const std::uint8_t n = cells[c].number;
        if (n != 0 && seen[n])
            return true;
        seen[n] = true;
    }
    return false;
}

// Whether some inner edge has a wall on one of its sides only, as the searches read the board.
bool wallOnOneSide()
{
    PathBoard board;
    board.load(boardState());
    return board.oneWay;
}

// Every engine on the puzzle held in the cells (no path). Leaves the fast search's answer in the
// cells.
void compareEngines()
{
    const std::vector<TCell> puzzle(cells, cells + maxCells + 1);
    const auto restore = [&puzzle]() { std::copy(puzzle.begin(), puzzle.end(), cells); };

    test::ReferenceSearch reference;
    reference.maxTries = referenceTries;
    const bool solved = reference.solve();
    if (reference.outOfTries) {  // too long to compare, but the fast search's answer must be sound
        requireSoundOutcome(test::sliceStatus(test::solveBoard().outcome));
        return;
    }
    const std::vector<int> path = solved ? pathCells() : std::vector<int>{startCell};
    require(!solved || test::followsTheRules(path), "the reference's solution breaks the rules");
    require(!solved || parityPrecheck(), "a solution where the parity precheck rules one out");

    restore();
    const test::SearchRun slice = test::runSliceSearch(1);
    require(slice.status != searchPaused, "the slice search outlasts a call where the reference ends");
    require(slice.status == (solved ? searchSolved : searchNoSolution), "slice search and reference differ in outcome");
    require(slice.tries == reference.tries, "slice search and reference differ in tries");
    require(slice.path == path, "slice search and reference differ in path");

    restore();
    const SolutionCount count = test::countBoard(2);
    require(!count.stopped, "the counter stops without a bound");
    require(test::noPathFields(), "the counter changes the path fields");
    // The search's solutions are among those the counter counts. The counter may find one that the
    // search passes over in two cases: with repeated numbers, as the search's retreat from a
    // repeated number lowers the expected number for the tries after it (fast_search.cpp says
    // more); and with a wall on one side only, as the search's look-ahead counts a cell's exits by
    // its own walls and so may give up on a cell that can still be entered and left.
    require(!solved || count.found > 0, "the counter finds no solution where the search finds one");
    require(solved || count.found == 0 || numbersRepeat() || wallOnOneSide(),
            "the counter finds a solution where the search finds none, with no number repeated and no one-sided wall");
    const std::vector<int> found(count.lastFound.begin(), count.lastFound.end());
    require(count.found > 0 ? test::followsTheRules(found) : found.empty(),
            "the counter's last path breaks the rules");
    require(!solved || count.found != 1 || found == path, "the counter's only solution is not the search's");

    const FastSearchResult fast = test::solveBoard();
    require(test::sliceStatus(fast.outcome) == slice.status, "fast search and slice search differ in outcome");
    require(pathCells() == path, "fast search and slice search differ in path");
    requireSoundOutcome(slice.status);
}

}  // namespace

void exerciseEngineBytes(const std::uint8_t* data, std::size_t size)
{
    readBoard(data, size);
    if (checkNumbering())
        compareEngines();
    requireSaveImageReadsBack();
}

}  // namespace lum::fuzz
