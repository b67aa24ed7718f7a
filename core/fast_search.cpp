// The fast path search and the solution counter.
//
// Both walk the same tree as the slice search: from the path's last cell they try straight on, a
// left turn and a right turn (the start tries right, up, left, down), accept a step onto a cell
// off the path that holds no 1 and no number above the expected one, let the cell with the highest
// number in only as the last cell, and apply the slice search's look-ahead. Where the slice search
// would walk into a branch and come back empty-handed, this walk asks the completion search
// (completion.h) first and skips the branch. Skipping only branches without a solution leaves the
// first solution, in the same order of tries, unchanged, provided the skip also leaves the expected
// number as walking the branch would have.
//
// That proviso is the slice search's retreat rule: taking back a numbered cell sets the expected
// number to that cell's number. When numbers do not repeat, a numbered cell is only ever entered
// when its number is the expected one, so the rule restores exactly the value from before the step,
// and walking any branch leaves the expected number as it was. When numbers repeat, a branch may
// enter a second copy of a number already met and, on its way back, lower the expected number for
// everything tried after it. Two cases are safe all the same:
// - A branch that starts on a numbered cell ends with the retreat from that cell, which sets the
//   expected number to that cell's number whatever happened inside; such a branch may be skipped
//   when no path through every cell completes it, numbers aside.
// - A position is "clean" when every free numbered cell holds at least the expected number and no
//   two of them share one. The first numbered cell a branch from a clean position enters must then
//   hold exactly the expected number, the next one the number after, and so on: nothing inside
//   lowers the expected number, the branch comes back with the value it started with, and the
//   paths the slice search accepts in it are exactly those that meet the free numbered cells in
//   order. Puzzles without repeated numbers are clean everywhere.
// In a position that is not clean, the completion search counts the numbers as the search may still
// meet them. The expected number only rises by entering a cell with that number and only falls by
// taking a cell back, so a path the search completes from here enters, in this order, a free cell
// for each number from the expected one to the highest, each when it was the expected number. A
// free number below the expected one may be entered at any time and changes nothing, so it counts
// as blank. When one number k from the expected one up stands on several free cells and k - 1 is
// met or stands on one free cell, every copy of k comes after k - 1 and one of them before k + 1.
// The completion search first counts the copies so, as a whole (PathPosition::copy), within a
// bounded allowance; where that does not settle it, it asks each order of meeting them in turn,
// with the copies numbered in it (CopyOrders), and every completion meets them in exactly one
// order. Both are the counter's rules exactly. Other numbers that stand on several free cells count
// as blank, and the numbers on one free cell each keep their order, renumbered without those: every
// path the search may complete meets these in order, so a refusal is sound. A step onto a blank
// cell that the completion search refuses is not walked either: what walking it would leave behind
// is the expected number set by the last numbered cell taken back inside, and takeBackBlankBranch
// finds that by trying the steps over blank cells only. Any other step onto a blank cell of a
// position that is not clean is walked just as the slice search walks it.
//
// A completion search that finds a path also hands it over (the witness); while the walk follows
// it, the branch it is in is known to hold a solution and needs no further asking, unless a retreat
// lowers the expected number so that the witness meets a number out of turn: then it is dropped.
//
// Where a wall stands on one side of its edge only, a cell that a path enters across such an edge,
// from the open side, has one free exit fewer for the look-ahead, which may then turn the path
// down: there the walk first asks, within a bounded allowance, for a completion the look-ahead lets
// through, so that a refusal also spares the branches the look-ahead would close one by one. Where that allowance
// does not settle it, the completion search asks the frontier check under the look-ahead, once the
// run has taken enough nodes to pay for it (see Completion); where that does not settle it either,
// the walk asks for any completion as before, and follows a witness that the look-ahead may turn
// down: the walk is the slice search's all the same, and asks again off it.
//
// A step reads the walls of the cell it leaves, and so do the look-ahead's free exits; the
// completion search (completion.h) knows which way each edge may be crossed.
//
// The counter walks the same tree but restores the expected number on every retreat, so its
// branches have no after-effects; where the counted numbers are its rules exactly, it lets the
// completion search count.
//
// The engine lives on the run's stack and its completion search on the heap, made only for a board
// that asks it; a later run finds the same pages already mapped. Their large tables are made once
// per FastSearch, but for the table of refuted states, which each run starts small and grows as it
// stores (see RefutedStates). The walk's state (free cells, their free neighbours, the path) is
// updated step by step.
#include "core/fast_search.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/completion.h"
#include "core/copy_orders.h"

