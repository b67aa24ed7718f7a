// Whether a partly built path can still be completed, decided by a search that branches on edges.
#pragma once

#include <cstdint>

#include "core/block_check.h"
#include "core/frontier_check.h"
#include "core/path_board.h"
#include "core/rim_order.h"
#include "core/zeroed_array.h"

namespace lum {

// The completion search's table of refuted branch states, see Completion::refuted(). A slot holds
// the count() call a state was proved in (0 for an empty slot; look-ahead calls of one run share a
// number), the state's hash and the state of each cell of that call, in the call's order of cells
// (or by cell, for the shared number). Each run begins with a small table that grows as states are
// stored, so a run touches memory in proportion to its work: a small puzzle's search touches a few
// pages where a table made at its full size would cost more to map than the search itself. A table
// that grows keeps the states it holds, so a run proves no state twice.
class RefutedStates {
public:
    // Empties the table to its first size, for a run on a board of `boardCells` cells. Every run
    // starts from the same table, so the branches it takes, and the solutions it finds first, do
    // not depend on the runs before it: the generator makes its puzzles from the counter's, and a
    // seed must give the same puzzle in every run.
    void start(int boardCells);

    // Whether the state with this hash and these cells' states was stored in this call.
    bool holds(std::uint64_t hash, std::uint32_t call, const std::uint32_t* key, int length) const;

    // Stores the state, over whatever its slot held; the table grows once it has taken half as
    // many states as it has slots.
    void store(std::uint64_t hash, std::uint32_t call, const std::uint32_t* key, int length);

    // Empties every slot; for when the call numbers wrap around.
    void clear();

private:
    static constexpr std::size_t fewestSlots = 1 << 5;
    static constexpr std::size_t mostSlots = 1 << 15;
    std::size_t stride_ = 0;  // one word for the call, one for the hash, one per board cell
    std::size_t count_ = 0;   // slots, a power of two
    std::size_t stores_ = 0;  // states stored since the run started it
    ZeroedArray<std::uint32_t> slots_;

    std::uint32_t* slot(std::uint64_t hash) const { return &slots_[(hash & (count_ - 1)) * stride_]; }
    void grow();
};

// The decided and undecided edges at one branch of the search, with the forced chains.
struct CompletionFrame {
    std::uint8_t open[maxCells + 1];    // undecided edges, bit k for compass[k]
    std::uint8_t forced[maxCells + 1];  // edges the path must use
    std::uint8_t other[maxCells + 1];   // of a chain's end: the chain's other end
    std::uint8_t length[maxCells + 1];  // of a chain's end: cells on the chain
    std::uint8_t near[maxCells + 1];    // of a chain's end: the number on the chain nearest to it, 0 for none
    std::int8_t rise[maxCells + 1];     // of a chain's end: +1 when the numbers rise towards it, -1 when they fall, 0 when unknown
    bool onward[maxCells + 1];          // of a chain's end: the chain may be walked from it to its other end
    bool copy[maxCells + 1];            // of a chain's end: the chain holds a copy between it and its nearest
                                        // number, anywhere when it has none (see PathPosition::copy)
};

// The completion search's tables, made once by their owner (FastSearch, the grader) and kept from
// run to run; the table of refuted states starts afresh with each run. One run at a time may use
// them.
struct CompletionTables {
    RefutedStates refuted;
    std::uint32_t call = 0;
    FrontierCheck frontierCheck;
    // One frame per branching depth: no more depths than edges. Mapped as the depths are reached.
    ZeroedArray<CompletionFrame> frames = zeroedArray<CompletionFrame>(2 * maxCells);
};

// The completion search. Its state is a set of edges the path must use (forced) and edges still
// undecided (open) at each cell. Every cell passed through needs two path edges, the head and the
// end one each. Forcing applies these needs until nothing changes; then the block check
// (BlockCheck) looks at the whole; then it branches on an open edge of a constrained cell: once
// using it, once not. Every branch that survives to the end, with every cell's edges decided, is
// one completion. An edge with a wall on one side only may be crossed one way only, so each chain
// of forced edges keeps which ways it may be walked.
class Completion {
public:
    Completion(const PathBoard& board, RunBudget& budget, CompletionTables& tables);

    // How many completions the position has, counting up to `limit`; 0 also when the budget stopped
    // the run (see RunBudget::stopped) and when the position's allowance ran out (see undecided()).
    int count(const PathPosition& position, int limit);

    // The last count() ran out of the position's largest allowance before it knew the answer.
    bool undecided() const { return undecided_; }

    // The cells of the last completion found, from the head to the end cell.
    const std::uint8_t* witness() const { return witness_; }

