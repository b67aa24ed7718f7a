// Making graded puzzles with few clues. The clues are numbers along a random path and walls across
// edges it does not use, so the path stays a solution whatever clues there are; a puzzle the
// deduction solver finishes has no other.
//
// From the path's two end numbers, clues are added one at a time, each the one (of a random sample)
// after which the rules decide the most edges, until the rules of the grade (medium at most) solve
// the puzzle. Then clues are taken away in random order as long as the rules still solve it, and
// the set is improved by swaps: take one clue away, add the best other, and see whether a further
// clue may then go. For the hard grade the last step takes clues away while the hard rules still
// solve it. A result whose grade is lower than asked is dropped.
#include "graded_generate.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board.h"
#include "checks.h"
#include "generate.h"
#include "path_board.h"
#include "random_path.h"

namespace lum {

namespace {

constexpr int attempts = 20;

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
            const int x = (c - 1) % columns, y = (c - 1) / columns;
            if (x < columns - 1)
                openEdge(static_cast<std::uint8_t>(c), 0, true);
            if (y < rows - 1)
                openEdge(static_cast<std::uint8_t>(c), 3, true);
        }
        marked_.assign(path_.size(), false);
        marked_.front() = marked_.back() = true;
        for (std::size_t i = 1; i < path_.size(); ++i)
            onPath_.push_back({path_[i - 1], path_[i]});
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
            openEdge(clue.cell, clue.k, !on);
        }
    }

    bool has(const Clue& clue) const
    {
        return clue.number ? marked_[clue.place] : board_.step[clue.cell][clue.k] == 0;
    }

    // Clues that may be added: numbers on the path's unnumbered places while a file can hold more,
    // walls across open edges that the path does not use and `solver` has not decided.
    std::vector<Clue> additions(const DeductionSolver& solver) const
    {
        std::vector<Clue> clues;
        if (board_.top < mostNumbers)
            for (std::size_t i = 1; i + 1 < path_.size(); ++i)
                if (!marked_[i])
                    clues.push_back({true, static_cast<int>(i), 0, 0});
        for (int c = 1; c <= board_.count; ++c)
            for (int k : {0, 3}) {
                const std::uint8_t cell = static_cast<std::uint8_t>(c), next = board_.step[c][k];
                if (next != 0 && solver.edge(cell, compass[k]) == EdgeState::unknown && !pathUses(cell, next))
                    clues.push_back({false, 0, cell, k});
            }
        return clues;
    }

    // Puts the puzzle on the board globals.
    void publish() const
    {
        hsize = static_cast<std::uint8_t>(board_.columns);
        vsize = static_cast<std::uint8_t>(board_.count / board_.columns);
        resetBoard();
        for (int c = 1; c <= board_.count; ++c) {
            cells[c].number = board_.number[c];
            for (int k = 0; k < 4; ++k)
                if (board_.step[c][k] == 0)
                    cells[c].walls |= compass[k];
        }
        checkNumbering();
    }

