// Board operations: border walls, reset and clear, numbering by the editor, neighbours, path links.
#include <gtest/gtest.h>

#include "core/board.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::addWall;
using lum::test::emptyBoard;

namespace {

// The wall codes of the board's cells in reading order. Cells count from 1, so entry 0 of the
// vector is cell 1.
std::vector<int> wallsOfBoard()
{
    std::vector<int> w;
    for (int i = 1; i <= boardCells(); ++i)
        w.push_back(cells[i].walls);
    return w;
}

}  // namespace

TEST(Board, ResetPutsBorderWallsRoundA3x3Board)
{
    emptyBoard(3, 3);
    // The codes add up right 1, up 2, left 4 and down 8: cell 1 has up and left, 6, cell 7 has
    // left and down, 12, and the middle cell 5 has none.
    EXPECT_EQ(wallsOfBoard(), (std::vector<int>{6, 2, 3, 4, 0, 1, 12, 8, 9}));
}

TEST(Board, ResetPutsBorderWallsRoundTheDefaultBoard)
{
    resetBoardState();
    EXPECT_EQ(hsize, 6);
    EXPECT_EQ(vsize, 6);
    EXPECT_EQ(cells[1].walls, 6);
    EXPECT_EQ(cells[6].walls, 3);
    EXPECT_EQ(cells[8].walls, 0);
    EXPECT_EQ(cells[31].walls, 12);
    EXPECT_EQ(cells[36].walls, 9);
}

// Cells 10 to 100 still hold the walls of the 10 x 10 board, and two of them a number and a link,
// when the size shrinks to 3 x 3. The reset has to clear the whole array, not just the nine cells
// now in use.
TEST(Board, ResetAfterShrinkingLeavesCellsOffTheBoardEmpty)
{
    emptyBoard(10, 10);
    cells[50].number = 7;
    cells[100].next = 99;
    hsize = vsize = 3;
    resetBoard();
    for (int i = 10; i <= maxCells; ++i) {
        const TCell& c = cells[i];
        EXPECT_EQ(c.number | c.walls | c.inDir | c.outDir | c.next | c.prev, 0) << "cell " << i;
    }
}

// The wall right of cell 1 is also the left wall of cell 2, so both cells must keep their side of
// it when the border is added.
TEST(Board, BorderWallsKeepInnerWalls)
{
    emptyBoard(6, 6);
    addWall(1, dirRight);
    setBorderWalls();
    EXPECT_EQ(cells[1].walls, dirRight | dirUp | dirLeft);
    EXPECT_EQ(cells[2].walls, dirUp | dirLeft);
}

TEST(Board, PlaceNumberTakesTheSmallestMissingNumber)
{
    emptyBoard(6, 6);
    placeNumber(3, false);
    placeNumber(10, false);
    placeNumber(20, false);
    EXPECT_EQ(cells[3].number, 1);
    EXPECT_EQ(cells[10].number, 2);
    EXPECT_EQ(cells[20].number, 3);

    // Removing the 2 opens a gap, which the next placement fills; the one after finds 1, 2 and 3
    // in use and takes 4.
    placeNumber(10, true);
    EXPECT_EQ(cells[10].number, 0);
    placeNumber(30, false);
    placeNumber(31, false);
    EXPECT_EQ(cells[30].number, 2);
    EXPECT_EQ(cells[31].number, 4);
}

TEST(Board, PlaceNumberKeepsAnExistingNumberAndRemovingNothingLeavesZero)
{
    emptyBoard(6, 6);
    // The 5 stays although 1 to 4 are missing: a cell that already has a number is not renumbered.
    cells[5].number = 5;
    placeNumber(5, false);
    EXPECT_EQ(cells[5].number, 5);
    placeNumber(6, true);
    EXPECT_EQ(cells[6].number, 0);
}

