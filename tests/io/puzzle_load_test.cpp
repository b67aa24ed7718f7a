// Loading puzzle file content: the checks and their order, what a refused file leaves behind,
// dropped path links, and the border walls put in place.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "core/board.h"
#include "io/file_format.h"
#include "io/puzzle_load.h"
#include "tests/io/file_fixtures.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::emptyBoard;
using lum::test::noPathFields;
using lum::test::numberedBoard;
using lum::test::packedBytes;
using lum::test::recordSnakePath;
using lum::test::TempDir;

using Bytes = std::vector<std::uint8_t>;

namespace {

// A valid 6 x 6 file of 156 bytes: 1 in cell 1, 2 in cell 36.
Bytes validSixBySix()
{
    // The length is 8 header bytes, 36 cells of 4 bytes and the 4-byte end marker. Building the
    // file goes through the program's board and replaces what was on it.
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    return packedBytes();
}

// Magic, a header with any 4-bit sizes, empty cell words and, where the buffer has room, the end
// marker right after them.
Bytes fileWithSizes(int columns, int rows)
{
    Bytes b = {'L', 'U', 'M', 'X', static_cast<std::uint8_t>(columns), static_cast<std::uint8_t>(rows), 0, 1};
    b.resize(b.size() + 4u * columns * rows, 0);
    // With the marker in place the sizes are the only thing wrong with a file: 6 x 0 gives 8 + 0 +
    // 4 bytes, complete but for its row count. At 15 x 15 the cells alone take 900 bytes and no
    // marker is added.
    if (b.size() < static_cast<std::size_t>(maxFileBytes))
        b.insert(b.end(), {0, 0, 0, 0xFF});
    return b;
}

// A board that a refused load must leave exactly as it is.
struct BoardSnapshot {
    // These members hide the globals of the same names inside the struct, which is why the methods
    // write lum:: before the board's own.
    TCell cells[maxCells + 1];
    std::uint8_t hsize, vsize;

    static BoardSnapshot take()
    {
        BoardSnapshot s;
        std::memcpy(s.cells, lum::cells, sizeof s.cells);
        s.hsize = lum::hsize;
        s.vsize = lum::vsize;
        return s;
    }
    bool same() const
    {
        // Compares the whole array, index 0 and the cells beyond the board included, so a stray
        // write outside the board counts as a change too.
        return std::memcmp(cells, lum::cells, sizeof cells) == 0 && hsize == lum::hsize && vsize == lum::vsize;
    }
};

void setRecognisableBoard()
{
    numberedBoard(4, 5, {{1, 1}, {7, 2}, {20, 3}});
    for (int i = 21; i <= maxCells; ++i)
        cells[i] = TCell{9, 9, 9, 9, 9, 9};  // cells beyond the board must stay untouched too
}

}  // namespace

TEST(PuzzleLoad, AcceptsAndRefusesFilesByTheirBytes)
{
    struct Case {
        const char* what;
        // A function rather than ready bytes, because building most of these files overwrites the
        // board; each is built only when its case runs.
        std::function<Bytes()> bytes;
        OpenResult result;
    };
    // A file with fewer bytes than the magic, or another magic, is of the wrong type; once the
    // magic matches, any fault is a format error. The marker's place follows from the sizes: for 6
    // x 6 it starts at byte 152, so four zero bytes put before it are enough for a refusal, while
    // bytes after it do no harm.
    const Case cases[] = {
        {"exactly the written length", [] { return validSixBySix(); }, openOk},
        {"extra bytes after the end marker", [] { Bytes b = validSixBySix(); b.resize(200, 0xEE); return b; }, openOk},
        {"longer than 416 bytes", [] { Bytes b = validSixBySix(); b.resize(1000, 0xEE); return b; }, openOk},
        {"header 16 06 00 01", [] { Bytes b = validSixBySix(); b[4] = 0x16; return b; }, openOk},
        {"version byte 0", [] { Bytes b = validSixBySix(); b[7] = 0; return b; }, openOk},
        {"version byte 200", [] { Bytes b = validSixBySix(); b[7] = 200; return b; }, openOk},
        {"header byte 2 set", [] { Bytes b = validSixBySix(); b[6] = 0x7F; return b; }, openOk},
        {"sizes 3 x 10", [] { return fileWithSizes(3, 10); }, openOk},
        {"cut after 150 bytes", [] { Bytes b = validSixBySix(); b.resize(150); return b; }, openFormatError},
        {"end marker damaged", [] { Bytes b = validSixBySix(); b[155] = 0xFE; return b; }, openFormatError},
        {"end marker one word late", [] { Bytes b = validSixBySix(); b.insert(b.end() - 4, 4, 0); return b; }, openFormatError},
        {"2 columns", [] { return fileWithSizes(2, 6); }, openFormatError},
        {"0 rows", [] { return fileWithSizes(6, 0); }, openFormatError},
        {"11 columns", [] { return fileWithSizes(11, 9); }, openFormatError},
        {"15 x 15, no room for the cells", [] { return fileWithSizes(15, 15); }, openFormatError},
        {"10 x 11", [] { return fileWithSizes(10, 11); }, openFormatError},
        {"cut after 3 bytes", [] { Bytes b = validSixBySix(); b.resize(3); return b; }, openWrongType},
        {"empty", [] { return Bytes{}; }, openWrongType},
        {"lowercase magic", [] { Bytes b = validSixBySix(); std::memcpy(b.data(), "lumx", 4); return b; }, openWrongType},
        {"magic bytes reversed", [] { Bytes b = validSixBySix(); std::memcpy(b.data(), "XMUL", 4); return b; }, openWrongType},
    };
    for (const Case& c : cases) {
        // The bytes must be made before the recognisable board is set up, since validSixBySix puts
        // its own puzzle on the board. In the other order the snapshot would hold that puzzle.
        const Bytes bytes = c.bytes();
        setRecognisableBoard();
        const BoardSnapshot before = BoardSnapshot::take();
        EXPECT_EQ(loadPuzzle(bytes.data(), bytes.size()), c.result) << c.what;
        if (c.result == openOk) {
            EXPECT_EQ(hsize, fileHsize) << c.what;
            EXPECT_EQ(vsize, fileVsize) << c.what;
            // The accepted files have 36 or 30 cells, so the last entry keeps the 9 that
            // setRecognisableBoard gave it.
            EXPECT_EQ(cells[maxCells].number, 9) << c.what;  // beyond the board: untouched
        } else {
            EXPECT_TRUE(before.same()) << c.what << ": the board changed";
        }
    }
}

