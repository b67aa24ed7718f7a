// The completion search: forcing with chains of forced edges, and the branching.
//
// Every rule here only ever refuses a branch that holds no completion, a completion being a path
// from the head through every free cell that ends on the end cell, crosses no wall and, when
// numbers count, meets the free numbered cells in the order expected, expected + 1, ..., top. A
// step crosses no wall when the cell it leaves has none on that edge (PathBoard::step); the edges
// are those of PathBoard::link, open one way at least, and the chains make sure of the direction.
// The block check (block_check.h) reads only which edges are left, whichever way they may be
// crossed: a loose reading, which can only let more branches through.
#include "core/completion.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace lum {

namespace {

constexpr std::uint8_t bitCount[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

std::uint8_t bit(int k)
{
    return static_cast<std::uint8_t>(1u << k);
}

}  // namespace

void RefutedStates::start(int boardCells)
{
    stride_ = static_cast<std::size_t>(boardCells) + 2;
    // The last run's table goes first, so that the allocator hands the same block out again and a
    // run on the same board touches no page for the first time.
    slots_.reset();
    slots_ = zeroedArray<std::uint32_t>(fewestSlots * stride_);
    count_ = fewestSlots;
    stores_ = 0;
}

bool RefutedStates::holds(std::uint64_t hash, std::uint32_t call, const std::uint32_t* key, int length) const
{
    const std::uint32_t* s = slot(hash);
    return s[0] == call && std::memcmp(key, s + 2, static_cast<std::size_t>(length) * sizeof key[0]) == 0;
}

void RefutedStates::store(std::uint64_t hash, std::uint32_t call, const std::uint32_t* key, int length)
{
    std::uint32_t* s = slot(hash);
    s[0] = call;
    s[1] = static_cast<std::uint32_t>(hash);
    std::copy(key, key + length, s + 2);
    if (++stores_ * 2 >= count_ && count_ < mostSlots)
        grow();
}

// Four times the slots, each state moved to its slot in the new table by its hash; where two meet,
// the later one stays.
void RefutedStates::grow()
{
    const ZeroedArray<std::uint32_t> old = std::move(slots_);
    const std::size_t oldCount = count_;
    count_ = std::min(count_ * 4, mostSlots);
    slots_ = zeroedArray<std::uint32_t>(count_ * stride_);
    for (std::size_t i = 0; i < oldCount; ++i) {
        const std::uint32_t* from = &old[i * stride_];
        if (from[0] != 0)
            std::copy(from, from + stride_, slot(from[1]));
    }
}

void RefutedStates::clear()
{
    std::fill(slots_.get(), slots_.get() + count_ * stride_, 0u);
}

Completion::Completion(const PathBoard& board, RunBudget& budget, CompletionTables& tables)
    : board_(board), budget_(budget), tables_(tables), blockCheck_(board), rimOrder_(board)
{
}

int Completion::count(const PathPosition& position, int limit)
{
    at_ = position;
    limit_ = limit;
    undecided_ = false;
    if (!started_) {
        tables_.refuted.start(board_.count);
        started_ = true;
    }
    callId_ = nextCall();
    // Under the look-ahead with the board's own numbers, the calls share the number of the first of
    // them, and so their refuted states (see sharedRefuted()).
    shared_ = at_.lookAhead && at_.counted == nullptr;
    if (shared_) {
        if (sharedCall_ == 0)
            sharedCall_ = callId_;
        callId_ = sharedCall_;
    }
    found_ = 0;
    CompletionFrame& f = tables_.frames[0];
    cellCount_ = 0;
    workCount_ = 0;
    for (int c = 1; c <= board_.count; ++c) {
        if (!at_.free[c] && c != at_.head)
            continue;
        const std::uint8_t x = static_cast<std::uint8_t>(c);
        cells_[cellCount_++] = x;
        work_[workCount_++] = x;
        f.open[x] = 0;
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t y = board_.link[x][k];
            if (at_.free[y] || y == at_.head)
                f.open[x] |= bit(k);
        }
        f.forced[x] = 0;
        f.other[x] = x;
        f.length[x] = 1;
        // The head stands for the number met last, so the chain from it must go on with the next.
        f.near[x] = !at_.inOrder ? 0 : x == at_.head ? static_cast<std::uint8_t>(at_.expected - 1) : at_.numberOf(board_, x);
        f.rise[x] = 0;
        f.onward[x] = true;
        f.copy[x] = at_.isCopy(x);
    }
    for (int i = 0; i < cellCount_; ++i)
        pruneEnd(f, cells_[i]);
    rimOrder_.take(at_);
    if (!settle(f) || !blocksInLine(f) || !rimInOrder(f) || !passesLookAhead(f))
        return 0;
    // Two ways of branching take turns with a growing allowance of branches; any run that ends
    // within its allowance has the answer.
    // A bounded question under the look-ahead that its allowance leaves open goes to the frontier
    // check, which follows the look-ahead where it may turn a completion down (see
    // look_ahead_order.h), once the run has earned it and as far as its credit goes.
    const bool bounded = at_.lookAhead && at_.mostAllowance != 0;
    for (std::uint64_t allowance = firstAllowance; ; allowance *= 2) {
        const bool spent = at_.mostAllowance != 0 && allowance > at_.mostAllowance;
        const std::uint64_t mostSwept = bounded && spent ? lookAheadCredit() : 0;
        if (bounded ? mostSwept >= fewestSwept : allowance == frontierAllowance()) {
            const FrontierCheck::Verdict verdict =
                tables_.frontierCheck.judge(board_, at_, bounded ? &budget_ : nullptr, mostSwept);
            if (bounded)
                lookAheadSwept_ += tables_.frontierCheck.swept();
            if (verdict == FrontierCheck::Verdict::none)
                return 0;
            // The check counts the completions up to 2, which settles a call that counts that far,
            // or finds fewer, with the last one found; under the look-ahead, its witness may settle
            // a call that looks for one.
            const FrontierCheck& check = tables_.frontierCheck;
            if (verdict == FrontierCheck::Verdict::some) {
                if (!at_.lookAhead && (limit_ <= 2 || check.completions() < 2)) {
                    found_ = std::min(limit_, check.completions());
                    const std::uint8_t* last = found_ == 2 ? check.otherWitness() : check.witness();
                    std::copy(last, last + cellCount_, witness_);
                    return found_;
                }
                if (at_.lookAhead && limit_ == 1 && lookAheadHolds(check.witness(), cellCount_, true, 0)) {
                    std::copy(check.witness(), check.witness() + cellCount_, witness_);
                    return found_ = 1;
                }
            }
        }
        if (spent) {
            undecided_ = true;
            return 0;
        }
        for (const bool later : {false, true}) {
            // In the order of tries, the walk from the head goes first and with the whole allowance;
            // under the look-ahead the branching on the least room does, as it builds the chains
            // away from the head that the look-ahead judges as well.
            fromHead_ = later != (at_.inTryOrder && !at_.lookAhead);
            runLeft_ = later ? allowance / 2 : allowance;
            cutShort_ = false;
            found_ = 0;
            branch(0);
            if (found_ >= limit_ || !cutShort_ || budget_.stopped())
                return found_;
        }
    }
}

