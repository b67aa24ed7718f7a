// Arbitrary bytes through the file reader, the checks and the search.
#include "puzzle_exercise.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "board.h"
#include "checks.h"
#include "file_format.h"
#include "puzzle_by_path.h"
#include "puzzle_load.h"
#include "search.h"

namespace lum::fuzz {

namespace {

// Enough to pause and resume the search, few enough to keep the fuzzer quick.
constexpr int maxSlices = 2;

void require(bool promise)
{
    if (!promise)
        std::abort();
}

bool sizesInRange()
{
    return hsize >= minSize && hsize <= maxSize && vsize >= minSize && vsize <= maxSize;
}

// Packs the board, loads the bytes again and requires the same board back.
void requireRoundTrip()
{
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);
    const std::uint8_t columns = hsize, rows = vsize;
    packBoard();
    const std::vector<std::uint8_t> bytes = bufferBytes();
    require(bytes.size() == 4u * (columns * rows + 3));
    require(loadPuzzle(bytes.data(), bytes.size()) == openOk);
    require(hsize == columns && vsize == rows);
    require(std::memcmp(before, cells, sizeof before) == 0);
}

// Every edge cell has its walls on the board's edge, whatever the file held.
void requireBorderWalls()
{
    for (int i = 1; i <= boardCells(); ++i) {
        const int x = (i - 1) % hsize, y = (i - 1) / hsize;
        const std::uint8_t w = cells[i].walls;
        require((x > 0 || w & dirLeft) && (y > 0 || w & dirUp) && (x < hsize - 1 || w & dirRight)
                && (y < vsize - 1 || w & dirDown));
    }
}

void searchAFewSlices()
{
    clearPath();
    std::uint8_t status = searchBegin;
    for (int slice = 0; slice < maxSlices && (slice == 0 || status == searchPaused); ++slice)
        searchStep(status);
    require(status == searchPaused || status == searchSolved || status == searchNoSolution);
    require(pathLinksSound(hsize, vsize));
    if (status == searchSolved) {
        int length = 0;
        for (int c = startCell; c != 0 && length <= boardCells(); c = cells[c].next)
            ++length;
        require(length == boardCells());
    }
}

// Runs one load from the program's start state and everything that follows an open.
void exerciseLoad(const std::function<std::uint8_t()>& load)
{
    resetBoardState();
    resetSearchState();
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);

    const std::uint8_t result = load();
    if (result != openOk) {
        require(result == openFormatError || result == openWrongType);
        require(hsize == 6 && vsize == 6 && std::memcmp(before, cells, sizeof before) == 0);
        return;
    }
    require(sizesInRange());
    require(pathLinksSound(hsize, vsize));
    requireBorderWalls();
    if (checkNumbering()) {
        parityPrecheck();
        searchAFewSlices();
    }
    requireRoundTrip();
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
        require(load.file.ok());
        return load.code;
    });
}

}  // namespace lum::fuzz
