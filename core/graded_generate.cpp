// Making graded puzzles with few clues. The clues are numbers along a random path and walls across
// edges it does not use, so the path stays a solution whatever the clues; a puzzle the deduction
// solver finishes has no other.
//
// From the path's two end numbers, clues are added one at a time, each the one (of a random sample)
// after which the rules decide the most edges, until the rules of the grade (medium at most) solve
// the puzzle. Then clues are taken away in random order as long as the rules still solve it, and
// swaps save more: take one clue away, add the best other, and see whether a further clue may go.
// Of a few such puzzles the one with the fewest clues is kept, and its clues are taken away once
// more as long as the rules of the grade (for the hard grade: the hard rules) still solve it, which
// leaves a set of which no clue can go. A medium puzzle that the easy rules solve (on small boards
// most do) is taken past them: its clues go while the hard rules still solve it, and the clues the
// medium rules need most come back. A puzzle whose grade comes out lower than asked is dropped.
#include "core/graded_generate.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/path_board.h"
#include "core/random_path.h"

namespace lum {

namespace {

// Attempts at a puzzle: more on small boards, where each is quick and fewer paths make the grade.
int attempts(int cells)
{
    return 20 * std::max(1, 100 / cells);
}
constexpr int puzzlesPerAttempt = 3;  // made for the build level; the one with the fewest clues goes on
constexpr int sample = 30;            // clues tried for each one added
constexpr int swapSweeps = 2;
// Walls and numbers take turns in the lead: the kind behind the other counts this much more.
constexpr double tilt = 0.2;

// A clue: a number at a place along the path, or a wall across an edge (a cell and a side in
// compass order).
struct Clue {
    bool number;
    int place;
    std::uint8_t cell;
    int k;

    bool operator==(const Clue& o) const
    {
        return number == o.number && (number ? place == o.place : cell == o.cell && k == o.k);
    }
};

// The puzzle being made: the path, its numbered places and the walls, as a board the solver reads.
class Puzzle {
public:
    Puzzle(int columns, int rows, std::vector<std::uint8_t> path) : path_(std::move(path))
    {
        board_.count = columns * rows;
        board_.columns = columns;
        for (int i = 0; i <= board_.count; ++i) {
            board_.number[i] = 0;
            board_.colour[i] = static_cast<std::int8_t>(((i - 1) % columns + (i - 1) / columns) % 2 == 0 ? 1 : -1);
            for (int k = 0; k < 4; ++k)
                board_.step[i][k] = 0;
        }
        for (int c = 1; c <= board_.count; ++c) {
            const std::uint8_t cell = static_cast<std::uint8_t>(c);
            if ((c - 1) % columns < columns - 1)
                setOpen(cell, 0, true);
            if ((c - 1) / columns < rows - 1)
                setOpen(cell, 3, true);
        }
        marked_.assign(path_.size(), false);
        marked_.front() = marked_.back() = true;
        renumber();
    }

    const PathBoard& board() const { return board_; }
    int count() const { return board_.count; }

    void put(const Clue& clue, bool on)
    {
        if (clue.number) {
            marked_[clue.place] = on;
            renumber();
        } else {
            setOpen(clue.cell, clue.k, !on);
        }
    }

    // Clues that may be added: numbers on the path's unnumbered places while a file can hold more,
    // walls across open edges that the path does not use and `solver` has not decided.
    std::vector<Clue> additions(const DeductionSolver& solver) const
    {
        std::vector<Clue> clues;
        if (board_.top < maxFileNumber)
            for (std::size_t i = 1; i + 1 < path_.size(); ++i)
                if (!marked_[i])
                    clues.push_back({true, static_cast<int>(i), 0, 0});
        for (int c = 1; c <= board_.count; ++c)
            for (int k : {0, 3}) {
                const std::uint8_t cell = static_cast<std::uint8_t>(c), next = board_.step[c][k];
                if (next != 0 && solver.edge(cell, compass[k]) == EdgeState::unknown && !pathJoins(path_, cell, next))
                    clues.push_back({false, 0, cell, k});
            }
        return clues;
    }

    // The puzzle as a board value: a wall on each side of a closed edge (the border's too), and
    // the start, end and top numbers as the numbering check finds them.
    BoardState state() const
    {
        BoardState state{};
        state.hsize = static_cast<std::uint8_t>(board_.columns);
        state.vsize = static_cast<std::uint8_t>(board_.count / board_.columns);
        for (int c = 1; c <= board_.count; ++c) {
            state.cells[c].number = board_.number[c];
            for (int k = 0; k < 4; ++k)
                if (board_.step[c][k] == 0)
                    state.cells[c].walls |= compass[k];
        }
        state.startCell = board_.start;
        state.endCell = board_.end;
        state.maxNumber = board_.top;
        return state;
    }

private:
    PathBoard board_;
    std::vector<std::uint8_t> path_;
    std::vector<bool> marked_;