namespace lum {

namespace {

std::uint8_t leftTurn(std::uint8_t dir)
{
    return dir == dirDown ? dirRight : static_cast<std::uint8_t>(dir << 1);
}

// Position of a direction code in compass.
int compassIndex(std::uint8_t dir)
{
    return dir == dirRight ? 0 : dir == dirUp ? 1 : dir == dirLeft ? 2 : 3;
}

enum class Walk { empty, found, stopped };

class PathEngine {
public:
    PathEngine(const BoardState& state, const SearchLimits& limits, bool counting, CompletionTables& tables);

    // The tree from the end of `begun` (empty: the start cell); the path holds the solution when
    // it returns found.
    Walk run(const std::vector<std::uint8_t>& begun);

    std::vector<std::uint8_t> path() const { return {path_, path_ + length_}; }

    std::uint64_t steps() const { return steps_; }
    std::uint64_t branches() const { return completion_ ? completion_->branches() : 0; }
    int solutions() const { return solutions_; }
    std::vector<std::uint8_t> lastFound() const { return {last_, last_ + lastLength_}; }

    int limit = 1;  // the counter stops at this many solutions

private:
    const BoardState& state_;
    PathBoard board_;
    RunBudget budget_;
    CompletionTables& tables_;
    // Made for a board that asks it, off the stack: the engine stays small, so that a small board's
    // first walk meets no page of the stack touched for the first time, which costs more than the walk.
    std::unique_ptr<Completion> completion_;
    const bool counting_;

    std::uint8_t nearStart_[maxCells + 1];  // 1 when the cell may step onto the start
    std::uint8_t watchers_[maxCells + 1][4];  // of a cell: the neighbours that may step onto it, else 0
    std::uint8_t numbered_[maxCells];       // the numbered cells other than the start
    int numberedCount_ = 0;
    bool distinct_ = true;                  // no number stands twice

    bool free_[maxCells + 1];               // off the path; never the start, never cell 0
    std::uint8_t degree_[maxCells + 1];     // of a free cell: the free cells and the head it may step onto
    std::uint8_t path_[maxCells + 1];       // the path, start first
    std::uint8_t pathDir_[maxCells + 1];    // the direction of the step onto path_[i]
    int length_ = 0;                        // cells on the path
    int left_ = 0;                          // free cells
    std::uint8_t expected_ = 2;             // the next number the path must meet
    bool clean_ = true;                     // see above
    // The numbers as the completion search counts them from here (see above), and the highest.
    std::uint8_t counted_[maxCells + 1];
    std::uint8_t countedTop_ = 0;
    bool exact_ = true;                     // the counted numbers are the counter's rules exactly
    bool gap_ = false;                      // a number from the expected one up stands on no free cell
    bool copy_[maxCells + 1] = {};          // the free copies of a number that count as a whole (see above)
    std::uint8_t copiesAfter_ = 0;          // the number as counted that they come after; 0 for none
    std::uint8_t sharedNumber_ = 0;         // the number whose copies those are
    CopyOrders sharedOrders_;               // the orders of meeting them, when few enough to ask one by one
    static constexpr int mostOrders = 48;
    // The allowance of branches for the copies as a whole before their orders are asked one by one:
    // the question as a whole settles early or not at all, and an order that looks for one
    // completion soon asks the frontier check, which settles it either way.
    static constexpr std::uint64_t wholeAllowance = 256;

    std::uint8_t witness_[maxCells + 1];    // a solution the walk is following, start first
    int agreed_ = 0;                        // how many cells of the path agree with it

    // Boards of at most this many cells are walked without asking the completion search: their
    // whole tree is smaller than what setting up the questions costs.
    static constexpr int mostCellsWalkedAlone = 9;
    bool asks() const { return board_.count > mostCellsWalkedAlone; }

    std::uint64_t steps_ = 0;
    int solutions_ = 0;
    // The largest allowance of branches for a completion the look-ahead lets through.
    static constexpr std::uint64_t lookAheadAllowance = 256;
    std::uint8_t last_[maxCells];           // the counter's last solution, start first
    int lastLength_ = 0;

