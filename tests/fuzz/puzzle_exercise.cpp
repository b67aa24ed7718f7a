// Arbitrary bytes through the file reader, the checks and both searches.
#include "tests/fuzz/puzzle_exercise.h"

#include <cstring>
#include <functional>

#include "core/board.h"
#include "core/checks.h"
#include "core/search.h"
#include "io/puzzle_by_path.h"
#include "io/puzzle_load.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/support/board_search.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/reference_search.h"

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

// Every edge cell has its walls on the board's edge, whatever the file held.
void requireBorderWalls()
{
    for (int i = 1; i <= boardCells(); ++i) {
        const int x = (i - 1) % hsize, y = (i - 1) / hsize;
        const std::uint8_t w = cells[i].walls;
        require((x > 0 || w & dirLeft) && (y > 0 || w & dirUp) && (x < hsize - 1 || w & dirRight)
                    && (y < vsize - 1 || w & dirDown),
                "an opened file lacks a border wall");
    }
}

void searchBounded()
{
    if (boardCells() <= sliceSearchCells) {
        const test::SearchRun run = test::runSliceSearch();
        requireSoundOutcome(run.status);
        require(run.status != searchPaused, "the slice search pauses on a small board");
    }
    clearPath();
    SearchLimits limits;
    limits.maxNodes = fastSearchNodes;
    requireSoundOutcome(test::sliceStatus(test::solveBoard(limits).outcome));
}

// Runs one load from the program's start state and everything that follows an open.
void exerciseLoad(const std::function<OpenResult()>& load)
{
    resetBoardState();
    resetSearchState();
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);

    const OpenResult result = load();
    if (result != openOk) {
        require(result == openFormatError || result == openWrongType, "a failed open has an unknown result");
        require(hsize == 6 && vsize == 6 && std::memcmp(before, cells, sizeof before) == 0,
                "a failed open changes the board");
        return;
    }
    require(sizesInRange(), "an opened file has sizes out of range");
    require(pathLinksSound(hsize, vsize), "an opened file has unsound path links");
    requireBorderWalls();
    if (checkNumbering()) {
        parityPrecheck();
        searchBounded();
    }
    requireSaveImageReadsBack();
}

}  // namespace

void exercisePuzzleBytes(const std::uint8_t* data, std::size_t size)
{
    exerciseLoad([&] { return loadPuzzle(data, size); });
}

void exercisePuzzleFile(const std::string& path)
{
    exerciseLoad([&] {
        const PuzzleFileLoad load = loadPuzzleFile(path);
        require(load.file.ok(), "a corpus file cannot be read");
        return load.code;
    });
}

}  // namespace lum::fuzz