// The ways the run's checks under the look-ahead may still sweep (see sweptPerNode).
std::uint64_t Completion::lookAheadCredit() const
{
    const std::uint64_t used = budget_.used();
    const std::uint64_t earned =
        used > nodesBeforeLookAheadChecks ? sweptPerNode * (used - nodesBeforeLookAheadChecks) : 0;
    return earned > lookAheadSwept_ ? earned - lookAheadSwept_ : 0;
}

// The next call's number. When the numbers wrap around, the table is emptied, so that no state
// stored before answers for a later call.
std::uint32_t Completion::nextCall()
{
    if (++tables_.call == 0) {
        tables_.refuted.clear();
        tables_.call = 1;
        sharedCall_ = 0;
    }
    return tables_.call;
}

// Whether the chains ending at x and at y may join through the edge between them: the join must
// not close a loop, must not join the head to the end while cells are left over, and must keep the
// numbers rising by one at a time along the path. `rise` gets the direction of the numbers on the
// joined chain, towards y's far end.
bool Completion::joinable(const CompletionFrame& f, std::uint8_t x, std::uint8_t y, std::int8_t& rise) const
{
    const std::uint8_t a = f.other[x], b = f.other[y];
    if (a == y)
        return false;
    if (((a == at_.head && b == board_.end) || (a == board_.end && b == at_.head)) &&
        f.length[x] + f.length[y] != cellCount_)
        return false;
    return numbersJoin(f.near[x], f.rise[x], f.copy[x], f.near[y], f.rise[y], f.copy[y], at_.copiesBound(), rise);
}

