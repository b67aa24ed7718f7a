// The checks the fuzz targets share.
#include "tests/fuzz/fuzz_checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/board.h"
#include "core/path.h"
#include "core/search.h"
#include "io/file_format.h"
#include "io/puzzle_load.h"
#include "tests/support/path_rules.h"
#include "tests/support/puzzle_setup.h"

namespace lum::fuzz {

// Turns a broken promise into an abort that a fuzzer or a replay notices. The other two checks
// report through require, so the first failure ends the process and later lines can rely on what
// earlier ones established. Both work on the shared cells and sizes; the save image check also
// writes them, since it loads the packed bytes back over the board.
void require(bool promise, const char* what)
{
    if (promise)
        return;
    std::fprintf(stderr, "lum fuzz: %s\n", what);
    std::abort();
}

void requireSoundOutcome(std::uint8_t status)
{
    require(status == searchPaused || status == searchSolved || status == searchNoSolution,
            "a search ends with an unknown status");
    require(pathLinksSound(hsize, vsize), "a search leaves unsound path links");
    if (status == searchSolved)
        require(test::followsTheRules(pathCells()), "a search's solution breaks the rules");
    if (status == searchNoSolution)
        require(test::noPathFields(), "a search without a solution leaves path fields");
}

void requireSaveImageReadsBack()
{
    // Loading overwrites the shared board, so cells and sizes are copied first; the comparison
    // also covers cell 0 and cells past the board.
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);
    const std::uint8_t columns = hsize, rows = vsize;
    packBoard();
    const std::vector<std::uint8_t> bytes = bufferBytes();
    // A 6 x 6 board gives 4 * (36 + 3) = 156 bytes.
    require(bytes.size() == 4u * (columns * rows + 3), "the save image has the wrong length");
    require(loadPuzzle(bytes.data(), bytes.size()) == openOk, "the save image does not open");
    require(hsize == columns && vsize == rows, "the save image reads back other sizes");
    require(std::memcmp(before, cells, sizeof before) == 0, "the save image reads back other cells");
}

}  // namespace lum::fuzz