    std::uint64_t branches() const { return branches_; }

private:
    const PathBoard& board_;
    RunBudget& budget_;
    PathPosition at_;
    std::uint8_t cells_[maxCells + 1];      // the head and the free cells
    int cellCount_;
    std::uint8_t work_[8 * maxCells];       // cells whose needs to apply again
    int workCount_;
    bool dropped_ = false;                  // an edge was dropped since the last block check
    std::uint8_t witness_[maxCells + 1];
    std::uint64_t branches_ = 0;
    int found_ = 0;
    int limit_ = 1;
    bool fromHead_ = false;                 // how this run branches, see branch()
    std::uint64_t runLeft_ = 0;             // branches this run may still make
    bool cutShort_ = false;                 // this run used up its allowance
    bool undecided_ = false;
    bool started_ = false;                  // the run's table of refuted states is started
    static constexpr std::uint64_t firstAllowance = 64;
    // From this allowance on, a call asks the frontier check, which settles quickly what branching on
    // edges may take millions of branches to settle: that no completion exists, or where one or two
    // are hidden. A call that looks for one completion asks it sooner; one that counts further more
    // often ends by branching between the two allowances, where the check would cost more. Copies
    // counted as a whole multiply the check's ways: those calls keep the later allowance, and where
    // their orders can be asked one by one they end before it (see fast_search.cpp).
    static constexpr std::uint64_t frontierCheckAllowance = 2048;
    static constexpr std::uint64_t frontierCheckAllowanceForOne = 1024;
    std::uint64_t frontierAllowance() const
    {
        return limit_ == 1 && at_.copy == nullptr ? frontierCheckAllowanceForOne : frontierCheckAllowance;
    }
    // A question under the look-ahead that its allowance leaves open asks the frontier check under
    // the look-ahead too, whose ways cost several times a plain check's and which may outgrow any
    // table on a large board. So a run asks it only once it has taken a few thousand nodes, which
    // the walk on most boards never needs, and pays for the checks out of a credit of ways swept
    // for every node it takes after those: a board whose walk strays into long refusals earns
    // checks that settle them at once, while the checks that outgrow the credit left, and so stay
    // undecided, cost at most a few times the walk's own work.
    static constexpr std::uint64_t nodesBeforeLookAheadChecks = 5000;
    static constexpr std::uint64_t sweptPerNode = 200;
    static constexpr std::uint64_t fewestSwept = 1000;  // a smaller credit asks no check
    std::uint64_t lookAheadSwept_ = 0;       // ways swept so far by this run's checks under the look-ahead
    std::uint64_t lookAheadCredit() const;
    std::uint32_t random_ = 2463534242u;    // xorshift state for breaking ties
    std::uint32_t failures_[maxCells + 1] = {};  // refuted branches seen at each cell, over the whole run

    CompletionTables& tables_;              // refuted branch states, and the frontier check
    std::uint32_t key_[maxCells + 1];       // the state of the branch being looked up, by place in cells_
    int keyLength_ = 0;                     // the words of key_ in use: cellCount_, or the board's cells when shared
    std::uint32_t callId_ = 0;              // the number this call's refuted states are stored under
    bool shared_ = false;                   // this call shares its refuted states, see sharedRefuted()
    std::uint32_t sharedCall_ = 0;          // the number the sharing calls store under, 0 until one is made
    // The look-ahead's reading of a path (see PathPosition::lookAhead): the path, and where each of
    // its cells stands on it, for the cells marked with the current stamp.
    std::uint8_t lookPath_[maxCells + 1];
    std::uint8_t placeOn_[maxCells + 1];
    std::uint32_t placeStamp_[maxCells + 1] = {};
    std::uint32_t stamp_ = 0;
    // A chain walked by chainHolds, and where each of its cells stands on it, for the cells marked
    // with the current chain stamp.
    std::uint8_t chain_[maxCells + 1];
    std::uint8_t chainAt_[maxCells + 1];
    std::uint32_t chainMark_[maxCells + 1] = {};
    std::uint32_t chainStamp_ = 0;
    BlockCheck blockCheck_;
    RimOrder rimOrder_;

    int need(std::uint8_t cell) const { return cell == at_.head || cell == board_.end ? 1 : 2; }
    bool settle(CompletionFrame& f);
    bool joinable(const CompletionFrame& f, std::uint8_t x, std::uint8_t y, std::int8_t& rise) const;
    bool walkable(const CompletionFrame& f, std::uint8_t x, int k, bool& forth, bool& back) const;
    void pruneEnd(CompletionFrame& f, std::uint8_t x);
    bool force(CompletionFrame& f, std::uint8_t x, int k);
    void drop(CompletionFrame& f, std::uint8_t x, int k);
    bool blocksInLine(const CompletionFrame& f) { return blockCheck_.blocksInLine(at_, f.open, f.forced, cellCount_); }
    bool rimInOrder(const CompletionFrame& f) { return rimOrder_.holds(f.open, f.forced); }
    bool passesLookAhead(const CompletionFrame& f);
    bool chainsHold(const CompletionFrame& f);
    bool chainHolds(const CompletionFrame& f, std::uint8_t a, bool last);
    int headChain(const CompletionFrame& f);
    void stampPath(const std::uint8_t* path, int length);
    bool lookAheadHolds(const std::uint8_t* path, int length, bool whole, std::uint8_t tipOpen);
    int waysOut(std::uint8_t x, int visited);
    void branch(int depth);
    std::uint8_t nextOnChain(const CompletionFrame& f, std::uint8_t cur, std::uint8_t prev) const;
    void recordWitness(const CompletionFrame& f);
    std::uint32_t cellState(const CompletionFrame& f, std::uint8_t x) const;
    std::uint64_t refuted(const CompletionFrame& f);
    std::uint64_t sharedRefuted(const CompletionFrame& f);
    std::uint32_t nextCall();
    int firstTry(const CompletionFrame& f, std::uint8_t end) const;
    std::uint32_t nextRandom();
};

}  // namespace lum