// Whether the path could walk the chain that joins the chains at x and at its neighbour in
// direction k, leaving the head and entering the end: `forth` from x's far end to the other far end,
// `back` the other way. Asked only on a board with an edge that may be crossed one way only:
// elsewhere every chain may be walked either way.
bool Completion::walkable(const CompletionFrame& f, std::uint8_t x, int k, bool& forth, bool& back) const
{
    const std::uint8_t y = board_.link[x][k];
    const std::uint8_t a = f.other[x], b = f.other[y];
    forth = f.onward[a] && board_.step[x][k] != 0 && f.onward[y] && a != board_.end && b != at_.head;
    back = f.onward[b] && board_.step[y][backward(k)] != 0 && f.onward[x] && b != board_.end && a != at_.head;
    return forth || back;
}

// Drops the open edges at a chain's end that could not join the chain at their other side.
void Completion::pruneEnd(CompletionFrame& f, std::uint8_t x)
{
    for (int k = 0; k < 4; ++k) {
        if (!(f.open[x] >> k & 1))
            continue;
        std::int8_t rise;
        bool forth, back;
        if (!joinable(f, x, board_.link[x][k], rise) || (board_.oneWay && !walkable(f, x, k, forth, back)))
            drop(f, x, k);
    }
}

// Decides the edge from x in direction k as used. Both cells must still need an edge and their
// chains must be joinable.
bool Completion::force(CompletionFrame& f, std::uint8_t x, int k)
{
    const std::uint8_t y = board_.link[x][k];
    std::int8_t rise;
    bool forth = true, back = true;
    if (bitCount[f.forced[x]] >= need(x) || bitCount[f.forced[y]] >= need(y) || !joinable(f, x, y, rise) ||
        (board_.oneWay && !walkable(f, x, k, forth, back)))
        return false;
    const int reverse = backward(k);
    f.open[x] &= static_cast<std::uint8_t>(~bit(k));
    f.open[y] &= static_cast<std::uint8_t>(~bit(reverse));
    f.forced[x] |= bit(k);
    f.forced[y] |= bit(reverse);
    work_[workCount_++] = y;

    const std::uint8_t a = f.other[x], b = f.other[y];
    joinPieces(f.other, f.length, f.near, f.rise, x, y, rise, f.copy);
    f.onward[a] = forth;
    f.onward[b] = back;
    for (const std::uint8_t end : {a, b}) {
        const int beyond = copyBeyond(f.near[end], f.rise[end], f.copy[end], at_.copiesBound());
        if (beyond < 0)
            return false;
        f.copy[end] = beyond != 0;
    }
    // The two ends of the new chain may no longer join everything they could before.
    if (bitCount[f.forced[a]] < need(a))
        pruneEnd(f, a);
    if (bitCount[f.forced[b]] < need(b))
        pruneEnd(f, b);
    return true;
}

// Decides the edge from x in direction k as unused.
void Completion::drop(CompletionFrame& f, std::uint8_t x, int k)
{
    const std::uint8_t y = board_.link[x][k];
    f.open[x] &= static_cast<std::uint8_t>(~bit(k));
    f.open[y] &= static_cast<std::uint8_t>(~bit(backward(k)));
    work_[workCount_++] = x;
    work_[workCount_++] = y;
    dropped_ = true;
}

