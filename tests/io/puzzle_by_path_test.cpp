// Puzzle files by their path: what a load gives for good, bad and special files, the board it
// leaves, and saving the board.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "core/board.h"
#include "io/file_format.h"
#include "io/puzzle_by_path.h"
#include "tests/io/file_fixtures.h"
#include "tests/io/non_regular_files.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::numberedBoard;
using lum::test::packedBytes;
using lum::test::TempDir;

using Bytes = std::vector<std::uint8_t>;

// Loads and saves real files by path and compares the result, its message and what is left on the
// board or on disk. The files live in a TempDir, so nothing remains after a test. Each test puts
// known content in place first, a board before a load or bytes before a save, so that a failed
// call that changed something would show.
TEST(PuzzleByPath, ALoadGivesTheOpenResultAndWhyTheFileCouldNotBeRead)
{
    // The list includes a FIFO, and a plain open of it without a writer would wait for ever.
    const lum::test::HangGuard guard;
    TempDir dir;
    numberedBoard(4, 3, {{1, 1}, {12, 2}});
    // Clears the walls before packing, so any border wall seen after loading was put there by the
    // load.
    for (int i = 1; i <= maxCells; ++i)
        cells[i].walls = 0;  // a file without border walls
    const std::string open = dir.write("L_open", packedBytes());
    Bytes wrongMagic = packedBytes();
    wrongMagic[0] = 'l';
    const Bytes cut(wrongMagic.begin() + 4, wrongMagic.end());

    struct Case {
        std::string what;
        std::string path;
        OpenResult code;
        std::string detail;
    };
    std::vector<Case> cases = {
        {"puzzle", open, openOk, ""},
        {"wrong magic", dir.write("L_magic", wrongMagic), openWrongType, "Wrong file type."},
        {"missing", (dir.path() / "L_missing").string(), openReadError, "Read error. (No such file or directory)"},
        {"folder", dir.path().string(), openReadError, "Read error. (Is a directory)"},
    };
    for (const auto& f : lum::test::specialFilesToRead(dir.path()))
        cases.push_back({f.what, f.path, openReadError, "Read error. (not a regular file)"});
    for (const Case& c : cases) {
        // Every case starts from a 6 x 6 board, which differs from the 4 x 3 puzzle in the file.
        numberedBoard(6, 6, {{1, 1}, {36, 2}});
        TCell before[maxCells + 1];
        std::memcpy(before, cells, sizeof before);
        const PuzzleFileLoad load = loadPuzzleFile(c.path);
        EXPECT_EQ(load.code, c.code) << c.what;
        EXPECT_EQ(load.detail(), c.detail) << c.what;
        EXPECT_EQ(load.ok(), c.code == openOk) << c.what;
        EXPECT_FALSE(load.stopped()) << c.what;
        // Only the good file may replace the board. For the others all cells must match, including
        // those beyond 6 x 6.
        if (c.code != openOk) {
            EXPECT_EQ(std::memcmp(before, cells, sizeof before), 0) << c.what << ": the board changed";
        }
    }
    // The puzzle loaded with its border walls in place.
    ASSERT_TRUE(loadPuzzleFile(open).ok());
    EXPECT_EQ(hsize, 4);
    // Cell 12 is the bottom right corner of 4 x 3, so it gets exactly the right and down borders
    // although the file stores 0.
    EXPECT_EQ(cells[12].walls, dirRight | dirDown);
}

TEST(PuzzleByPath, SavingWritesTheBoardAndRefusesANumberNoFileHolds)
{
    TempDir dir;
    const std::string kept = dir.write("L_kept", {7, 7, 7});
    // 16 is the first number that does not fit, and the three old bytes must survive the refusal.
    numberedBoard(5, 5, {{1, 1}, {25, maxFileNumber + 1}});
    const PuzzleFileSave refused = savePuzzleFile(kept);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.problem(), "a number above 15 cannot be stored in a puzzle file");
    EXPECT_EQ(lum::test::readAll(kept), (Bytes{7, 7, 7}));

    cells[25].number = maxFileNumber;
    // Packed only after the number is lowered to 15. The save then replaces 3 bytes with 28 words,
    // 112 bytes.
    const Bytes expected = packedBytes();
    const PuzzleFileSave saved = savePuzzleFile(kept);
    EXPECT_TRUE(saved.ok());
    EXPECT_EQ(saved.problem(), "");
    EXPECT_EQ(lum::test::readAll(kept), expected);

    const PuzzleFileSave onFolder = savePuzzleFile(dir.path().string());
    // A failed save gives the bare system text, while a load puts it in brackets after "Read
    // error."
    EXPECT_EQ(onFolder.problem(), std::strerror(EISDIR));
}
