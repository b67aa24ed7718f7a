// The fast path search and the solution counter: the slice search's answer in one call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/board.h"
#include "core/search_limits.h"

namespace lum {

struct CompletionTables;

enum class SearchOutcome {
    solved,      // the path is the solution
    noSolution,  // no path through every cell meets the numbers in order
    stopped,     // a bound of SearchLimits ended the run first
};

struct FastSearchResult {
    SearchOutcome outcome;
    std::uint64_t steps;              // steps taken onto a cell, in the slice search's order
    std::uint64_t branches;           // branches of the completion search that judged where the steps lead
    std::vector<std::uint8_t> path;   // start first: the solution, the path built so far when stopped, empty for none
};

// The longest beginning of a drawn path that some solution begins with.
struct GoodBeginning {
    int cells;     // its cells, the start among them; 0 when the puzzle has no solution at all
    bool stopped;  // a bound of SearchLimits ended the check first; `cells` then means nothing
};

struct SolutionCount {
    int found;                            // paths found, at most the limit asked for
    bool stopped;                         // a bound of SearchLimits ended the count first
    std::uint64_t steps;                  // as in FastSearchResult
    std::uint64_t branches;
    std::vector<std::uint8_t> lastFound;  // the cells of the last path found, start first; empty for none
};

// The fast search and the counter. Each object owns the completion search's tables, which grow
// with the work done and are reused from run to run, so keep one object for many runs. A run reads only
// the board value passed in, never the program's board, so an object may work on a copy on a
// thread of its own; one object serves one run at a time.
class FastSearch {
public:
    FastSearch();
    ~FastSearch();
    FastSearch(const FastSearch&) = delete;
    FastSearch& operator=(const FastSearch&) = delete;

    // Runs the search that searchStep would run to its end, in one call and from the same
    // preconditions (checkNumbering passed on the board, the border walls in place), and returns
    // the same outcome with the same path. A stopped run cannot be continued.
    FastSearchResult solve(const BoardState& board, const SearchLimits& limits = {});

    // The solution that solve() would find first among those that begin with the path `begun`
    // (cells side by side, the start first): the search walked along `begun` and on from its last
    // cell. No solution when none begins so, or when `begun` breaks the search's rules (a wall, a
    // cell twice, a number out of turn).
    FastSearchResult solveFrom(const BoardState& board, const std::vector<std::uint8_t>& begun,
                               const SearchLimits& limits = {});

    // Whether some solution begins with the path `begun` (start first; empty for the puzzle as a
    // whole): solved when one does, without building it.
    SearchOutcome completes(const BoardState& board, const std::vector<std::uint8_t>& begun,
                            const SearchLimits& limits = {});

    // Whether the last step of the path `drawn` (start first) took it into a dead end: no solution
    // begins with the path, and one begins with the path before that step. False when a bound of
    // `limits` ended either question first.
    bool enteredDeadEnd(const BoardState& board, const std::vector<std::uint8_t>& drawn,
                        const SearchLimits& limits = {});

    // How much of the path `drawn` (start first) some solution begins with; the answer for a path
    // that can still be completed is the whole path.
    GoodBeginning goodBeginning(const BoardState& board, const std::vector<std::uint8_t>& drawn,
                                const SearchLimits& limits = {});

    // Counts, up to `limit`, the paths through every cell that the search accepts as a solution:
    // from the start cell, across no wall (a step reads the walls of the cell it leaves, so a wall
    // on one side of an edge only bars one way), entering a number only when it is at most the
    // next number due (meeting the due number moves it on), never entering another 1, and ending
    // on the highest number as the last cell. On a puzzle whose numbers do not repeat these are
    // exactly the puzzle's solutions. Needs checkNumbering to have passed on the board.
    SolutionCount count(const BoardState& board, int limit, const SearchLimits& limits = {});

private:
    std::unique_ptr<CompletionTables> tables_;
};

}  // namespace lum