// Forcing: a cell with no more candidate edges than it needs uses them all, and a cell with all the
// edges it needs uses no other. False when a cell is left needing more than it can get.
bool Completion::settle(CompletionFrame& f)
{
    while (workCount_ > 0) {
        const std::uint8_t x = work_[--workCount_];
        const int needed = need(x) - bitCount[f.forced[x]];
        const std::uint8_t open = f.open[x];
        if (bitCount[open] < needed || needed < 0) {
            ++failures_[x];
            return false;
        }
        if (open == 0 || (needed != 0 && bitCount[open] != needed))
            continue;
        for (int k = 0; k < 4; ++k) {
            if (!(open >> k & 1))
                continue;
            if (needed == 0)
                drop(f, x, k);
            else if (!force(f, x, k))
                return false;
        }
    }
    return true;
}

// Branches on an open edge of one cell: either the cell with the least room to choose, which
// finds contradictions early (among equals the one where branches were refuted most often, so that
// the search stays with the knot it ran into rather than thrash elsewhere), or the far end of the
// head's chain, which grows the path like a walk and finds completions early.
void Completion::branch(int depth)
{
    const CompletionFrame& f = tables_.frames[depth];
    if (tables_.refuted.holds(refuted(f), callId_, key_, keyLength_))
        return;
    if (budget_.spend())
        return;
    if (runLeft_ == 0) {
        cutShort_ = true;
        return;
    }
    --runLeft_;
    ++branches_;
    const int foundBefore = found_;
    std::uint8_t best = 0;
    const std::uint8_t headEnd = f.other[at_.head];
    if (fromHead_ && f.open[headEnd] != 0 && bitCount[f.forced[headEnd]] < need(headEnd)) {
        best = headEnd;
    } else {
        int bestSlack = 5;
        for (int i = 0; i < cellCount_; ++i) {
            const std::uint8_t x = cells_[i];
            const int open = bitCount[f.open[x]];
            if (open == 0)
                continue;
            const int slack = open - (need(x) - bitCount[f.forced[x]]);
            if (slack < bestSlack || (slack == bestSlack && failures_[x] > failures_[best])) {
                best = x;
                bestSlack = slack;
            }
        }
    }
    if (best == 0) {
        // Every edge decided and every need met without a loop: one path from the head to the end.
        ++found_;
        recordWitness(f);
        return;
    }
    // Of the best cell's open edges, the one towards the neighbour with the least room; runs from
    // the head break ties by lot, so that a restart does not repeat the same choices, or take them in
    // the slice search's order of tries.
    int k = -1, kScore = 1000;
    if (fromHead_ && at_.inTryOrder)
        k = firstTry(f, best);
    for (int j = 0; j < 4 && !(fromHead_ && at_.inTryOrder); ++j) {
        if (!(f.open[best] >> j & 1))
            continue;
        int score = 8 * bitCount[f.open[board_.link[best][j]]];
        if (fromHead_)
            score += static_cast<int>(nextRandom() % 12);
        if (score < kScore) {
            k = j;
            kScore = score;
        }
    }
    for (const bool use : {true, false}) {
        CompletionFrame& g = tables_.frames[depth + 1];
        g = f;
        workCount_ = 0;
        dropped_ = false;
        work_[workCount_++] = best;
        bool holds = true;
        if (use)
            holds = force(g, best, k);
        else
            drop(g, best, k);
        // The block check reads only which edges are still usable: with none dropped, it holds as before.
        if (holds && settle(g) && (!dropped_ || (blocksInLine(g) && rimInOrder(g))) && passesLookAhead(g))
            branch(depth + 1);
        else
            ++failures_[best];
        if (found_ >= limit_ || budget_.stopped() || cutShort_)
            return;
    }
    // Both ways searched to the end without a completion: remember the state as refuted. The
    // deeper branches used the key, so it is made again.
    if (found_ == foundBefore) {
        tables_.refuted.store(refuted(f), callId_, key_, keyLength_);
    }
}