    void setOpen(std::uint8_t cell, int k, bool open)
    {
        const int delta[4] = {1, -board_.columns, -1, board_.columns};
        const std::uint8_t other = static_cast<std::uint8_t>(cell + delta[k]);
        board_.step[cell][k] = open ? other : 0;
        board_.step[other][(k + 2) & 3] = open ? cell : 0;
    }

    void renumber()
    {
        int n = 0;
        for (std::size_t i = 0; i < path_.size(); ++i)
            board_.number[path_[i]] = marked_[i] ? static_cast<std::uint8_t>(++n) : 0;
        board_.start = path_.front();
        board_.end = path_.back();
        board_.top = static_cast<std::uint8_t>(n);
    }
};

int decidedEdges(const DeductionSolver& solver, int count)
{
    int n = 0;
    for (int c = 1; c <= count; ++c)
        for (std::uint8_t d : {dirRight, dirDown})
            n += solver.edge(static_cast<std::uint8_t>(c), d) != EdgeState::unknown;
    return n;
}

// One puzzle being made: its clues beyond the two end numbers, and the steps that add, take away
// and swap them.
class Maker {
public:
    Maker(Puzzle puzzle, std::mt19937& rng, const SearchLimits& limits)
        : puzzle_(std::move(puzzle)), rng_(&rng), limits_(&limits)
    {
    }

    const Puzzle& puzzle() const { return puzzle_; }
    bool stopped() const { return stopped_; }
    int numbers() const { return puzzle_.board().top; }
    int walls() const { return static_cast<int>(clues_.size()) + 2 - numbers(); }

    // Whether the rules up to `level` solve the puzzle.
    bool solves(Grade level)
    {
        if (limits_->poll && !stopped_ && limits_->poll(runs_))
            stopped_ = true;
        ++runs_;
        DeductionSolver solver(puzzle_.board());
        return solver.solve(level) == SolveOutcome::solved;
    }

    // Adds clues until the rules up to `level` solve the puzzle; false when none is left to add, or
    // when the poll stopped it.
    bool addUntilSolved(Grade level)
    {
        while (!stopped_) {
            DeductionSolver solver(puzzle_.board());
            if (solver.solve(level) == SolveOutcome::solved)
                return true;
            Clue clue;
            if (!bestAddition(solver, level, nullptr, clue))
                return false;
            puzzle_.put(clue, true);
            clues_.push_back(clue);
        }
        return false;
    }

    // Takes a puzzle that the rules up to `level` solve past them, towards the next level: clues go
    // while the hard rules still solve it, then clues come back until the rules of the next level solve
    // it again; false when none is left to add.
    bool harden(Grade level)
    {
        prune(Grade::hard);
        const Grade next = static_cast<Grade>(static_cast<int>(level) + 1);
        if (!addUntilSolved(next))
            return false;
        prune(next);
        return !stopped_;
    }

    // Takes clues away in random order while the rules up to `level` solve the puzzle.
    void prune(Grade level)
    {
        std::vector<Clue> order = clues_;
        std::shuffle(order.begin(), order.end(), *rng_);
        for (const Clue& clue : order) {
            puzzle_.put(clue, false);
            if (solves(level))
                forget(clue);
            else
                puzzle_.put(clue, true);
        }
    }

    // Swaps that save a clue: without clue a the rules stop; with the best other clue b they solve
    // the puzzle again, and then some clue c can go.
    void swap(Grade level)
    {
        for (int sweep = 0; sweep < swapSweeps && !stopped_; ++sweep) {
            bool saved = false;
            std::vector<Clue> order = clues_;
            std::shuffle(order.begin(), order.end(), *rng_);
            for (const Clue& a : order) {
                if (std::find(clues_.begin(), clues_.end(), a) == clues_.end())
                    continue;
                puzzle_.put(a, false);
                DeductionSolver stuck(puzzle_.board());
                Clue b;
                if (stuck.solve(level) == SolveOutcome::solved) {
                    forget(a);
                    saved = true;
                    continue;
                }
                if (!bestAddition(stuck, level, &a, b)) {
                    puzzle_.put(a, true);
                    continue;
                }
                puzzle_.put(b, true);
                const std::optional<Clue> c = solves(level) ? spareClue(level, a) : std::nullopt;
                if (c) {
                    *std::find(clues_.begin(), clues_.end(), a) = b;
                    saved = true;
                } else {
                    puzzle_.put(b, false);
                    puzzle_.put(a, true);
                }
            }
            if (!saved)
                break;
        }
    }

private:
    Puzzle puzzle_;
    std::mt19937* rng_;
    const SearchLimits* limits_;
    std::vector<Clue> clues_;
    std::uint64_t runs_ = 0;  // solver runs, for the poll
    bool stopped_ = false;

    void forget(const Clue& clue) { clues_.erase(std::find(clues_.begin(), clues_.end(), clue)); }