    bool prepare();
    bool follow(const std::vector<std::uint8_t>& begun);
    template <bool counting>
    Walk extend();
    void enter(std::uint8_t from, std::uint8_t to, std::uint8_t dir);
    void leave(std::uint8_t from, std::uint8_t to);
    void refreshClean();
    int orderCells(int order, std::uint8_t* cells) const;
    void numberInOrder(int order);
    void ordersByTour(int* orders) const;
    bool deadEnd(std::uint8_t from) const;
    bool lowerWithinReach(std::uint8_t from);
    bool takeBackBlankBranch();
    int completions(int limit);
    int ask(int limit, std::uint64_t mostAllowance, bool whole);
    int countCompletions(int limit);
    void takeWitness();
    bool witnessMeetsNumbers() const;
};

PathEngine::PathEngine(const BoardState& state, const SearchLimits& limits, bool counting, CompletionTables& tables)
    : state_(state), budget_(limits), tables_(tables), counting_(counting)
{
}

// Copies the board and sets up the root; false when a second 1 or a second highest number rules
// out every solution (the search never enters a 1, and the highest number only as the last cell).
bool PathEngine::prepare()
{
    board_.load(state_);
    bool viable = true;
    bool used[256] = {};
    for (int i = 0; i <= board_.count; ++i) {
        const std::uint8_t n = board_.number[i];
        free_[i] = i != 0 && i != board_.start;
        counted_[i] = 0;
        degree_[i] = 0;
        nearStart_[i] = 0;
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t next = board_.step[i][k];
            if (next != 0)
                ++degree_[i];
            if (next != 0 && next == board_.start)
                nearStart_[i] = 1;
            const std::uint8_t near = board_.link[i][k];
            watchers_[i][k] = near != 0 && board_.step[near][backward(k)] == i ? near : 0;
        }
        if (n == 0 || i == board_.start)
            continue;
        if (n == 1 || (n == board_.top && i != board_.end))
            viable = false;
        distinct_ = distinct_ && !used[n];
        used[n] = true;
        numbered_[numberedCount_++] = static_cast<std::uint8_t>(i);
    }
    left_ = board_.count - 1;
    expected_ = 2;
    path_[0] = board_.start;
    pathDir_[0] = 0;
    length_ = 1;
    refreshClean();
    return viable;
}

// Walks along `begun` from the start as the search would step; false when a step breaks its rules.
bool PathEngine::follow(const std::vector<std::uint8_t>& begun)
{
    if (begun.empty())
        return true;
    if (begun[0] != board_.start)
        return false;
    for (std::size_t i = 1; i < begun.size(); ++i) {
        const std::uint8_t cur = path_[length_ - 1];
        const std::uint8_t n = begun[i];
        int k = 0;
        while (k < 4 && (n == 0 || board_.step[cur][k] != n))
            ++k;
        if (k == 4 || !free_[n] || board_.number[n] > expected_ || (board_.number[n] == board_.top && left_ != 1))
            return false;
        enter(cur, n, compass[k]);
    }
    return true;
}

Walk PathEngine::run(const std::vector<std::uint8_t>& begun)
{
    if (!prepare() || !follow(begun))
        return Walk::empty;
    if (left_ == 0) {  // follow lets the highest number in only as the last cell
        lastLength_ = length_;
        std::copy(path_, path_ + length_, last_);
        solutions_ = 1;
        return Walk::found;
    }
    if (!asks())
        return counting_ ? extend<true>() : extend<false>();
    completion_ = std::make_unique<Completion>(board_, budget_, tables_);
    if (counting_ && exact_) {
        solutions_ = countCompletions(limit);
        return budget_.stopped() ? Walk::stopped : solutions_ >= limit ? Walk::found : Walk::empty;
    }
    // A root without any path through every cell has nothing for the walk to find.
    if (completions(1) == 0)
        return budget_.stopped() ? Walk::stopped : Walk::empty;
    if (!counting_ && exact_)
        takeWitness();
    return counting_ ? extend<true>() : extend<false>();
}

// Whether the free numbered cells make a clean position, how the completion search counts the
// numbers from here (see above), and whether that is the counter's rules exactly.
void PathEngine::refreshClean()
{
    if (distinct_)
        return;
    int copies[256] = {};
    clean_ = true;
    for (int k = 0; k < numberedCount_; ++k) {
        const std::uint8_t c = numbered_[k];
        if (!free_[c])
            continue;
        const std::uint8_t n = board_.number[c];
        if (n < expected_ || copies[n] > 0)
            clean_ = false;
        if (n >= expected_)
            ++copies[n];
    }
    gap_ = false;
    int shared = 0, sharedNumber = 0;
    std::uint8_t as[256] = {};
    std::uint8_t next = expected_;
    for (int n = expected_; n <= board_.top; ++n) {
        gap_ = gap_ || copies[n] == 0;
        if (copies[n] == 1)
            as[n] = next++;
        if (copies[n] > 1) {
            ++shared;
            sharedNumber = n;
        }
    }
    countedTop_ = static_cast<std::uint8_t>(next - 1);
    // One number on several free cells, whose number before is met or on one free cell: its copies
    // count as a whole, after that number as counted (the head stands for the number met last).
    const bool whole = shared == 1 && sharedNumber < board_.top &&
                       (sharedNumber == expected_ || copies[sharedNumber - 1] == 1);
    copiesAfter_ = !whole ? 0 : sharedNumber == expected_ ? static_cast<std::uint8_t>(expected_ - 1) : as[sharedNumber - 1];
    sharedNumber_ = whole ? static_cast<std::uint8_t>(sharedNumber) : 0;
    sharedOrders_ = whole ? CopyOrders::of(copies[sharedNumber], board_.top - 1 - sharedNumber, mostOrders) : CopyOrders{};
    exact_ = shared == 0 || whole;
    for (int k = 0; k < numberedCount_; ++k) {
        const std::uint8_t c = numbered_[k];
        const std::uint8_t n = board_.number[c];
        counted_[c] = free_[c] && n >= expected_ ? as[n] : 0;
        copy_[c] = whole && free_[c] && n == sharedNumber;
    }
}

// The cells of order `order` of meeting the copies of sharedNumber_ among the numbers after them
// (see CopyOrders), as the path meets them, the highest number's last; their count.
int PathEngine::orderCells(int order, std::uint8_t* cells) const
{
    std::uint8_t copyCells[maxCells], numberCells[256] = {};
    int copies = 0;
    for (int k = 0; k < numberedCount_; ++k) {
        const std::uint8_t c = numbered_[k];
        if (free_[c] && board_.number[c] == sharedNumber_)
            copyCells[copies++] = c;
        else if (free_[c] && board_.number[c] > sharedNumber_)
            numberCells[board_.number[c]] = c;
    }
    std::uint8_t entries[maxCells];
    sharedOrders_.sequence(order, entries);
    const int length = copies + sharedOrders_.following;
    for (int i = 0; i < length; ++i)
        cells[i] = entries[i] < copies ? copyCells[entries[i]] : numberCells[sharedNumber_ + 1 + entries[i] - copies];
    cells[length] = numberCells[board_.top];
    return length + 1;
}

// The numbers as counted with the copies of sharedNumber_ numbered too, in their order `order`;
// refreshClean counts them as before.
void PathEngine::numberInOrder(int order)
{
    std::uint8_t cells[maxCells];
    const int length = orderCells(order, cells);
    std::uint8_t next = static_cast<std::uint8_t>(copiesAfter_ + 1);
    for (int i = 0; i < length; ++i)
        counted_[cells[i]] = next++;
    countedTop_ = static_cast<std::uint8_t>(next - 1);
}

// The orders to ask, those whose cells make the shortest tour from the number before the copies
// first: a path tends to meet near cells one after another, so an order with completions tends to
// come early, and a question that finds one asks fewer orders.
void PathEngine::ordersByTour(int* orders) const
{
    std::uint8_t from = path_[length_ - 1];
    for (int k = 0; k < numberedCount_; ++k)
        if (free_[numbered_[k]] && copiesAfter_ >= expected_ && counted_[numbered_[k]] == copiesAfter_)
            from = numbered_[k];
    auto distance = [&](std::uint8_t a, std::uint8_t b) {
        const int columns = board_.columns;
        return std::abs((a - 1) / columns - (b - 1) / columns) + std::abs((a - 1) % columns - (b - 1) % columns);
    };
    int tour[mostOrders];
    for (int order = 0; order < sharedOrders_.count; ++order) {
        std::uint8_t cells[maxCells];
        const int length = orderCells(order, cells);
        tour[order] = distance(from, cells[0]);
        for (int i = 1; i < length; ++i)
            tour[order] += distance(cells[i - 1], cells[i]);
        orders[order] = order;
    }
    std::stable_sort(orders, orders + sharedOrders_.count, [&](int a, int b) { return tour[a] < tour[b]; });
}

void PathEngine::enter(std::uint8_t from, std::uint8_t to, std::uint8_t dir)
{
    free_[to] = false;
    --left_;
    path_[length_] = to;
    pathDir_[length_] = dir;
    ++length_;
    // `from` leaves the cells still to be covered; `to` stays among them as the head.
    for (std::uint8_t next : watchers_[from])
        --degree_[next];
    if (board_.number[to] != 0) {
        if (board_.number[to] == expected_)
            ++expected_;
        refreshClean();
    }
}

void PathEngine::leave(std::uint8_t from, std::uint8_t to)
{
    free_[to] = true;
    ++left_;
    --length_;
    if (agreed_ > length_)
        agreed_ = length_;
    for (std::uint8_t next : watchers_[from])
        ++degree_[next];
}

// The slice search's look-ahead after a step away from `from`, which judges the free cells `from`
// may step onto. Such a cell x is never next to the new head (the board has no triangles), so x's
// free exits (its own open edges to cells off the path, the start counting as one) are its degree
// plus one if it may step onto the start.
bool PathEngine::deadEnd(std::uint8_t from) const
{
    for (std::uint8_t x : board_.step[from])
        if (free_[x] && x != board_.end && degree_[x] + nearStart_[x] < 2)
            return true;
    return false;
}

// The completions from here, counting up to `limit`.
int PathEngine::completions(int limit)
{
    if (gap_)
        return 0;
    if (sharedOrders_.count == 0)
        return ask(limit, 0, true);
    // Copies of a number: as a whole first, within a bounded allowance, where one question settles
    // most positions; else each order of meeting them in turn, which no two completions share.
    int found = ask(limit, wholeAllowance, true);
    if (!completion_->undecided() || budget_.stopped())
        return found;
    int orders[mostOrders];
    ordersByTour(orders);
    for (int i = 0; i < sharedOrders_.count && found < limit && !budget_.stopped(); ++i) {
        numberInOrder(orders[i]);
        found += ask(limit - found, 0, false);
    }
    refreshClean();
    return found;
}

// The completion search's count, with the numbers as counted_ holds them, and the copies of a
// number as a whole when `whole`, within `mostAllowance` (0 for no bound). The witness stays that of
// the last completion found.
int PathEngine::ask(int limit, std::uint64_t mostAllowance, bool whole)
{
    PathPosition position{free_, path_[length_ - 1], left_, expected_, true, !counting_, pathDir_[length_ - 1]};
    position.mostAllowance = mostAllowance;
    if (!distinct_) {
        position.counted = counted_;
        position.countedTop = countedTop_;
        if (whole) {
            position.copy = copy_;
            position.copiesAfter = copiesAfter_;
        }
    }
    // Where a wall stands on one side of an edge, the look-ahead may turn down every completion
    // that the edges allow: the search first asks for one the look-ahead lets through, within a
    // bounded allowance, and else for any.
    if (!counting_ && board_.oneWay) {
        position.lookAhead = true;
        position.mostAllowance = lookAheadAllowance;
        const int found = completion_->count(position, limit);
        if (!completion_->undecided())
            return found;
        position.lookAhead = false;
        position.mostAllowance = mostAllowance;
    }
    return completion_->count(position, limit);
}

// Whether a free cell numbered below the expected number can be reached from `from` over free
// blank cells: only entering one changes what the walk leaves behind in a blank branch.
bool PathEngine::lowerWithinReach(std::uint8_t from)
{
    bool lower = false;
    for (int k = 0; k < numberedCount_ && !lower; ++k)
        lower = free_[numbered_[k]] && board_.number[numbered_[k]] < expected_;
    if (!lower)
        return false;
    bool seen[maxCells + 1] = {};
    std::uint8_t stack[maxCells + 1];
    int size = 0;
    stack[size++] = from;
    seen[from] = true;
    while (size > 0) {
        const std::uint8_t x = stack[--size];
        for (std::uint8_t y : board_.step[x]) {
            if (!free_[y] || seen[y])
                continue;
            seen[y] = true;
            if (board_.number[y] == 0)
                stack[size++] = y;
            else if (board_.number[y] < expected_)
                return true;
        }
    }
    return false;
}

// The slice search's walk through a branch into the blank cell at the head that holds no solution:
// what it leaves behind is the expected number, set by the last numbered cell it takes back (see
// above). Every numbered cell it enters from a blank one is taken back with all it leads to, so its
// number becomes the expected number; only such a cell below the expected number changes it. So
// this tries the steps in the search's order over blank cells, and walks on into a blank cell only
// while such a cell may be reached from there. True when the budget stopped it.
bool PathEngine::takeBackBlankBranch()
{
    const std::uint8_t cur = path_[length_ - 1];
    const std::uint8_t in = pathDir_[length_ - 1];
    const std::uint8_t order[3] = {in, leftTurn(in), opposite[leftTurn(in)]};
    for (const std::uint8_t dir : order) {
        const std::uint8_t n = board_.step[cur][compassIndex(dir)];
        if (!free_[n] || board_.number[n] > expected_)
            continue;
        if (budget_.spend())
            return true;
        ++steps_;
        if (board_.number[n] != 0) {
            expected_ = board_.number[n];
            continue;
        }
        enter(cur, n, dir);
        const bool stopped = left_ != 0 && !deadEnd(cur) && lowerWithinReach(n) && takeBackBlankBranch();
        leave(cur, n);
        if (stopped)
            return true;
    }
    return false;
}

// The counter's count from here, keeping the last path found.
int PathEngine::countCompletions(int limit)
{
    const int found = completions(limit);
    if (found > 0) {
        std::copy(path_, path_ + length_ - 1, last_);
        std::copy(completion_->witness(), completion_->witness() + left_ + 1, last_ + length_ - 1);
        lastLength_ = board_.count;
    }
    return found;
}

// Whether the witness's cells after the path still meet their numbers in turn from the expected
// number.
bool PathEngine::witnessMeetsNumbers() const
{
    int due = expected_;
    for (int i = length_; i < board_.count; ++i) {
        const int number = board_.number[witness_[i]];
        if (number > due)
            return false;
        if (number == due)
            ++due;
    }
    return true;
}

// Adopts the completion search's last path as the solution the walk follows.
void PathEngine::takeWitness()
{
    const std::uint8_t* rest = completion_->witness();
    for (int i = 0; i < length_; ++i)
        witness_[i] = path_[i];
    for (int i = length_; i < board_.count; ++i)
        witness_[i] = rest[i - length_ + 1];
    agreed_ = length_;
}

template <bool counting>
Walk PathEngine::extend()
{
    const std::uint8_t cur = path_[length_ - 1];
    std::uint8_t order[4] = {dirRight, dirUp, dirLeft, dirDown};
    int tries = 4;
    if (length_ > 1) {
        const std::uint8_t in = pathDir_[length_ - 1];
        order[0] = in;
        order[1] = leftTurn(in);
        order[2] = opposite[order[1]];
        tries = 3;
    }
    for (int t = 0; t < tries; ++t) {
        const std::uint8_t dir = order[t];
        const std::uint8_t n = board_.step[cur][compassIndex(dir)];
        // No free cell holds a 1 (prepare turns those puzzles down), so this is the slice search's test.
        if (!free_[n] || board_.number[n] > expected_)
            continue;
        if (budget_.spend())
            return Walk::stopped;
        ++steps_;
        const std::uint8_t before = expected_;
        const bool onWitness = agreed_ == length_ && witness_[length_] == n;
        enter(cur, n, dir);
        bool descend = false;
        if (board_.number[n] == board_.top && left_ == 0) {
            lastLength_ = length_;
            std::copy(path_, path_ + length_, last_);
            if (!counting || ++solutions_ >= limit)
                return Walk::found;
        } else if (board_.number[n] != board_.top && left_ != 0 && (counting || !deadEnd(cur))) {
            if (!asks()) {
                descend = true;
            } else if (onWitness) {
                agreed_ = length_;
                descend = true;
            } else if (!counting && !clean_ && board_.number[n] == 0) {
                // Skipping the branch could change the expected number for what follows: it is
                // walked, unless it holds no solution, when only what it leaves behind is found.
                descend = completions(1) > 0;
                if (descend && exact_)
                    takeWitness();
                if (!descend) {
                    if (takeBackBlankBranch())
                        return Walk::stopped;
                    refreshClean();
                }
                if (budget_.stopped())
                    return Walk::stopped;
            } else {
                if (counting && exact_) {
                    solutions_ += countCompletions(limit - solutions_);
                    if (solutions_ >= limit)
                        return Walk::found;
                } else {
                    descend = completions(1) > 0;
                    if (descend && exact_)
                        takeWitness();
                }
                if (budget_.stopped())
                    return Walk::stopped;
            }
        }
        if (descend) {
            const Walk w = extend<counting>();
            if (w != Walk::empty)
                return w;
        }
        leave(cur, n);
        // The slice search's retreat rule; the counter restores.
        if (counting)
            expected_ = before;
        else if (board_.number[n] != 0)
            expected_ = board_.number[n];
        if (board_.number[n] != 0)
            refreshClean();
        // The retreat may have lowered the expected number since the witness was found; a witness
        // that now meets a number out of turn is dropped, and the walk asks again.
        if (expected_ != before && agreed_ == length_ && !witnessMeetsNumbers())
            agreed_ = 0;
    }
    return Walk::empty;
}

SearchOutcome outcomeOf(Walk w)
{
    switch (w) {
    case Walk::found: return SearchOutcome::solved;
    case Walk::stopped: return SearchOutcome::stopped;
    case Walk::empty: break;
    }
    return SearchOutcome::noSolution;
}

}  // namespace

