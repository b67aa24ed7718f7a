// Puzzle IDs: the text they give, the round trip of every example and of generated puzzles, and
// the damaged IDs that are refused with the board left as it was.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "core/board.h"
#include "core/generate.h"
#include "io/puzzle_id.h"
#include "io/puzzle_load.h"
#include "tests/io/file_fixtures.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/test_seed.h"

using namespace lum;
using lum::test::addWall;
using lum::test::numberedBoard;
using lum::test::testSeed;

namespace {

// The puzzle part of the board: sizes, numbers and walls of every cell.
struct Puzzle {
    int columns, rows;
    // Entry 0 and the entries past the board stay {0, 0}, so two puzzles of one size compare equal
    // whatever the board's unused cells hold.
    std::array<std::pair<int, int>, maxCells + 1> cellsSeen;

    bool operator==(const Puzzle& other) const
    {
        return columns == other.columns && rows == other.rows && cellsSeen == other.cellsSeen;
    }
};

Puzzle puzzleOnBoard()
{
    Puzzle p{hsize, vsize, {}};
    for (int c = 1; c <= boardCells(); ++c)
        p.cellsSeen[c] = {cells[c].number, cells[c].walls};
    return p;
}

// The board's ID read back gives the same puzzle and the same ID.
void expectRoundTrip(const std::string& what)
{
    const std::optional<std::string> id = puzzleId();
    // A failed ASSERT returns from this helper alone; the calling test goes on with its next
    // puzzle.
    ASSERT_TRUE(id) << what;
    const Puzzle before = puzzleOnBoard();
    // The board becomes 4 x 4 before the ID is read, so for a puzzle of another size the
    // comparison below holds only if readPuzzleId has put the size back.
    resizeBoard(4, 4);
    const IdReading reading = readPuzzleId(*id);
    ASSERT_TRUE(reading.ok) << what << ": " << *id << ": " << reading.problem;
    EXPECT_EQ(puzzleOnBoard(), before) << what << ": " << *id;
    EXPECT_EQ(puzzleId(), id) << what;
}

}  // namespace

TEST(PuzzleId, TextOfSmallBoards)
{
    struct Case {
        const char* what;
        int columns, rows;
        std::vector<std::pair<int, int>> numbers;
        // Inner edges are counted cell by cell, right before down, and a letter gives the distance
        // from the last wall. On 4 x 3 the wall below cell 2 is edge 4, d, and the one right of
        // cell 7 is edge 12, 8 further on, h. Here z passes 25 edges without placing a wall, so
        // edge 95 is 3 x 25 + 20, zzzt.
        std::vector<std::pair<int, std::uint8_t>> walls;
        const char* id;
    };
    // After the size come the cells in order: numbers as they are, and letters for runs of empty
    // cells, a for 1 up to z for 26. In 1.12.2h3 the h is cells 4 to 11. A run of 98 is 3 x 26 +
    // 20, zzzt.
    const Case cases[] = {
        {"numbers apart and side by side", 4, 3, {{1, 1}, {2, 12}, {3, 2}, {12, 3}}, {}, "4x3-1.12.2h3"},
        {"a wall on the first edge and one further on", 4, 3, {{1, 1}, {12, 2}}, {{1, dirRight}, {6, dirDown}}, "4x3-1j2-aj"},
        {"the example of the format", 4, 3, {{1, 1}, {5, 2}, {12, 3}}, {{2, dirDown}, {7, dirRight}}, "4x3-1c2f3-dh"},
        {"empty runs longer than a letter", 10, 10, {{1, 1}, {100, 100}}, {}, "10x10-1zzzt100"},
        {"a wall far along passes 25 edges with z", 10, 10, {{1, 1}, {100, 2}}, {{50, dirDown}}, "10x10-1zzzt2-zzzt"},
    };
    for (const Case& c : cases) {
        numberedBoard(c.columns, c.rows, {});
        for (auto [cell, number] : c.numbers)
            cells[cell].number = static_cast<std::uint8_t>(number);
        for (auto [cell, dir] : c.walls)
            addWall(cell, dir);
        EXPECT_EQ(puzzleId().value_or("none"), c.id) << c.what;
        expectRoundTrip(c.what);
    }
}

TEST(PuzzleId, EveryExampleRoundTrips)
{
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LUM_EXAMPLES_DIR)) {
        std::vector<std::uint8_t> bytes = lum::test::readAll(entry.path().string());
        ASSERT_EQ(loadPuzzle(bytes.data(), bytes.size()), openOk) << entry.path();
        expectRoundTrip(entry.path().filename().string());
        ++examples;
    }
    // With an empty folder the loop would check nothing and still pass; the minimum count prevents
    // that.
    EXPECT_GE(examples, 5);
}

TEST(PuzzleId, GeneratedPuzzlesRoundTrip)
{
    // The generator runs on from round to round, so a failure message needs the seed as well as
    // the round to be repeated.
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    FastSearch search;
    for (int round = 0; round < 60; ++round) {
        PuzzleRequest request;
        request.columns = 3 + static_cast<int>(rng() % 8);
        request.rows = 3 + static_cast<int>(rng() % 8);
        request.walls = static_cast<int>(rng() % 6);
        const std::optional<BoardState> puzzle = generatePuzzle(request, rng, search);
        if (!puzzle)
            continue;
        setBoardState(*puzzle);
        expectRoundTrip("seed " + std::to_string(seed) + " round " + std::to_string(round));
    }
}