    // A clue other than `keep` that can go with the rules up to `level` still solving the puzzle;
    // it is taken away.
    std::optional<Clue> spareClue(Grade level, const Clue& keep)
    {
        std::vector<Clue> order = clues_;
        std::shuffle(order.begin(), order.end(), *rng_);
        for (const Clue& c : order) {
            if (c == keep)
                continue;
            puzzle_.put(c, false);
            if (solves(level)) {
                forget(c);
                return c;
            }
            puzzle_.put(c, true);
        }
        return std::nullopt;
    }

    // The clue, of a random sample of those that may be added (never `skip`), after which the rules
    // up to `level` decide the most edges, `stuck` being the solver stuck on the puzzle as it is.
    bool bestAddition(const DeductionSolver& stuck, Grade level, const Clue* skip, Clue& best)
    {
        std::vector<Clue> candidates = puzzle_.additions(stuck);
        std::shuffle(candidates.begin(), candidates.end(), *rng_);
        if (static_cast<int>(candidates.size()) > sample)
            candidates.resize(sample);
        // What the stuck solver decided holds in every solution of the puzzle with a clue more, so
        // the solver for it starts from there.
        std::vector<std::pair<std::uint8_t, std::uint8_t>> used, excluded;
        for (int c = 1; c <= puzzle_.count(); ++c)
            for (int k : {0, 3}) {
                const std::uint8_t cell = static_cast<std::uint8_t>(c), next = puzzle_.board().step[c][k];
                const EdgeState e = stuck.edge(cell, compass[k]);
                if (next != 0 && e == EdgeState::used)
                    used.push_back({cell, next});
                else if (next != 0 && e == EdgeState::excluded)
                    excluded.push_back({cell, next});
            }
        const double wallWeight = numbers() - 2 > walls() ? 1 + tilt : 1 - tilt;
        double bestScore = -1;
        for (const Clue& clue : candidates) {
            if (skip && clue == *skip)
                continue;
            if (limits_->poll && !stopped_ && limits_->poll(runs_))
                stopped_ = true;
            ++runs_;
            DeductionSolver trial = stuck;
            if (clue.number) {
                puzzle_.put(clue, true);
                trial = DeductionSolver(puzzle_.board());
                puzzle_.put(clue, false);
                for (auto [a, b] : used)
                    trial.give(a, b);
                for (auto [a, b] : excluded)
                    trial.forbid(a, b);
            } else {
                trial.forbid(clue.cell, puzzle_.board().step[clue.cell][clue.k]);
            }
            const SolveOutcome outcome = trial.solve(level);
            const int score = outcome == SolveOutcome::solved ? 4 * maxCells : decidedEdges(trial, puzzle_.count());
            const double weighted = clue.number ? score : score * wallWeight;
            if (weighted > bestScore) {
                bestScore = weighted;
                best = clue;
            }
        }
        return bestScore >= 0;
    }
};

}  // namespace

bool gradeFits(int columns, int rows, Grade grade)
{
    return grade == Grade::easy || std::min(columns, rows) >= narrowestGradedSide;
}

std::optional<BoardState> generateGradedPuzzle(int columns, int rows, Grade grade, std::mt19937& rng,
                                               const SearchLimits& limits)
{
    const Grade build = std::min(grade, Grade::medium);
    const Grade lower = static_cast<Grade>(std::max(0, static_cast<int>(grade) - 1));
    // Fewest clues, then fewest numbers.
    auto smaller = [](const Maker& a, const Maker& b) {
        return 100 * (a.numbers() + a.walls()) + a.numbers() < 100 * (b.numbers() + b.walls()) + b.numbers();
    };
    for (int attempt = 0, most = attempts(columns * rows); attempt < most; ++attempt) {
        std::vector<Maker> made, tooEasy;
        for (int i = 0; i < puzzlesPerAttempt; ++i) {
            Maker maker(Puzzle(columns, rows, randomPath(columns, rows, rng)), rng, limits);
            if (maker.addUntilSolved(build)) {
                maker.prune(build);
                maker.swap(build);
            }
            if (maker.stopped())
                return std::nullopt;
            if (!maker.solves(build))
                continue;
            if (grade != build || grade == Grade::easy || !maker.solves(lower))
                made.push_back(maker);
            else
                tooEasy.push_back(maker);
        }
        std::stable_sort(made.begin(), made.end(), smaller);
        for (Maker& maker : made) {
            // Swaps may have left a clue that can go now; for the hard grade, the hard rules let more go.
            maker.prune(grade);
            if (maker.stopped())
                return std::nullopt;
            if (grade == Grade::easy || !maker.solves(lower))
                return maker.puzzle().state();
        }
        for (Maker& maker : tooEasy) {
            const bool hardened = maker.harden(lower);
            if (maker.stopped())
                return std::nullopt;
            if (hardened && !maker.solves(lower))
                return maker.puzzle().state();
        }
    }
    return std::nullopt;
}

}  // namespace lum