TEST(Board, PlaceNumberCanNumberEveryCell)
{
    emptyBoard(10, 10);
    for (int i = 1; i <= 100; ++i)
        placeNumber(static_cast<std::uint8_t>(i), false);
    EXPECT_EQ(cells[100].number, 100);
}

TEST(Board, ClearPuzzleKeepsTheLinksAndRestoresTheBorder)
{
    emptyBoard(6, 6);
    addWall(8, dirDown);
    // Sets every field, so that the checks below show which ones are cleared. The last two values,
    // next 8 and prev 2, are the ones that survive.
    cells[8] = TCell{4, 15, 2, 1, 8, 2};
    clearPuzzle();
    EXPECT_EQ(cells[8].number, 0);
    EXPECT_EQ(cells[8].walls, 0);
    EXPECT_EQ(cells[8].inDir, 0);
    EXPECT_EQ(cells[8].outDir, 0);
    EXPECT_EQ(cells[8].next, 8);
    EXPECT_EQ(cells[8].prev, 2);
    // Cell 14 lies under cell 8 and held the other side of the wall added above.
    EXPECT_EQ(cells[14].walls, 0);
    EXPECT_EQ(cells[1].walls, 6);
    EXPECT_EQ(cells[36].walls, 9);
}

TEST(Board, ClearPathKeepsNumbersAndWalls)
{
    emptyBoard(6, 6);
    addWall(8, dirRight);
    cells[8].number = 3;
    cells[8].inDir = dirRight;
    cells[8].outDir = dirDown;
    cells[8].next = 14;
    cells[8].prev = 7;
    clearPath();
    EXPECT_EQ(cells[8].number, 3);
    EXPECT_EQ(cells[8].walls, dirRight);
    EXPECT_EQ(cells[8].inDir | cells[8].outDir | cells[8].next | cells[8].prev, 0);
}

TEST(Board, NeighbourFollowsTheDirectionCodes)
{
    emptyBoard(6, 6);
    EXPECT_EQ(neighbour(8, dirUp), 2);
    EXPECT_EQ(neighbour(8, dirDown), 14);
    EXPECT_EQ(neighbour(8, dirRight), 9);
    EXPECT_EQ(neighbour(8, dirLeft), 7);
    // 3 is right and up together, not one direction, so there is no neighbour, and 0 is never a
    // cell.
    EXPECT_EQ(neighbour(8, 3), 0);
    for (int d : {1, 2, 4, 8})
        EXPECT_EQ(opposite[opposite[d]], d);
    for (int d : {0, 3, 5, 6, 7})
        EXPECT_EQ(opposite[d], 0);
}

namespace {

// Links a path through the given cells on the current board.
void linkPath(std::initializer_list<int> path)
{
    // Points into the list's own array, which lives as long as the call; null marks the first
    // cell, which has nothing to link back to.
    const int* prev = nullptr;
    for (const int& c : path) {
        if (prev) {
            // Stays 0 when the two cells do not touch, yet the links are still written, so callers
            // must list cells that are neighbours on the current board.
            std::uint8_t dir = 0;
            for (std::uint8_t d : {dirRight, dirUp, dirLeft, dirDown})
                if (neighbour(static_cast<std::uint8_t>(*prev), d) == c)
                    dir = d;
            cells[*prev].outDir = dir;
            cells[*prev].next = static_cast<std::uint8_t>(c);
            // The direction in is the direction of travel, not the side entered from: a step from
            // 1 to 2 stores right in both cells.
            cells[c].inDir = dir;
            cells[c].prev = static_cast<std::uint8_t>(*prev);
        }
        prev = &c;
    }
}

}  // namespace

TEST(Board, PathLinksSoundAcceptsARealPathAndNoPath)
{
    emptyBoard(3, 3);
    cells[1].number = 1;
    EXPECT_TRUE(pathLinksSound(3, 3));
    // The path covers five of the nine cells: sound links do not require a finished path.
    linkPath({1, 2, 3, 6, 5});
    EXPECT_TRUE(pathLinksSound(3, 3));
}

