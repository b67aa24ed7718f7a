// The deduction solver: decides the edges between cells one named rule at a time, as a person
// solving the puzzle would, and records each step with the rule and the cells behind it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/path_board.h"

namespace lum {

// The rules, from the simplest up.
enum class Rule : std::uint8_t {
    onlyChoice,    // a cell with just as many open sides as it needs edges uses them all
    cellFull,      // a cell that has all the edges it needs uses no other
    noLoop,        // no edge closes a loop, nor joins 1 to the end while cells are left over
    numberOrder,   // no edge joins two pieces whose numbers would then be out of order
    stretch,       // the path between two consecutive numbers has only so many cells to spend
    region,        // every part of the board must stay reachable
    checkerboard,  // the colours of an area decide where the path may cross into it
    trial,         // assuming the opposite leads to a contradiction
};
constexpr int ruleCount = 8;

// How hard a puzzle is: the lowest level of rules that solves it completely. The first three are
// also the levels of rules the solver may be allowed: easy has the cell, loop and order rules,
// medium adds the stretch, region and checkerboard rules, hard adds one level of trial. search:
// the rules cannot finish the puzzle (a search finds its solution, or it has several); none: the
// puzzle has no solution.
enum class Grade : std::uint8_t { easy, medium, hard, search, none };

// Short names, as lum-cli prints them: "only-choice", ... and "easy", ...
const char* ruleName(Rule rule);
const char* gradeName(Grade grade);

// The grade of that short name; nothing for a name no grade has.
std::optional<Grade> gradeNamed(std::string_view name);

// The lowest level that has the rule.
Grade ruleLevel(Rule rule);

// One step: an edge decided, the rule that decided it and the cells its reason concerns.
struct Deduction {
    Rule rule;
    std::uint8_t cell;                  // the edge runs from this cell ...
    std::uint8_t dir;                   // ... in this direction (dirRight, dirUp, dirLeft or dirDown)
    bool used;                          // true: the path uses the edge; false: it does not
    // The cells the reason concerns, 0 after the last: first the edge's two cells (only the cell
    // itself for the cell rules), then for number-order the cells of the two numbers that would
    // meet out of order, for stretch those of the two numbers of the stretch that came closest to
    // passing the edge, for region and checkerboard a cell of the area crossed into.
    std::array<std::uint8_t, 4> about;
};

enum class EdgeState : std::uint8_t { unknown, used, excluded };

enum class SolveOutcome : std::uint8_t {
    solved,         // every edge decided: the path is the puzzle's one solution
    stuck,          // no rule of the level allowed decides anything more
    contradiction,  // no solution (with the edges given)
    unsupported,    // numbers repeat or leave a gap, or a wall stands on one side only: not solved
};

// Works on its own copy of the board and never reads the board globals, so it may run on any
// thread. Each rule is sound: it decides an edge only as every solution has it, so a puzzle the
// solver finishes has exactly that one solution.
class DeductionSolver {
public:
    explicit DeductionSolver(const PathBoard& board);

    // Takes the edge between neighbouring cells a and b as part of the path, as a path drawn so
    // far gives it. False when it cannot be: no such edge, a wall, or an edge the solver has
    // already decided against. Not a deduction, so not recorded.
    bool give(std::uint8_t a, std::uint8_t b);

    // Takes the edge between neighbouring cells a and b as not part of the path, as a wall would
    // be. False when it cannot be: no such edge, or one the solver has already put on the path.
    bool forbid(std::uint8_t a, std::uint8_t b);

    // Applies the rules up to `level` (easy, medium or hard) until none decides anything more. A
    // rule runs only when every simpler one has nothing left to decide; may be called again with
    // a higher level.
    SolveOutcome solve(Grade level);

    // The edge from `cell` in direction `dir`; an edge off the board or behind a wall is excluded.
    EdgeState edge(std::uint8_t cell, std::uint8_t dir) const;

    const std::vector<Deduction>& deductions() const { return deductions_; }

    // How many edges each rule decided, indexed by Rule.
    const std::array<int, ruleCount>& ruleCounts() const { return ruleCounts_; }

    // The highest level among the rules that decided something; easy when none did.
    Grade hardestUsed() const;

    // The solver's copy of the board, its start, end and top as the numbers give them.
    const PathBoard& board() const { return board_; }

    // The path from the start to the end after solve() gave solved, else empty.
    std::vector<std::uint8_t> path() const;

private:
    using About = std::array<std::uint8_t, 4>;

    // Which edges are decided, and the pieces of path the used ones make.
    struct State {
        std::uint8_t open[maxCells + 1];    // undecided edges, bit k for compass[k]
        std::uint8_t used[maxCells + 1];    // edges the path uses
        std::uint8_t other[maxCells + 1];   // of a piece's end: the piece's other end
        std::uint8_t length[maxCells + 1];  // of a piece's end: cells on the piece
        std::uint8_t near[maxCells + 1];    // of a piece's end: the number on the piece nearest to it, 0 for none
        std::int8_t rise[maxCells + 1];     // of a piece's end: +1 when the numbers rise towards it, -1 fall, 0 unknown
        int usedEdges;
    };

    enum class Step : std::uint8_t { quiet, progress, contradiction };

    PathBoard board_;
    bool supported_ = true;
    bool opened_ = false;    // the opening look at every cell is done
    bool broken_ = false;    // a contradiction was found
    std::uint8_t need_[maxCells + 1];        // edges a cell's path needs: 1 at the start and the end, else 2
    std::uint8_t numberCell_[maxCells + 1];  // the cell holding each number
    State state_;
    std::vector<Deduction> deductions_;
    std::array<int, ruleCount> ruleCounts_{};
    bool recording_ = true;  // false while a trial runs

    std::uint8_t work_[maxCells + 1];  // cells whose edges to look at again
    int workCount_ = 0;
    bool queued_[maxCells + 1] = {};

    // The stretch rule's distances, for each stretch and cell by the side a route enters the cell:
    // from the stretch's first number, and back from its second.
    std::vector<std::array<std::uint8_t, 4>> ahead_;
    std::vector<std::array<std::uint8_t, 4>> behind_;
    std::uint8_t scratch_[8 * maxCells];

    int side(std::uint8_t a, std::uint8_t b) const;  // of a, towards neighbour b across an open edge; -1 for none
    bool full(const State& s, std::uint8_t x) const;
    void push(std::uint8_t x);
    void clearWork();
    void record(Rule rule, std::uint8_t x, int k, bool used, const About& about);
    bool use(State& s, std::uint8_t x, int k, Rule rule, const About& about);
    bool exclude(State& s, std::uint8_t x, int k, Rule rule, const About& about);
    bool join(State& s, std::uint8_t x, int k);
    bool joinable(const State& s, std::uint8_t x, std::uint8_t y, std::int8_t& rise, Rule& against) const;
    void pruneEnd(State& s, std::uint8_t x);
    bool settle(State& s);
    Step reason(State& s, Grade level);

    // The medium rules (deduction_stretch.cpp, deduction_region.cpp) and the trial.
    Step stretchRule(State& s);
    Step areaRule(State& s);
    Step trialRule(State& s);
};

}  // namespace lum
