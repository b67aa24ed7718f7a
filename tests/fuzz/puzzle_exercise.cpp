// Arbitrary bytes through the file reader, the checks and both searches.
#include "puzzle_exercise.h"

#include <cstring>

#include "board.h"
#include "checks.h"
#include "fast_search.h"
#include "fuzz_checks.h"
#include "puzzle_load.h"
#include "puzzle_setup.h"
#include "reference_search.h"
#include "search.h"

namespace lum::fuzz {

namespace {

// The slice search runs to its end only on boards this small, where it needs a few thousand tries
// at most: one of its calls may make a million, far too many for a fuzzer.
constexpr int sliceSearchCells = 16;

// The fast search's bound on any board: enough to reach deep into the completion search, which
// under the sanitizers needs up to 0.1 ms a node on the largest boards.
constexpr std::uint64_t fastSearchNodes = 200;

bool sizesInRange()
{
    return hsize >= minSize && hsize <= maxSize && vsize >= minSize && vsize <= maxSize;
}

// Whether every inner edge is closed on both sides or on neither.
bool wallsOnBothSides()
{
    for (int c = 1; c <= boardCells(); ++c) {
        const auto cell = static_cast<std::uint8_t>(c);
        const bool lastColumn = c % hsize == 0, lastRow = c > boardCells() - hsize;
        if (!lastColumn && !(cells[cell].walls & dirRight) != !(cells[cell + 1].walls & dirLeft))
            return false;
        if (!lastRow && !(cells[cell].walls & dirDown) != !(cells[cell + hsize].walls & dirUp))
            return false;
    }
    return true;
}

void searchBounded()
{
    if (boardCells() <= sliceSearchCells) {
        const test::SearchRun run = test::runSliceSearch();
        requireSoundOutcome(run.status);
        require(run.status != searchPaused, "the slice search pauses on a small board");
    }
    // A wall stored on one side only still trips the fast search (engines_fuzzer finds it within
    // seconds); until it handles one, it runs here on the other boards only.
    if (!wallsOnBothSides())
        return;
    clearPath();
    SearchLimits limits;
    limits.maxNodes = fastSearchNodes;
    requireSoundOutcome(fastSearch(limits).status);
}

}  // namespace

void exercisePuzzleBytes(const std::uint8_t* data, std::size_t size)
{
    resetBoardState();
    resetSearchState();
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);

    const std::uint8_t result = loadPuzzle(data, size);
    if (result != openOk) {
        require(result == openFormatError || result == openWrongType, "a failed open has an unknown result");
        require(hsize == 6 && vsize == 6 && std::memcmp(before, cells, sizeof before) == 0,
                "a failed open changes the board");
        return;
    }
    require(sizesInRange(), "an opened file has sizes out of range");
    require(pathLinksSound(hsize, vsize), "an opened file has unsound path links");
    setBorderWalls();
    if (checkNumbering()) {
        parityPrecheck();
        searchBounded();
    }
    requireSaveImageReadsBack();
}

}  // namespace lum::fuzz
