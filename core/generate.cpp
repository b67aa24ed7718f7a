// Making puzzles with exactly one solution: a random path through every cell, walls on edges the
// path leaves free, and numbers on the path's cells in its order. The solution counter looks for a
// second solution, and each one it finds is ruled out:
// - by a number on a cell that it meets between other numbers than the path does (the cell farthest
//   from the numbers there are, which splits long stretches), or failing that by two numbers where
//   it first strays from the path, on the cell the path takes there and on the one it takes;
// - once the numbers are used up, and when walls are left to the generator, by a wall across an
//   edge it uses and the path does not.
// Numbers in the path's order and walls off the path keep the path a solution and can only remove
// others, so this repeats until the path is the only solution, or starts over with a new path
// when nothing is left to add.
#include "core/generate.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/graded_generate.h"
#include "core/random_path.h"

namespace lum {

namespace {

constexpr int attempts = 40;
// A count that needs more nodes than this gives up the attempt rather than the whole request.
constexpr std::uint64_t nodesPerCount = 400'000;

int innerEdges(int columns, int rows)
{
    return (columns - 1) * rows + columns * (rows - 1);
}

int below(std::mt19937& rng, int n)
{
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// An empty board of the given size with its border walls, as resizeBoard leaves the program's board.
BoardState emptyBoard(int columns, int rows)
{
    BoardState board{};
    board.hsize = static_cast<std::uint8_t>(columns);
    board.vsize = static_cast<std::uint8_t>(rows);
    for (int c = 1; c <= columns * rows; ++c)
        board.cells[c].walls = borderWalls(c, columns, rows);
    return board;
}

// A wall on the inner edge `dir` of `cell`, on both cells beside it.
void addWall(BoardState& board, std::uint8_t cell, std::uint8_t dir)
{
    board.cells[cell].walls |= dir;
    board.cells[neighbour(cell, dir, board.hsize)].walls |= opposite[dir];
}

// Walls on `count` inner edges, chosen at random among those the path does not use.
void placeWalls(BoardState& board, const std::vector<std::uint8_t>& path, int count, std::mt19937& rng)
{
    std::vector<std::pair<std::uint8_t, std::uint8_t>> edges;  // {cell, dirRight or dirDown}
    for (int c = 1; c <= board.hsize * board.vsize; ++c)
        for (std::uint8_t dir : {dirRight, dirDown}) {
            const std::uint8_t cell = static_cast<std::uint8_t>(c);
            if (!(board.cells[c].walls & dir) && !pathJoins(path, cell, neighbour(cell, dir, board.hsize)))
                edges.push_back({cell, dir});
        }
    for (int k = 0; k < count; ++k) {
        std::swap(edges[k], edges[k + below(rng, static_cast<int>(edges.size()) - k)]);
        addWall(board, edges[k].first, edges[k].second);
    }
}

// A wall across an edge that `other` uses and the path does not, chosen at random.
void wallOff(BoardState& board, const std::vector<std::uint8_t>& path, const std::vector<std::uint8_t>& other,
             std::mt19937& rng)
{
    std::vector<std::size_t> strays;
    for (std::size_t i = 1; i < other.size(); ++i)
        if (!pathJoins(path, other[i - 1], other[i]))
            strays.push_back(i);
    const std::size_t i = strays[below(rng, static_cast<int>(strays.size()))];
    for (std::uint8_t dir : {dirRight, dirUp, dirLeft, dirDown})
        if (neighbour(other[i - 1], dir, board.hsize) == other[i])
            addWall(board, other[i - 1], dir);
}

// Numbers 1, 2, ... on the path's cells at the places `marks` (indices along the path, sorted), and
// what the numbering check finds in them: 1 at the start, the highest at the end.
void placeNumbers(BoardState& board, const std::vector<std::uint8_t>& path, const std::vector<int>& marks)
{
    for (int c = 1; c <= board.hsize * board.vsize; ++c)
        board.cells[c].number = 0;
    for (std::size_t k = 0; k < marks.size(); ++k)
        board.cells[path[marks[k]]].number = static_cast<std::uint8_t>(k + 1);
    board.startCell = path[marks.front()];
    board.endCell = path[marks.back()];
    board.maxNumber = static_cast<std::uint8_t>(marks.size());
}

void addMark(std::vector<int>& marks, int place)
{
    if (std::find(marks.begin(), marks.end(), place) == marks.end())
        marks.insert(std::upper_bound(marks.begin(), marks.end(), place), place);
}

// Numbers that `other` (a solution other than the path) cannot meet in order.
void markOff(const std::vector<std::uint8_t>& path, const std::vector<std::uint8_t>& other, std::vector<int>& marks)
{
    const int count = static_cast<int>(path.size());
    // The stretch a cell lies in: how many numbered cells come before it, along either path.
    std::vector<int> alongPath(count + 1), alongOther(count + 1);
    std::vector<bool> numbered(count + 1);
    for (int place : marks)
        numbered[path[place]] = true;
    for (int i = 0, before = 0; i < count; ++i) {
        alongPath[path[i]] = before;
        before += numbered[path[i]];
    }
    for (int i = 0, before = 0; i < count; ++i) {
        alongOther[other[i]] = before;
        before += numbered[other[i]];
    }
    int best = -1, bestGap = -1;
    for (int i = 1; i < count - 1; ++i) {
        if (numbered[path[i]] || alongPath[path[i]] == alongOther[path[i]])
            continue;
        int gap = count;
        for (int place : marks)
            gap = std::min(gap, std::abs(place - i));
        if (gap > bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    if (best >= 0) {
        addMark(marks, best);
        return;
    }
    const int strays = static_cast<int>(std::mismatch(path.begin(), path.end(), other.begin()).first - path.begin());
    addMark(marks, strays);
    addMark(marks, static_cast<int>(std::find(path.begin(), path.end(), other[strays]) - path.begin()));
}

}  // namespace

int innerWalls()
{
    int count = 0;
    for (int c = 1; c <= boardCells(); ++c) {
        const int x = (c - 1) % hsize, y = (c - 1) / hsize;
        count += (x < hsize - 1 && (cells[c].walls & dirRight)) + (y < vsize - 1 && (cells[c].walls & dirDown));
    }
    return count;
}

std::string requestProblem(const PuzzleRequest& request)
{
    if (request.columns < minSize || request.columns > maxSize || request.rows < minSize || request.rows > maxSize)
        return "the board must be 3 to 10 cells each way";
    const int count = request.columns * request.rows;
    if (request.numbers != 0 && (request.numbers < 2 || request.numbers > std::min(maxFileNumber, count)))
        return "a puzzle holds 2 to " + std::to_string(std::min(maxFileNumber, count)) + " numbers";
    const int room = innerEdges(request.columns, request.rows) - (count - 1);
    if (request.walls < -1 || request.walls > room)
        return "a path through every cell leaves room for at most " + std::to_string(room) + " walls";
    if (request.grade && *request.grade > Grade::hard)
        return "a puzzle is made easy, medium or hard";
    if (request.grade && (request.numbers != 0 || request.walls != -1))
        return "a grade chooses the numbers and walls itself";
    if (request.grade && !gradeFits(request.columns, request.rows, *request.grade))
        return "a board narrower than " + std::to_string(narrowestGradedSide) + " cells makes only easy puzzles";
    return "";
}

std::string shortfall(const PuzzleRequest& request)
{
    if (request.grade)
        return std::string("no ") + gradeName(*request.grade) + " puzzle turned up";
    return "no puzzle with exactly one solution turned up; allow more numbers or walls";
}

std::optional<BoardState> generatePuzzle(const PuzzleRequest& request, std::mt19937& rng, FastSearch& search,
                                         const SearchLimits& limits)
{
    if (!requestProblem(request).empty())
        return std::nullopt;
    if (request.grade)
        return generateGradedPuzzle(request.columns, request.rows, *request.grade, rng, limits);
    const int count = request.columns * request.rows;
    const int mostMarks = request.numbers != 0 ? request.numbers : std::min(maxFileNumber, count);
    // Numbers spread along the path from the start: about one for every twelve cells.
    const int firstMarks = std::min(mostMarks, 2 + count / 12);
    bool stopAsked = false;
    SearchLimits countLimits;
    countLimits.maxNodes = nodesPerCount;
    countLimits.poll = [&](std::uint64_t nodes) { return stopAsked = limits.poll && limits.poll(nodes); };
    for (int attempt = 0; attempt < attempts; ++attempt) {
        BoardState board = emptyBoard(request.columns, request.rows);
        const std::vector<std::uint8_t> path = randomPath(request.columns, request.rows, rng);
        placeWalls(board, path, std::max(request.walls, 0), rng);
        std::vector<int> marks;
        for (int k = 0; k < firstMarks; ++k)
            addMark(marks, k * (count - 1) / (firstMarks - 1));
        for (;;) {
            placeNumbers(board, path, marks);
            const SolutionCount found = search.count(board, 2, countLimits);
            if (stopAsked)
                return std::nullopt;
            if (found.stopped)
                break;
            if (found.found == 1) {
                while (static_cast<int>(marks.size()) < request.numbers)
                    addMark(marks, 1 + below(rng, count - 2));
                placeNumbers(board, path, marks);
                return board;
            }
            std::vector<int> more = marks;
            if (found.lastFound != path)
                markOff(path, found.lastFound, more);
            else
                addMark(more, 1 + below(rng, count - 2));  // no clue which way a second one strays
            if (static_cast<int>(more.size()) <= mostMarks)
                marks = more;
            else if (request.walls < 0 && found.lastFound != path)
                wallOff(board, path, found.lastFound, rng);
            else
                break;
        }
    }
    return std::nullopt;
}

}  // namespace lum