// Of the open edges at the far end of the head's chain, the one the slice search would try first:
// straight on from the way the chain arrives, then a left turn, then a right turn; from the start
// cell right, up, left, down.
int Completion::firstTry(const CompletionFrame& f, std::uint8_t end) const
{
    int arrived = -1;  // compass index of the direction the path arrives in
    if (end != at_.head) {
        for (int j = 0; j < 4; ++j)
            if (f.forced[end] >> j & 1)
                arrived = backward(j);
    } else if (at_.arrivedBy != 0) {
        for (int j = 0; j < 4; ++j)
            if (compass[j] == at_.arrivedBy)
                arrived = j;
    }
    const int order[4] = {arrived < 0 ? 0 : arrived, arrived < 0 ? 1 : (arrived + 1) & 3,
                          arrived < 0 ? 2 : (arrived + 3) & 3, arrived < 0 ? 3 : arrived};
    for (int j : order)
        if (f.open[end] >> j & 1)
            return j;
    return -1;
}

// The hash of the state of f for the table of refuted branch states; key_ gets the state.
// Within one count() call the head, the end, the free cells and the numbers are fixed. Whether a
// branch holds a completion then depends only on each cell's open edges and the edges it still
// needs and, at each end of a chain of forced edges, the chain's other end, its nearest number, the
// way its numbers run, whether a copy lies before that number and the ways the chain may be walked:
// a completion adds open edges that join the chains into one path, and which joins make one path
// through every cell with the numbers in order depends on the chains only through their ends,
// numbers and directions, not on the cells they wind through (whatever the chains, the cells needing no more edges are the same). The order
// of branching and its tie-breaks change only how soon a completion is found, never whether one
// exists. So a state once searched to the end without a completion has none whenever it, or one
// differing only inside its chains, comes back in the same call: reached by another order of
// decisions, or when the growing allowances of count() start over. A slot holds the whole state of
// every cell and the call it was proved in, so a lookup never takes one state for another; a clash
// of slots only overwrites. Within a call the cells are the same, so the key lists their states in
// the call's order of cells; calls that share their states list them by cell (sharedRefuted).
std::uint64_t Completion::refuted(const CompletionFrame& f)
{
    if (shared_)
        return sharedRefuted(f);
    if (at_.lookAhead)
        headChain(f);
    keyLength_ = cellCount_;
    std::uint64_t h = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < cellCount_; ++i) {
        const std::uint8_t x = cells_[i];
        std::uint32_t state = cellState(f, x);
        // The look-ahead passed on the head's chain, and reads the cells the path leaves behind and
        // the order of the cells on the other chains, which their ends do not tell: its states
        // also hold which cells the head's chain holds and the edges the other chains use.
        if (at_.lookAhead)
            state |= placeStamp_[x] == stamp_ ? 1u << 6 : static_cast<std::uint32_t>(f.forced[x]) << 28;
        key_[i] = state;
        h = (h ^ (state | static_cast<std::uint64_t>(x) << 32)) * 0xbf58476d1ce4e5b9u;
        h ^= h >> 31;
    }
    return h;
}

// A cell's state as a refuted branch's key holds it: its open edges and the edges it still needs
// and, at a chain's end, what refuted() lists of it; bits 6 and 28 to 31 are left for the callers.
std::uint32_t Completion::cellState(const CompletionFrame& f, std::uint8_t x) const
{
    const std::uint32_t needed = static_cast<std::uint32_t>(need(x) - bitCount[f.forced[x]]);
    std::uint32_t state = f.open[x] | needed << 4;
    if (needed == 1) {
        state |= static_cast<std::uint32_t>(f.copy[x]) << 7 | static_cast<std::uint32_t>(f.other[x]) << 8 |
                 static_cast<std::uint32_t>(f.near[x]) << 16 | static_cast<std::uint32_t>(f.rise[x] + 1) << 24;
        if (board_.oneWay)
            state |= static_cast<std::uint32_t>(f.onward[x]) << 26 | static_cast<std::uint32_t>(f.onward[f.other[x]]) << 27;
    }
    return state;
}