private:
    PathBoard board_;
    std::vector<std::uint8_t> path_;
    std::vector<bool> marked_;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> onPath_;

    void openEdge(std::uint8_t cell, int k, bool open)
    {
        const int delta[4] = {1, -board_.columns, -1, board_.columns};
        const std::uint8_t other = static_cast<std::uint8_t>(cell + delta[k]);
        board_.step[cell][k] = open ? other : 0;
        board_.step[other][(k + 2) & 3] = open ? cell : 0;
    }

    bool pathUses(std::uint8_t a, std::uint8_t b) const
    {
        return std::find(onPath_.begin(), onPath_.end(), std::make_pair(a, b)) != onPath_.end() ||
               std::find(onPath_.begin(), onPath_.end(), std::make_pair(b, a)) != onPath_.end();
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

int envInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

class Maker {
public:
    Maker(Puzzle& puzzle, std::mt19937& rng, const SearchLimits& limits) : puzzle_(puzzle), rng_(rng), limits_(limits) {}

    bool stopped() const { return stopped_; }

    // Whether the rules up to `level` solve the puzzle.
    bool solves(Grade level)
    {
        if (limits_.poll && !stopped_ && limits_.poll(runs_))
            stopped_ = true;
        ++runs_;
        DeductionSolver solver(puzzle_.board());
        return solver.solve(level) == SolveOutcome::solved;
    }

    // The clue, of a random sample of those that may be added, after which the rules up to `level`
    // decide the most edges, `stuck` being the solver stuck on the puzzle as it is. Walls and
    // numbers take turns in the lead, so that neither kind crowds out the other.
    bool bestAddition(const DeductionSolver& stuck, Grade level, const Clue* not_, Clue& best)
    {
        std::vector<Clue> candidates = puzzle_.additions(stuck);
        std::shuffle(candidates.begin(), candidates.end(), rng_);
        const int sample = envInt("S", 30);
        if (static_cast<int>(candidates.size()) > sample)
            candidates.resize(sample);
        // Edges the stuck solver decided hold in every solution of a puzzle with more clues.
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
        const double tilt = envInt("TILT", 20) / 100.0;
        const double wallWeight = numbers() - 2 > walls() ? 1 + tilt : 1 - tilt;
        double bestScore = -1;
        for (const Clue& clue : candidates) {
            if (not_ && clue == *not_)
                continue;
            ++runs_;
            SolveOutcome outcome;
            DeductionSolver trial = stuck;
            if (!clue.number) {
                trial.forbid(clue.cell, puzzle_.board().step[clue.cell][clue.k]);
                outcome = trial.solve(level);
            } else {
                puzzle_.put(clue, true);
                trial = DeductionSolver(puzzle_.board());
                for (auto [a, b] : used)
                    trial.give(a, b);
                for (auto [a, b] : excluded)
                    trial.forbid(a, b);
                outcome = trial.solve(level);
                puzzle_.put(clue, false);
            }
            const int score = outcome == SolveOutcome::solved ? 10000 : decidedEdges(trial, puzzle_.count());
            const double weighted = clue.number ? score : score * wallWeight;
            if (weighted > bestScore) {
                bestScore = weighted;
                best = clue;
            }
        }
        return bestScore >= 0;
    }

    // Adds clues until the rules up to `level` solve the puzzle; false when none is left to add.
    bool addUntilSolved(Grade level)
    {
        for (;;) {
            if (limits_.poll && limits_.poll(runs_))
                return !(stopped_ = true);
            DeductionSolver solver(puzzle_.board());
            if (solver.solve(level) == SolveOutcome::solved)
                return true;
            Clue clue;
            if (!bestAddition(solver, level, nullptr, clue))
                return false;
            puzzle_.put(clue, true);
            clues_.push_back(clue);
        }
    }

    // Takes clues away in random order while the rules up to `level` solve the puzzle.
    void prune(Grade level)
    {
        std::vector<Clue> order = clues_;
        std::shuffle(order.begin(), order.end(), rng_);
        for (const Clue& clue : order) {
            puzzle_.put(clue, false);
            if (solves(level))
                clues_.erase(std::find(clues_.begin(), clues_.end(), clue));
            else
                puzzle_.put(clue, true);
        }
    }

    // Swaps that save a clue: without clue a the rules stop; with the best other clue b they
    // solve it again, and then some clue c can go.
    void improve(Grade level)
    {
        for (int sweep = 0; sweep < envInt("SWEEPS", 2); ++sweep) {
            bool better = false;
            std::vector<Clue> order = clues_;
            std::shuffle(order.begin(), order.end(), rng_);
            for (const Clue& a : order) {
                if (std::find(clues_.begin(), clues_.end(), a) == clues_.end())
                    continue;
                puzzle_.put(a, false);
                DeductionSolver stuck(puzzle_.board());
                Clue b;
                if (stuck.solve(level) == SolveOutcome::solved) {  // a went unneeded after all
                    clues_.erase(std::find(clues_.begin(), clues_.end(), a));
                    better = true;
                    continue;
                }
                if (!bestAddition(stuck, level, &a, b)) {
                    puzzle_.put(a, true);
                    continue;
                }
                puzzle_.put(b, true);
                bool saved = false;
                if (solves(level)) {
                    std::vector<Clue> others = clues_;
                    std::shuffle(others.begin(), others.end(), rng_);
                    for (const Clue& c : others) {
                        if (c == a)
                            continue;
                        puzzle_.put(c, false);
                        if (solves(level)) {
                            clues_.erase(std::find(clues_.begin(), clues_.end(), c));
                            saved = true;
                            break;
                        }
                        puzzle_.put(c, true);
                    }
                }
                if (saved) {
                    *std::find(clues_.begin(), clues_.end(), a) = b;
                    better = true;
                } else {
                    puzzle_.put(b, false);
                    puzzle_.put(a, true);
                }
            }
            if (!better)
                break;
        }
    }

    int numbers() const { return 2 + static_cast<int>(std::count_if(clues_.begin(), clues_.end(), [](const Clue& c) { return c.number; })); }
    int walls() const { return static_cast<int>(clues_.size()) + 2 - numbers(); }

private:
    Puzzle& puzzle_;
    std::mt19937& rng_;
    const SearchLimits& limits_;
    std::vector<Clue> clues_;
    std::uint64_t runs_ = 0;
    bool stopped_ = false;
};

}  // namespace

bool generateGradedPuzzle(int columns, int rows, Grade grade, std::mt19937& rng, const SearchLimits& limits)
{
    const Grade build = std::min(grade, Grade::medium);
    const int tries = envInt("K", 1);
    int made = 0;
    int bestSize = 1 << 30;
    std::vector<TCell> best;
    for (int attempt = 0; attempt < attempts && made < tries; ++attempt) {
        Puzzle puzzle(columns, rows, randomPath(columns, rows, rng));
        Maker maker(puzzle, rng, limits);
        if (!maker.addUntilSolved(build)) {
            if (maker.stopped())
                return false;
            continue;
        }
        maker.prune(build);
        if (!envInt("NOIMPROVE", 0))
            maker.improve(build);
        if (grade != build)
            maker.prune(grade);
        if (maker.stopped())
            return false;
        if (grade != Grade::easy && maker.solves(static_cast<Grade>(static_cast<int>(grade) - 1)))
            continue;
        ++made;
        const int size = 100 * (maker.numbers() + maker.walls()) + maker.walls();
        if (size < bestSize) {
            bestSize = size;
            puzzle.publish();
            best.assign(cells, cells + maxCells + 1);
        }
    }
    if (made == 0)
        return false;
    std::copy(best.begin(), best.end(), cells);
    hsize = static_cast<std::uint8_t>(columns);
    vsize = static_cast<std::uint8_t>(rows);
    checkNumbering();
    return true;
}

}  // namespace lum
