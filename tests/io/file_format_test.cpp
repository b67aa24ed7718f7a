// Packing the board into file words and back: the exact byte image, the word counts, the
// field widths, and the round trip.
#include <gtest/gtest.h>

#include <cstring>

#include "core/board.h"
#include "io/file_format.h"
#include "io/puzzle_load.h"
#include "tests/io/file_fixtures.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::addWall;
using lum::test::emptyBoard;
using lum::test::numberedBoard;
using lum::test::packedBytes;
using lum::test::recordSnakePath;

using Bytes = std::vector<std::uint8_t>;

// Checks the file image word by word, then sends whole boards through packing and loading. The
// board, fileBuffer and wordCount are globals that outlive a test, so each test sets up what it
// reads. Tests look at the result either as bytes from packedBytes or as words left in fileBuffer
// by the same packing.
TEST(PuzzleFile, EmptyThreeByThreeBoardPacksToItsTwelveWords)
{
    emptyBoard(3, 3);
    // Two leading words, nine cells and the end marker make 12 words. The high half of a cell's
    // first byte holds its walls: up 2 and left 4 give 0x60 for cell 1, right 1 and down 8 give
    // 0x90 for cell 9.
    const Bytes expected = {
        'L', 'U', 'M', 'X', 0x03, 0x03, 0x00, 0x01,
        0x60, 0, 0, 0, 0x20, 0, 0, 0, 0x30, 0, 0, 0,
        0x40, 0, 0, 0, 0x00, 0, 0, 0, 0x10, 0, 0, 0,
        0xC0, 0, 0, 0, 0x80, 0, 0, 0, 0x90, 0, 0, 0,
        0x00, 0x00, 0x00, 0xFF,
    };
    EXPECT_EQ(packedBytes(), expected);
    EXPECT_EQ(wordCount, 12);
}

TEST(PuzzleFile, CellFieldsPackInRecordOrder)
{
    emptyBoard(3, 3);
    // The first four fields take four bits each, the earlier of a pair in the low half: 5 and 6
    // become 0x65, 0 and 1 become 0x10. The last two take a whole byte each, as 0xAB and 0xCD show
    // below.
    cells[1] = TCell{5, 6, 0, 1, 2, 0};
    const Bytes bytes = packedBytes();
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 12), (Bytes{0x65, 0x10, 0x02, 0x00}));
    cells[1] = TCell{0, 0, 8, 4, 0xAB, 0xCD};
    const Bytes links = packedBytes();
    EXPECT_EQ(Bytes(links.begin() + 8, links.begin() + 12), (Bytes{0x00, 0x48, 0xAB, 0xCD}));
}

TEST(PuzzleFile, WordCountFollowsTheBoardSize)
{
    // The count is columns * rows + 3, so 10 x 3 gives 33. Boards that are not square would show
    // swapped columns and rows.
    const struct {
        int columns, rows, words;
    } cases[] = {{3, 3, 12}, {6, 6, 39}, {10, 10, 103}, {4, 9, 39}, {10, 3, 33}};
    for (const auto& c : cases) {
        emptyBoard(c.columns, c.rows);
        const Bytes bytes = packedBytes();
        EXPECT_EQ(wordCount, c.words) << c.columns << " x " << c.rows;
        EXPECT_EQ(bytes.size(), 4u * c.words);
        EXPECT_EQ(fileBuffer[c.words - 1], endMarker);
        EXPECT_EQ(bytes[5], c.rows);  // header: columns, rows, 0, version 1
        EXPECT_EQ(bytes[7], 1);
    }
}

TEST(PuzzleFile, ANumberAboveFifteenNeverReachesTheWalls)
{
    emptyBoard(4, 4);
    EXPECT_TRUE(numbersFitFile());
    cells[6].number = maxFileNumber;
    EXPECT_TRUE(numbersFitFile());
    // 16 is 0x10: uncut, its bit would land in the walls as a wall to the right.
    cells[6].number = maxFileNumber + 1;
    cells[16].number = 0xFF;
    EXPECT_FALSE(numbersFitFile());
    // packBoard does not refuse such numbers but keeps their low four bits, so a caller has to ask
    // numbersFitFile first.
    packBoard();
    // Cell n is in word n + 1, behind the two leading words.
    EXPECT_EQ(fileBuffer[7], 0x00u);           // cell 6: inner, no walls, 16 cut to 0
    EXPECT_EQ(fileBuffer[17], 0x9Fu);          // cell 16: walls right and down kept
    cells[17].number = 40;                     // beyond a 4 x 4 board: not looked at
    cells[16].number = 3;
    cells[6].number = 0;
    EXPECT_TRUE(numbersFitFile());
}

TEST(PuzzleFile, WritingAndReadingRestoresEveryField)
{
    const struct {
        int columns, rows;
    } sizes[] = {{3, 3}, {6, 6}, {10, 10}, {4, 7}, {10, 3}};
    for (const auto& s : sizes) {
        numberedBoard(s.columns, s.rows, {{1, 1}, {s.columns, 2}, {s.columns * s.rows, maxFileNumber}});
        addWall(s.columns + 1, dirUp);  // walls the snake does not cross, one of them one-sided
        // The cell below does not get the matching dirUp, so the round trip shows that loading
        // keeps inner walls as stored.
        cells[2].walls |= dirDown;
        recordSnakePath();
        TCell before[maxCells + 1];
        std::memcpy(before, cells, sizeof cells);
        const Bytes bytes = packedBytes();

        // A board of another content and mostly another size, so that leftovers cannot pass for
        // loaded cells.
        emptyBoard(5, 5);
        ASSERT_EQ(loadPuzzle(bytes.data(), bytes.size()), openOk);
        EXPECT_EQ(hsize, s.columns);
        EXPECT_EQ(vsize, s.rows);
        // Compares from cell 1 to the last cell of the board, 28 for 4 x 7, since the file holds
        // no others.
        EXPECT_EQ(std::memcmp(before + 1, cells + 1, sizeof(TCell) * s.columns * s.rows), 0)
            << s.columns << " x " << s.rows;
    }
}

TEST(PuzzleFile, BufferTakesBytesLowestFirstWhateverTheHost)
{
    const Bytes bytes = {0x01, 0x02, 0x03, 0x04, 0xAA};
    fillBuffer(bytes.data(), bytes.size());
    EXPECT_EQ(fileBuffer[0], 0x04030201u);
    EXPECT_EQ(fileBuffer[1], 0xAAu);  // a short content leaves the rest 0
    EXPECT_EQ(fileBuffer[2], 0u);

    fileBuffer[0] = 0x11223344;
    // bufferBytes takes its length from wordCount: one word gives four bytes.
    wordCount = 1;
    EXPECT_EQ(bufferBytes(), (Bytes{0x44, 0x33, 0x22, 0x11}));
    clearBuffer();
    for (std::uint32_t w : fileBuffer)
        EXPECT_EQ(w, 0u);
}