TEST(Board, PathLinksSoundRefusesBrokenLinks)
{
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer; the damage reaches
        // the board through the global cells.
        void (*damage)();
    };
    // Each entry spoils the sound path 1, 2, 3, 6. In the wrapping case cell 4 follows 3 by number
    // but starts the next row, so the two are not neighbours.
    const Case cases[] = {
        {"a loop back into the path", [] { cells[4].outDir = dirUp; cells[4].next = 1; }},
        {"a step that wraps round the row", [] { cells[3].outDir = dirRight; cells[3].next = 4; cells[4].inDir = dirRight; cells[4].prev = 3; }},
        {"a link to a cell beyond the board", [] { cells[5].outDir = dirDown; cells[5].next = 200; }},
        {"next and outDir disagree", [] { cells[2].next = 5; }},
        {"a back link that does not match", [] { cells[3].prev = 1; }},
        {"a stray link off the path", [] { cells[9].prev = 8; }},
        {"the start entered from somewhere", [] { cells[1].inDir = dirRight; }},
        {"the last cell points on with no next", [] { cells[6].outDir = dirDown; }},
    };
    for (const Case& c : cases) {
        // The board is global and the damage stays in it, so every case starts from a fresh one.
        emptyBoard(3, 3);
        cells[1].number = 1;
        linkPath({1, 2, 3, 6});
        c.damage();
        EXPECT_FALSE(pathLinksSound(3, 3)) << c.what;
    }
}

// The same kind of links pass elsewhere once cell 1 holds number 1; with no start, no link can
// belong to a path.
TEST(Board, PathLinksSoundWithoutAStartAllowsNoLinks)
{
    emptyBoard(3, 3);
    EXPECT_TRUE(pathLinksSound(3, 3));
    linkPath({1, 2});
    EXPECT_FALSE(pathLinksSound(3, 3));
}

TEST(Board, AStateTakenComesBackWholeAndTellsItsBoardApart)
{
    emptyBoard(4, 5);
    cells[1].number = 1;
    cells[20].number = 2;
    addWall(6, dirRight);
    linkPath({1, 2, 6});
    startCell = 1;
    endCell = 20;
    maxNumber = 2;
    // Must be a copy independent of the global board, which is resized next and then restored from
    // it.
    const BoardState taken = boardState();

    resizeBoard(7, 3);
    EXPECT_FALSE(sameBoard(boardState(), taken));
    setBoardState(taken);
    EXPECT_EQ(hsize, 4);
    EXPECT_EQ(vsize, 5);
    EXPECT_EQ(startCell, 1);
    EXPECT_EQ(endCell, 20);
    EXPECT_EQ(maxNumber, 2);
    EXPECT_EQ(cells[20].number, 2);
    EXPECT_EQ(cells[2].next, 6);
    EXPECT_TRUE(sameBoard(boardState(), taken));

    // Any field of any cell tells two boards apart, and so does the size; the check's findings do not.
    for (int cell : {1, 7, maxCells}) {
        // Flipping the lowest bit always changes the value, whatever it was. Cell maxCells lies
        // beyond the 20 cells of this board, so the comparison covers the unused cells too.
        for (std::uint8_t TCell::*field :
             {&TCell::number, &TCell::walls, &TCell::inDir, &TCell::outDir, &TCell::next, &TCell::prev}) {
            setBoardState(taken);
            cells[cell].*field ^= 1;
            EXPECT_FALSE(sameBoard(boardState(), taken)) << "cell " << cell;
        }
    }
    setBoardState(taken);
    // 5 x 4 also has 20 cells and the cell data is unchanged, so only the size can tell the two
    // apart.
    hsize = 5;
    vsize = 4;
    EXPECT_FALSE(sameBoard(boardState(), taken));
    setBoardState(taken);
    maxNumber = 7;
    EXPECT_TRUE(sameBoard(boardState(), taken));
}
