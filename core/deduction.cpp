// The deduction solver's state, its easy rules (cells, loops, number order), the order in which
// rules take turns, and the trial.
#include "core/deduction.h"

#include <algorithm>

namespace lum {

namespace {

constexpr std::uint8_t bitCount[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

std::uint8_t bit(int k)
{
    return static_cast<std::uint8_t>(1u << k);
}

int back(int k)
{
    return (k + 2) & 3;
}

}  // namespace

const char* ruleName(Rule rule)
{
    static const char* const names[ruleCount] = {"only-choice", "cell-full", "no-loop", "number-order",
                                                  "stretch", "region", "checkerboard", "trial"};
    return names[static_cast<int>(rule)];
}

const char* gradeName(Grade grade)
{
    static const char* const names[] = {"easy", "medium", "hard", "search", "none"};
    return names[static_cast<int>(grade)];
}

std::optional<Grade> gradeNamed(std::string_view name)
{
    for (Grade grade : {Grade::easy, Grade::medium, Grade::hard, Grade::search, Grade::none})
        if (name == gradeName(grade))
            return grade;
    return std::nullopt;
}

Grade ruleLevel(Rule rule)
{
    return rule <= Rule::numberOrder ? Grade::easy : rule == Rule::trial ? Grade::hard : Grade::medium;
}

DeductionSolver::DeductionSolver(const PathBoard& board) : board_(board)
{
    State& s = state_;
    const int count = board_.count;
    // Numbers 1..top, each on one cell.
    int top = 0;
    std::fill(numberCell_, numberCell_ + maxCells + 1, 0);
    for (int c = 1; c <= count; ++c) {
        const int n = board_.number[c];
        if (n == 0)
            continue;
        if (n > count || numberCell_[n] != 0)
            supported_ = false;
        else
            numberCell_[n] = static_cast<std::uint8_t>(c);
        top = std::max(top, n);
    }
    for (int n = 1; n <= top && supported_; ++n)
        supported_ = numberCell_[n] != 0;
    supported_ = supported_ && top >= 2;
    board_.top = static_cast<std::uint8_t>(top);
    board_.start = supported_ ? numberCell_[1] : 0;
    board_.end = supported_ ? numberCell_[top] : 0;
    for (int c = 0; c <= count; ++c) {
        const std::uint8_t x = static_cast<std::uint8_t>(c);
        need_[x] = x == board_.start || x == board_.end ? 1 : 2;
        s.open[x] = 0;
        s.used[x] = 0;
        s.other[x] = x;
        s.length[x] = 1;
        s.near[x] = board_.number[x];
        s.rise[x] = 0;
        for (int k = 0; k < 4 && c != 0; ++k) {
            const std::uint8_t y = board_.step[x][k];
            if (y != 0)
                s.open[x] |= bit(k);
            // A wall on one side of an edge only: the search would cross it one way and not the other.
            if (y != 0 && board_.step[y][back(k)] != x)
                supported_ = false;
        }
    }
    s.usedEdges = 0;
}

bool DeductionSolver::full(const State& s, std::uint8_t x) const
{
    return bitCount[s.used[x]] >= need_[x];
}

void DeductionSolver::push(std::uint8_t x)
{
    if (!queued_[x]) {
        queued_[x] = true;
        work_[workCount_++] = x;
    }
}

void DeductionSolver::clearWork()
{
    while (workCount_ > 0)
        queued_[work_[--workCount_]] = false;
}

void DeductionSolver::record(Rule rule, std::uint8_t x, int k, bool used, const About& about)
{
    if (!recording_)
        return;
    deductions_.push_back({rule, x, compass[k], used, about});
    ++ruleCounts_[static_cast<int>(rule)];
}

// Whether the pieces ending at x and at y may join through the edge between them; `against` gets
// the rule a join would break. A join that closes a loop leaves a cell with a third edge or cuts the
// loop off from the rest of the path; one that joins the start's piece to the end's makes the whole
// path, which must then hold every cell; and numbers met in order rise by one from piece to piece
// (numbersJoin).
bool DeductionSolver::joinable(const State& s, std::uint8_t x, std::uint8_t y, std::int8_t& rise, Rule& against) const
{
    const std::uint8_t a = s.other[x], b = s.other[y];
    against = Rule::noLoop;
    if (a == y)
        return false;
    if (((a == board_.start && b == board_.end) || (a == board_.end && b == board_.start)) &&
        s.length[x] + s.length[y] != board_.count)
        return false;
    against = Rule::numberOrder;
    return numbersJoin(s.near[x], s.rise[x], s.near[y], s.rise[y], rise);
}

// The loop and order rules at a piece's end: drops each open edge that no join could use.
void DeductionSolver::pruneEnd(State& s, std::uint8_t x)
{
    for (int k = 0; k < 4; ++k) {
        if (!(s.open[x] >> k & 1))
            continue;
        const std::uint8_t y = board_.step[x][k];
        std::int8_t rise;
        Rule against;
        if (!full(s, y) && !joinable(s, x, y, rise, against)) {
            About about{x, y, 0, 0};
            if (against == Rule::numberOrder) {
                about[2] = numberCell_[s.near[x]];
                about[3] = numberCell_[s.near[y]];
            }
            exclude(s, x, k, against, about);
        }
    }
}

// Puts the edge from x in direction k on the path and joins the two pieces; false when it cannot
// be used (a contradiction).
bool DeductionSolver::join(State& s, std::uint8_t x, int k)
{
    if (s.used[x] >> k & 1)
        return true;
    const std::uint8_t y = board_.step[x][k];
    std::int8_t rise;
    Rule against;
    if (!(s.open[x] >> k & 1) || full(s, x) || full(s, y) || !joinable(s, x, y, rise, against))
        return false;
    s.open[x] &= static_cast<std::uint8_t>(~bit(k));
    s.open[y] &= static_cast<std::uint8_t>(~bit(back(k)));
    s.used[x] |= bit(k);
    s.used[y] |= bit(back(k));
    ++s.usedEdges;
    push(x);
    push(y);

    const std::uint8_t a = s.other[x], b = s.other[y];
    joinPieces(s.other, s.length, s.near, s.rise, x, y, rise);
    // What the new piece's ends may join has changed.
    if (!full(s, a))
        pruneEnd(s, a);
    if (!full(s, b))
        pruneEnd(s, b);
    return true;
}

bool DeductionSolver::use(State& s, std::uint8_t x, int k, Rule rule, const About& about)
{
    if (s.used[x] >> k & 1)
        return true;
    if (!(s.open[x] >> k & 1))
        return false;
    record(rule, x, k, true, about);
    return join(s, x, k);
}

bool DeductionSolver::exclude(State& s, std::uint8_t x, int k, Rule rule, const About& about)
{
    if (s.used[x] >> k & 1)
        return false;
    if (!(s.open[x] >> k & 1))
        return true;
    record(rule, x, k, false, about);
    const std::uint8_t y = board_.step[x][k];
    s.open[x] &= static_cast<std::uint8_t>(~bit(k));
    s.open[y] &= static_cast<std::uint8_t>(~bit(back(k)));
    push(x);
    push(y);
    return true;
}

// The cell rules, until no cell changes. A cell's path passes through it once, so it uses exactly
// two of its edges (one at the start and the end): with just that many left undecided it uses
// them all, and once it has them it uses no other.
bool DeductionSolver::settle(State& s)
{
    while (workCount_ > 0) {
        const std::uint8_t x = work_[--workCount_];
        queued_[x] = false;
        const int needed = need_[x] - bitCount[s.used[x]];
        const std::uint8_t open = s.open[x];
        if (needed < 0 || bitCount[open] < needed)
            return false;
        if (open == 0 || (needed != 0 && bitCount[open] != needed))
            continue;
        for (int k = 0; k < 4; ++k) {
            if (!(open >> k & 1))
                continue;
            const bool holds = needed == 0 ? exclude(s, x, k, Rule::cellFull, {x, 0, 0, 0})
                                           : use(s, x, k, Rule::onlyChoice, {x, 0, 0, 0});
            if (!holds)
                return false;
        }
    }
    return true;
}

// The rules take turns from the simplest: a harder rule runs only once the simpler ones have
// nothing left to decide, and after each step of a harder rule the simpler ones run again.
DeductionSolver::Step DeductionSolver::reason(State& s, Grade level)
{
    for (;;) {
        if (!settle(s)) {
            clearWork();
            return Step::contradiction;
        }
        if (s.usedEdges == board_.count - 1)
            return Step::quiet;
        if (level == Grade::easy)
            return Step::quiet;
        Step step = areaRule(s);
        if (step == Step::quiet)
            step = stretchRule(s);
        if (step == Step::quiet && level != Grade::medium)
            step = trialRule(s);
        if (step == Step::contradiction) {
            clearWork();
            return step;
        }
        if (step == Step::quiet)
            return step;
    }
}

// One level of trial: assume an undecided edge used (or not), let the easy and medium rules run,
// and when they reach a contradiction the edge is the other way in every solution. Edges at the
// cells with the least choice come first.
DeductionSolver::Step DeductionSolver::trialRule(State& s)
{
    struct Candidate {
        int slack;
        std::uint8_t cell;
        std::uint8_t k;
    };
    Candidate candidates[2 * maxCells];
    int n = 0;
    auto slack = [&](std::uint8_t x) { return bitCount[s.open[x]] - (need_[x] - bitCount[s.used[x]]); };
    for (int c = 1; c <= board_.count; ++c) {
        const std::uint8_t x = static_cast<std::uint8_t>(c);
        for (int k : {0, 3})  // right and down: each edge once
            if (s.open[x] >> k & 1)
                candidates[n++] = {slack(x) + slack(board_.step[x][k]), x, static_cast<std::uint8_t>(k)};
    }
    std::stable_sort(candidates, candidates + n,
                     [](const Candidate& p, const Candidate& q) { return p.slack < q.slack; });
    for (int i = 0; i < n; ++i) {
        const std::uint8_t x = candidates[i].cell;
        const int k = candidates[i].k;
        const About about{x, board_.step[x][k], 0, 0};
        for (const bool assumeUsed : {true, false}) {
            State t = s;
            recording_ = false;
            const bool holds = assumeUsed ? use(t, x, k, Rule::trial, about) : exclude(t, x, k, Rule::trial, about);
            const Step step = holds ? reason(t, Grade::medium) : Step::contradiction;
            clearWork();
            recording_ = true;
            if (step != Step::contradiction)
                continue;
            const bool decided = assumeUsed ? exclude(s, x, k, Rule::trial, about) : use(s, x, k, Rule::trial, about);
            return decided ? Step::progress : Step::contradiction;
        }
    }
    return Step::quiet;
}

int DeductionSolver::side(std::uint8_t a, std::uint8_t b) const
{
    for (int k = 0; k < 4 && supported_ && a >= 1 && a <= board_.count; ++k)
        if (b != 0 && board_.step[a][k] == b)
            return k;
    return -1;
}

bool DeductionSolver::give(std::uint8_t a, std::uint8_t b)
{
    const int k = side(a, b);
    return k >= 0 && join(state_, a, k);
}

bool DeductionSolver::forbid(std::uint8_t a, std::uint8_t b)
{
    const int k = side(a, b);
    if (k < 0 || (state_.used[a] >> k & 1))
        return false;
    state_.open[a] &= static_cast<std::uint8_t>(~bit(k));
    state_.open[b] &= static_cast<std::uint8_t>(~bit(back(k)));
    push(a);
    push(b);
    return true;
}

SolveOutcome DeductionSolver::solve(Grade level)
{
    if (!supported_)
        return SolveOutcome::unsupported;
    if (!broken_ && !opened_) {
        opened_ = true;
        for (int c = 1; c <= board_.count; ++c) {
            const std::uint8_t x = static_cast<std::uint8_t>(c);
            push(x);
            if (!full(state_, x))
                pruneEnd(state_, x);
        }
    }
    if (!broken_)
        broken_ = reason(state_, std::min(level, Grade::hard)) == Step::contradiction;
    if (broken_)
        return SolveOutcome::contradiction;
    return state_.usedEdges == board_.count - 1 ? SolveOutcome::solved : SolveOutcome::stuck;
}

EdgeState DeductionSolver::edge(std::uint8_t cell, std::uint8_t dir) const
{
    for (int k = 0; k < 4; ++k)
        if (compass[k] == dir && cell >= 1 && cell <= board_.count) {
            if (state_.used[cell] >> k & 1)
                return EdgeState::used;
            return state_.open[cell] >> k & 1 ? EdgeState::unknown : EdgeState::excluded;
        }
    return EdgeState::excluded;
}

Grade DeductionSolver::hardestUsed() const
{
    Grade hardest = Grade::easy;
    for (int r = 0; r < ruleCount; ++r)
        if (ruleCounts_[r] > 0)
            hardest = std::max(hardest, ruleLevel(static_cast<Rule>(r)));
    return hardest;
}

std::vector<std::uint8_t> DeductionSolver::path() const
{
    std::vector<std::uint8_t> cells;
    if (!supported_ || broken_ || state_.usedEdges != board_.count - 1)
        return cells;
    std::uint8_t prev = 0, cur = board_.start;
    while (cur != 0) {
        cells.push_back(cur);
        std::uint8_t next = 0;
        for (int k = 0; k < 4; ++k)
            if ((state_.used[cur] >> k & 1) && board_.step[cur][k] != prev)
                next = board_.step[cur][k];
        prev = cur;
        cur = next;
    }
    return cells;
}

}  // namespace lum