TEST(PuzzleId, AWallOnOneSideHasNoId)
{
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    // Sets the bit in cell 5 only, where addWall would by default also close cell 4 towards the
    // right. An ID has one letter for an edge and cannot say which side holds the wall.
    cells[5].walls |= dirLeft;
    EXPECT_FALSE(puzzleId());
}

TEST(PuzzleId, DamagedIdsAreRefusedAndTheBoardStays)
{
    // Each problem is only a part of the full message. The sums count cells: 1g is 1 + 7 = 8 and
    // 1h2 is 1 + 8 + 1 = 10, where 3 x 3 needs 9. A 3 x 3 board has 12 inner edges, so m, the
    // 13th, is already past the last.
    const struct {
        std::string id;
        const char* problem;
    } cases[] = {
        {"", "empty"},
        {"  \n", "empty"},
        {"6x6", "'-' must follow the size"},
        {"2x6-1x2", "3 to 10"},
        {"11x6-1", "begin with the size"},
        {"6X6-1", "begin with the size"},
        {"abc", "begin with the size"},
        {"3x3-1g", "add up to 8, not 9"},
        {"3x3-1h2", "add up to 10, not 9"},
        {"3x3-12g3.4", "add up to 10, not 9"},
        {"3x3-1.g2", "'.' must stand between two numbers"},
        {"3x3-.1g2", "unexpected '.' at position 5"},
        {"3x3-0h1", "from 1 to 100"},
        {"3x3-101h1", "from 1 to 100"},
        {"3x3-99999999999h1", "from 1 to 100"},
        {"3x3-1g2-m", "past the last inner edge"},
        {"3x3-1g2-z", "past the last inner edge"},
        {"3x3-1g2-A", "unexpected 'A' at position 9"},
        {"3x3-1g2-a-b", "unexpected '-' at position 10"},
        {"3x3-1g\x01" "2", "a control character at position 7"},
        {"3x3-1 g2", "unexpected ' ' at position 6"},
        // A character beyond ASCII is named as it is, its whole UTF-8 sequence.
        {"3x3-1g2-a\xc3\xa9", "unexpected character '\xc3\xa9' at position 10"},
        {"3x3-1\xf0\x9f\x98\x80g2", "unexpected character '\xf0\x9f\x98\x80' at position 6"},
        {"3x3-1\xe2\x80\x93g2", "unexpected character '\xe2\x80\x93' at position 6"},
        {"3x3-1\xc2\x85g2", "unexpected a control character at position 6"},
        {"3x3-1\xe9g2", "unexpected a byte that is not UTF-8 at position 6"},
        {"3x3-1\xf0\x9f\x98", "unexpected a byte that is not UTF-8 at position 6"},
        {"3x3-1\xc0\xa1g2", "unexpected a byte that is not UTF-8 at position 6"},
        {"3x3-1\xed\xa0\x80g2", "unexpected a byte that is not UTF-8 at position 6"},
        // An ID longer than any board needs is refused for its length before anything else.
        {"3x3-1g2-" + std::string(100000, 'a'), "longer than any puzzle ID can be (586 characters)"},
        {std::string(587, 'a'), "longer than any puzzle ID can be"},
    };
    // The board is set up once, before the loop, and differs in size from the 3 x 3 IDs, so even a
    // size written before the refusal would show.
    numberedBoard(5, 4, {{1, 1}, {20, 2}});
    addWall(7, dirDown);
    const Puzzle before = puzzleOnBoard();
    for (const auto& c : cases) {
        const IdReading reading = readPuzzleId(c.id);
        EXPECT_FALSE(reading.ok) << c.id;
        EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << c.id << ": " << reading.problem;
        EXPECT_EQ(puzzleOnBoard(), before) << c.id;
    }
}

TEST(PuzzleId, TheLongestIdABoardCanNeedIsRead)
{
    // 10 x 10 cells each holding 100, parted by dots, and a wall on every inner edge: 586 characters.
    std::string id = "10x10-100";
    // The size and its dash take 6 characters, the numbers 300, the dots between them 99, the
    // second dash 1 and the walls 180, together 586.
    for (int c = 2; c <= 100; ++c)
        id += ".100";
    id += "-" + std::string(180, 'a');
    ASSERT_EQ(id.size(), 586u);
    // The space and the line break make 588 characters, so the length limit must apply to the ID
    // without them.
    const IdReading reading = readPuzzleId(" " + id + "\n");
    ASSERT_TRUE(reading.ok) << reading.problem;
    EXPECT_EQ(boardCells(), 100);
    EXPECT_EQ(cells[100].number, 100);
    EXPECT_EQ(cells[1].walls, allWalls);
}

TEST(PuzzleId, SpacesAroundAPastedIdAreIgnored)
{
    numberedBoard(5, 4, {});
    const IdReading reading = readPuzzleId("  3x3-1g2\r\n");
    ASSERT_TRUE(reading.ok) << reading.problem;
    EXPECT_EQ(boardCells(), 9);
    EXPECT_EQ(cells[9].number, 2);
    // The ID has no wall part, yet the corner cell must still get its border walls.
    EXPECT_EQ(cells[1].walls, dirLeft | dirUp);
}