// The hash of the state of f as the look-ahead calls share it, by the board's cells: whether a
// completion that passes the look-ahead exists from a branch depends only on the cells left behind
// (those before the call and those on the head's chain alike), the tip of the head's chain with its
// open edges and the number met last, and the free cells' states as refuted() reads them. The
// look-ahead at the steps still to come reads only which cells are left behind, and with numbers
// that do not repeat, the number due follows from those cells. So a state refuted in one call
// answers for every later call of the same run that meets it, from another beginning of the path.
std::uint64_t Completion::sharedRefuted(const CompletionFrame& f)
{
    const std::uint8_t tip = lookPath_[headChain(f) - 1];
    keyLength_ = board_.count;
    std::uint64_t h = 0x9e3779b97f4a7c15u;
    for (int c = 1; c <= board_.count; ++c) {
        const std::uint8_t x = static_cast<std::uint8_t>(c);
        std::uint32_t state = 1u << 7;  // left behind
        if (x == tip) {
            const std::uint32_t needed = static_cast<std::uint32_t>(need(x) - bitCount[f.forced[x]]);
            state = f.open[x] | needed << 4 | 1u << 6 | static_cast<std::uint32_t>(f.near[x]) << 16;
        } else if (at_.free[x] && placeStamp_[x] != stamp_) {
            state = cellState(f, x) | static_cast<std::uint32_t>(f.forced[x]) << 28;
        }
        key_[c - 1] = state;
        h = (h ^ (state | static_cast<std::uint64_t>(x) << 32)) * 0xbf58476d1ce4e5b9u;
        h ^= h >> 31;
    }
    return h;
}

// Whether the head's chain, the path's beginning, passes the look-ahead (see
// PathPosition::lookAhead), and leaves its far end a next step that may pass it. The look-ahead at
// a step reads only the cells left behind so far, so the beginning alone decides its steps; a free
// cell with fewer than two ways out that the far end may step onto must be its next step, as every
// other step would leave it behind still free.
bool Completion::passesLookAhead(const CompletionFrame& f)
{
    if (!at_.lookAhead)
        return true;
    const int length = headChain(f);
    const std::uint8_t tip = lookPath_[length - 1];
    return lookAheadHolds(lookPath_, length, tip == board_.end, f.open[tip]) && (tip == board_.end || chainsHold(f));
}

// Whether the chains whose direction is known, beyond the head's, may pass the look-ahead; asked
// after lookAheadHolds has stamped the head's chain. The chain into the end cell comes last; another
// chain that may be walked one way only is walked that way.
bool Completion::chainsHold(const CompletionFrame& f)
{
    for (int i = 0; i < cellCount_; ++i) {
        const std::uint8_t a = cells_[i];
        const std::uint8_t b = f.other[a];
        // Only a chain's ends know its other end.
        if (placeStamp_[a] == stamp_ || bitCount[f.forced[a]] != 1 || a == board_.end)
            continue;
        const bool last = b == board_.end;
        if ((last || (f.onward[a] && !f.onward[b])) && !chainHolds(f, a, last))
            return false;
    }
    return true;
}

// Whether the chain from a, walked in the path's direction, may pass the look-ahead. A free cell p
// that steps onto one of its inner cells x, other than across x's edges on the path, and is left
// before x is entered (p earlier on the chain; any cell off the head's chain when this chain comes
// `last`) judges x: x keeps its next cell on the chain as one way out and needs another by its own
// walls that is still free then, off the head's chain and not known to come before p.
bool Completion::chainHolds(const CompletionFrame& f, std::uint8_t a, bool last)
{
    if (++chainStamp_ == 0) {
        std::fill(chainMark_, chainMark_ + maxCells + 1, 0u);
        chainStamp_ = 1;
    }
    std::uint8_t prev = 0, cur = a;
    int length = 0;
    while (cur != 0) {
        chainMark_[cur] = chainStamp_;
        chainAt_[cur] = static_cast<std::uint8_t>(length);
        chain_[length++] = cur;
        const std::uint8_t next = nextOnChain(f, cur, prev);
        prev = cur;
        cur = next;
    }
    for (int i = 1; i + 1 < length; ++i) {
        const std::uint8_t x = chain_[i];
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t p = board_.link[x][k];
            if (p == 0 || board_.step[p][backward(k)] != x || !at_.free[p] || placeStamp_[p] == stamp_)
                continue;
            const bool pOn = chainMark_[p] == chainStamp_;
            if (pOn ? chainAt_[p] + 1 >= i : !last)
                continue;
            int ways = 0;
            for (const std::uint8_t y : board_.step[x]) {
                if (y == board_.start)
                    ++ways;
                else if (y != 0 && y != p && at_.free[y] && placeStamp_[y] != stamp_ &&
                         (chainMark_[y] == chainStamp_ ? !pOn || chainAt_[y] > chainAt_[p] : !(last && pOn)))
                    ++ways;
            }
            if (ways < 2)
                return false;
        }
    }
    return true;
}

