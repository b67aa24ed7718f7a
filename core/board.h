// The board: the one puzzle the program holds, its cells, numbers, walls and recorded path.
#pragma once

#include <cstdint>

namespace lum {

// One cell. The six fields keep this order: the puzzle file packs them into one word the same way.
struct TCell {
    std::uint8_t number;  // clue number, 0 for none
    std::uint8_t walls;   // set of direction codes; a set bit is a wall on that edge
    std::uint8_t inDir;   // direction of the step that enters this cell, 0 if none
    std::uint8_t outDir;  // direction of the step that leaves this cell, 0 if none
    std::uint8_t next;    // following cell on the path, 0 if none
    std::uint8_t prev;    // preceding cell on the path, 0 if none
};

constexpr int maxCells = 100;
constexpr int minSize = 3;
constexpr int maxSize = 10;
// The highest number a puzzle file holds (its number field is 4 bits wide). The board itself takes
// higher numbers, but such a board cannot be saved, and the generator stays within it.
constexpr int maxFileNumber = 15;

// Direction codes; the same values name a path step and the wall bit on that edge.
constexpr std::uint8_t dirRight = 1;
constexpr std::uint8_t dirUp = 2;
constexpr std::uint8_t dirLeft = 4;
constexpr std::uint8_t dirDown = 8;
constexpr std::uint8_t allWalls = dirRight | dirUp | dirLeft | dirDown;

// The direction back, indexed by direction code; 0 for anything that is not a direction.
extern const std::uint8_t opposite[9];

// cells[1..100], row by row; cells[0] stands for "no cell" and stays empty.
extern TCell cells[maxCells + 1];
extern std::uint8_t hsize;  // columns, 3..10
extern std::uint8_t vsize;  // rows, 3..10

// Found by the numbering check and read by the search, the modes and the path drawing.
extern std::uint8_t startCell;  // the cell holding 1
extern std::uint8_t endCell;    // the cell holding the highest number
extern std::uint8_t maxNumber;  // the highest number

inline int boardCells() { return hsize * vsize; }

inline bool isBoardCell(int cell) { return cell >= 1 && cell <= boardCells(); }

// The cell across the edge `dir` of `cell` on a board `columns` wide; no wall or edge test: the
// border walls keep steps on the board.
inline std::uint8_t neighbour(std::uint8_t cell, std::uint8_t dir, int columns)
{
    switch (dir) {
    case dirRight: return static_cast<std::uint8_t>(cell + 1);
    case dirUp: return static_cast<std::uint8_t>(cell - columns);
    case dirLeft: return static_cast<std::uint8_t>(cell - 1);
    case dirDown: return static_cast<std::uint8_t>(cell + columns);
    default: return 0;
    }
}

// The same on the program's board.
inline std::uint8_t neighbour(std::uint8_t cell, std::uint8_t dir) { return neighbour(cell, dir, hsize); }

// The walls a cell of a board of that size has on the board's border.
std::uint8_t borderWalls(int cell, int columns, int rows);

// Whether the edge `dir` of the cell lies inside the board, between two cells.
bool innerEdge(std::uint8_t cell, std::uint8_t dir);

void clearPath();
void setBorderWalls();
void resetBoard();
void clearPuzzle();
void placeNumber(std::uint8_t cell, bool remove);

// Whether some board cell holds the number n.
bool numberOnBoard(int n);

// A new empty board of the given size with its border walls (resetBoard).
void resizeBoard(std::uint8_t columns, std::uint8_t rows);

// Sets, or with `present` false clears, the wall bit `dir` of one cell only; bits above the four
// directions are dropped with it.
void setWallSide(std::uint8_t cell, std::uint8_t dir, bool present);

// Sets or clears the wall on the edge `dir` of `cell`, on both cells beside it; the edge must lie
// inside the board.
void setWall(std::uint8_t cell, std::uint8_t dir, bool present);

// Whether the path links of cells 1..columns*rows form one simple path from the cell that the
// numbering check would take as the start, with every cell off it unlinked.
bool pathLinksSound(std::uint8_t columns, std::uint8_t rows);

// Back to the program's start: an empty 6 x 6 board and no numbering found.
void resetBoardState();

// The whole board as one value, as undo keeps it: every cell (also those beyond the size), the size
// and what the numbering check found.
struct BoardState {
    TCell cells[maxCells + 1];
    std::uint8_t hsize;
    std::uint8_t vsize;
    std::uint8_t startCell;
    std::uint8_t endCell;
    std::uint8_t maxNumber;
};

BoardState boardState();
void setBoardState(const BoardState& state);

// Whether two states hold the same cells on a board of the same size; the numbering check's findings
// follow from the cells.
bool sameBoard(const BoardState& a, const BoardState& b);

}  // namespace lum