TEST(PuzzleLoad, HeaderSizesComeFromTheirLowFourBits)
{
    Bytes b = validSixBySix();
    // 0x16 is 22, but its low four bits are 6, so the file is still 6 columns wide.
    b[4] = 0x16;
    b[6] = 0xAB;
    ASSERT_EQ(loadPuzzle(b.data(), b.size()), openOk);
    EXPECT_EQ(fileHsize, 6);
    EXPECT_EQ(fileVsize, 6);
    EXPECT_EQ(cells[1].number, 1);
    EXPECT_EQ(cells[36].number, 2);
}

TEST(PuzzleLoad, APathThatIsNotOneSimplePathFromTheStartIsDropped)
{
    struct Case {
        const char* what;
        std::function<void()> damage;
        bool kept;
    };
    // A bad path never makes the load fail; only its links go. Up from cell 7 leads to cell 4, so
    // the loop's links agree with each other and only following them shows the fault. Clearing the
    // link out of cell 6 ends the walk from the 1 there, while cells further on still hold links.
    const Case cases[] = {
        {"the snake from the 1", [] {}, true},
        {"a link off the board", [] { cells[9].outDir = dirRight; cells[9].next = 10; }, false},
        {"a loop", [] {
             cells[7].outDir = dirUp; cells[7].next = 4; cells[4].prev = 7;
         }, false},
        {"next disagrees with the direction", [] { cells[2].next = 5; }, false},
        {"the 1 elsewhere", [] { cells[1].number = 0; cells[5].number = 1; }, false},
        {"a link left on a cell off the path", [] { cells[6].outDir = 0; cells[6].next = 0; }, false},
        {"no 1 on the board", [] { cells[1].number = 4; }, false},
    };
    for (const Case& c : cases) {
        numberedBoard(3, 3, {{1, 1}, {9, 2}});
        cells[5].walls |= dirDown;  // one-sided: kept as the file has it
        recordSnakePath();
        c.damage();
        TCell before[maxCells + 1];
        // Taken after the damage, so the comparison expects the numbers the file really holds,
        // such as the 4 put in place of the 1.
        std::memcpy(before, cells, sizeof cells);
        const Bytes bytes = packedBytes();
        emptyBoard(6, 6);
        ASSERT_EQ(loadPuzzle(bytes.data(), bytes.size()), openOk) << c.what;
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(cells[i].number, before[i].number) << c.what;
            EXPECT_EQ(cells[i].walls, before[i].walls) << c.what;
        }
        // Starts at index 1, the first board cell, and compares the 9 cells whole, path fields
        // included.
        if (c.kept)
            EXPECT_EQ(std::memcmp(before + 1, cells + 1, 9 * sizeof(TCell)), 0) << c.what;
        else
            EXPECT_TRUE(noPathFields()) << c.what;
    }
}

TEST(PuzzleLoad, BorderWallsStandWhateverTheFileHeld)
{
    numberedBoard(4, 3, {{1, 1}, {12, 2}});
    // Clears the border walls as well, so those found after loading can't come from the file. It
    // must run before addWall, or the inner wall would be lost too.
    for (int i = 1; i <= maxCells; ++i)
        cells[i].walls = 0;
    lum::test::addWall(6, dirRight);
    const Bytes bytes = packedBytes();
    emptyBoard(6, 6);
    ASSERT_EQ(loadPuzzle(bytes.data(), bytes.size()), openOk);
    EXPECT_EQ(cells[1].walls, dirLeft | dirUp);
    EXPECT_EQ(cells[4].walls, dirRight | dirUp);
    EXPECT_EQ(cells[12].walls, dirRight | dirDown);
    EXPECT_EQ(cells[6].walls, dirRight);  // an inner wall as the file has it
    EXPECT_EQ(cells[7].walls, dirLeft);
}

TEST(PuzzleLoad, EachFailedOpenHasTheProgramsText)
{
    // Compares the characters, not the pointers, so the wording must match to the full stop.
    EXPECT_STREQ(openResultText(openFormatError), "Format error.");
    EXPECT_STREQ(openResultText(openWrongType), "Wrong file type.");
    EXPECT_STREQ(openResultText(openReadError), "Read error.");
    EXPECT_STREQ(openResultText(openOk), "");
}