// The head's chain, from the head, into lookPath_; its cells get the next stamp. Its length.
int Completion::headChain(const CompletionFrame& f)
{
    std::uint8_t prev = 0, cur = at_.head;
    int length = 0;
    lookPath_[length++] = cur;
    while (cur != board_.end) {
        const std::uint8_t next = nextOnChain(f, cur, prev);
        if (next == 0)
            break;
        prev = cur;
        cur = next;
        lookPath_[length++] = cur;
    }
    stampPath(lookPath_, length);
    return length;
}

void Completion::stampPath(const std::uint8_t* path, int length)
{
    if (++stamp_ == 0) {
        std::fill(placeStamp_, placeStamp_ + maxCells + 1, 0u);
        stamp_ = 1;
    }
    for (int i = 0; i < length; ++i) {
        placeOn_[path[i]] = static_cast<std::uint8_t>(i);
        placeStamp_[path[i]] = stamp_;
    }
}

// The look-ahead over the steps of a path's beginning from the head; when it is not `whole`, also
// whether its last cell has a next step that may pass among its open edges `tipOpen`.
bool Completion::lookAheadHolds(const std::uint8_t* path, int length, bool whole, std::uint8_t tipOpen)
{
    stampPath(path, length);
    // The step from path[i] onto path[i + 1] leaves path[0..i] behind; the step onto the end, the
    // last, is not judged.
    for (int i = 0; i + 1 < length && path[i + 1] != board_.end; ++i) {
        for (const std::uint8_t x : board_.step[path[i]]) {
            if (x == 0 || !at_.free[x] || x == board_.end || (placeStamp_[x] == stamp_ && placeOn_[x] <= i + 1))
                continue;
            if (waysOut(x, i) < 2)
                return false;
        }
    }
    if (whole)
        return true;
    const std::uint8_t tip = path[length - 1];
    int due = -1;  // the way to the free cell the tip must step onto next
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t x = board_.step[tip][k];
        if (x == 0 || !at_.free[x] || x == board_.end || placeStamp_[x] == stamp_ || waysOut(x, length - 1) >= 2)
            continue;
        if (due >= 0)
            return false;
        due = k;
    }
    return due < 0 || (tipOpen >> due & 1);
}

// The ways out of the free cell x by its own walls, once the path's first `visited` + 1 cells are
// left behind: onto cells still free or the head, and onto the start.
int Completion::waysOut(std::uint8_t x, int visited)
{
    int ways = 0;
    for (const std::uint8_t y : board_.step[x]) {
        if (y == 0)
            continue;
        if (y == board_.start)
            ++ways;
        else if ((at_.free[y] || y == at_.head) && !(placeStamp_[y] == stamp_ && placeOn_[y] <= visited))
            ++ways;
    }
    return ways;
}

std::uint32_t Completion::nextRandom()
{
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return random_;
}

// The cell after `cur` on its chain of forced edges, coming from `prev` (0 at the chain's end); 0
// when the chain ends at `cur`.
std::uint8_t Completion::nextOnChain(const CompletionFrame& f, std::uint8_t cur, std::uint8_t prev) const
{
    std::uint8_t next = 0;
    for (int k = 0; k < 4; ++k)
        if ((f.forced[cur] >> k & 1) && board_.link[cur][k] != prev)
            next = board_.link[cur][k];
    return next;
}

void Completion::recordWitness(const CompletionFrame& f)
{
    std::uint8_t prev = 0, cur = at_.head;
    int i = 0;
    witness_[i++] = cur;
    while (cur != board_.end && i <= cellCount_) {
        const std::uint8_t next = nextOnChain(f, cur, prev);
        prev = cur;
        cur = next;
        witness_[i++] = cur;
    }
}

}  // namespace lum