FastSearch::FastSearch() : tables_(std::make_unique<CompletionTables>()) {}

FastSearch::~FastSearch() = default;

FastSearchResult FastSearch::solve(const BoardState& board, const SearchLimits& limits)
{
    return solveFrom(board, {}, limits);
}

FastSearchResult FastSearch::solveFrom(const BoardState& board, const std::vector<std::uint8_t>& begun,
                                       const SearchLimits& limits)
{
    PathEngine engine(board, limits, false, *tables_);
    const Walk w = engine.run(begun);
    return {outcomeOf(w), engine.steps(), engine.branches(), w == Walk::empty ? std::vector<std::uint8_t>{} : engine.path()};
}

SolutionCount FastSearch::count(const BoardState& board, int limit, const SearchLimits& limits)
{
    PathEngine engine(board, limits, true, *tables_);
    engine.limit = limit;
    const Walk w = engine.run({});
    return {engine.solutions(), w == Walk::stopped, engine.steps(), engine.branches(), engine.lastFound()};
}

SearchOutcome FastSearch::completes(const BoardState& board, const std::vector<std::uint8_t>& begun,
                                   const SearchLimits& limits)
{
    PathEngine engine(board, limits, true, *tables_);
    engine.limit = 1;
    return outcomeOf(engine.run(begun));
}

bool FastSearch::enteredDeadEnd(const BoardState& board, const std::vector<std::uint8_t>& drawn,
                                const SearchLimits& limits)
{
    return !drawn.empty() && completes(board, drawn, limits) == SearchOutcome::noSolution &&
           completes(board, {drawn.begin(), drawn.end() - 1}, limits) == SearchOutcome::solved;
}

// Some solution begins with every beginning of a path that one begins with: a binary search over
// the lengths, each asking whether a solution begins so.
GoodBeginning FastSearch::goodBeginning(const BoardState& board, const std::vector<std::uint8_t>& drawn,
                                        const SearchLimits& limits)
{
    bool stopped = false;
    const auto good = [&](int cells) {
        const SearchOutcome outcome = completes(board, {drawn.begin(), drawn.begin() + cells}, limits);
        stopped = outcome == SearchOutcome::stopped;
        return outcome == SearchOutcome::solved;
    };
    if (drawn.empty())
        return {0, false};
    if (good(static_cast<int>(drawn.size())) || stopped)
        return {static_cast<int>(drawn.size()), stopped};
    int longest = 0, shortestBad = static_cast<int>(drawn.size());
    while (shortestBad - longest > 1) {
        const int middle = (longest + shortestBad) / 2;
        (good(middle) ? longest : shortestBad) = middle;
        if (stopped)
            return {longest, true};
    }
    return {longest, false};
}

}  // namespace lum
