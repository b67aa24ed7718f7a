// Whether a partly built path can still be completed, decided by a search that branches on edges.
#pragma once

#include <cstdint>

#include "core/block_check.h"
#include "core/frontier_check.h"
#include "core/path_board.h"
#include "core/zeroed_array.h"

namespace lum {

// A branch state of the completion search as its table of refuted states keeps it, see
// Completion::refuted().
struct BranchState {
    std::uint32_t cell[maxCells + 1];  // of each cell: what is left of it
    std::uint32_t call;                // the count() call it was proved in, 0 for an empty slot
};

// The completion search's large tables, made once by their owner (FastSearch, the grader) and kept
// from run to run: setting up tables this size would cost more than the whole search of a small
// puzzle. Calls are numbered across runs, so a state refuted in an earlier run never answers for a
// later one. One run at a time may use them.
struct CompletionTables {
    static constexpr int refutedSlots = 1 << 15;
    ZeroedArray<BranchState> refuted = zeroedArray<BranchState>(refutedSlots);
    std::uint32_t call = 0;
    FrontierCheck frontierCheck;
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
    // the run (see RunBudget::stopped).
    int count(const PathPosition& position, int limit);

    // The cells of the last completion found, from the head to the end cell.
    const std::uint8_t* witness() const { return witness_; }

    std::uint64_t branches() const { return branches_; }

private:
    // The decided and undecided edges at one branch of the search, with the forced chains.
    struct Frame {
        std::uint8_t open[maxCells + 1];    // undecided edges, bit k for compass[k]
        std::uint8_t forced[maxCells + 1];  // edges the path must use
        std::uint8_t other[maxCells + 1];   // of a chain's end: the chain's other end
        std::uint8_t length[maxCells + 1];  // of a chain's end: cells on the chain
        std::uint8_t near[maxCells + 1];    // of a chain's end: the number on the chain nearest to it, 0 for none
        std::int8_t rise[maxCells + 1];     // of a chain's end: +1 when the numbers rise towards it, -1 when they fall, 0 when unknown
        bool onward[maxCells + 1];          // of a chain's end: the chain may be walked from it to its other end
    };

    const PathBoard& board_;
    RunBudget& budget_;
    PathPosition at_;
    std::uint8_t cells_[maxCells + 1];      // the head and the free cells
    int cellCount_;
    Frame frames_[2 * maxCells];            // one per branching depth: no more depths than edges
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
    static constexpr std::uint64_t firstAllowance = 64;
    // From this allowance on, a call asks the frontier check, which settles quickly what branching on
    // edges may take millions of branches to settle: that no completion exists, or where one is hidden.
    static constexpr std::uint64_t frontierCheckAllowance = 2048;
    std::uint32_t random_ = 2463534242u;    // xorshift state for breaking ties
    std::uint32_t failures_[maxCells + 1] = {};  // refuted branches seen at each cell, over the whole run

    CompletionTables& tables_;              // refuted branch states, and the frontier check
    BranchState key_;                       // the state of the branch being looked up
    BlockCheck blockCheck_;

    int need(std::uint8_t cell) const { return cell == at_.head || cell == board_.end ? 1 : 2; }
    bool settle(Frame& f);
    bool joinable(const Frame& f, std::uint8_t x, std::uint8_t y, std::int8_t& rise) const;
    bool walkable(const Frame& f, std::uint8_t x, int k, bool& forth, bool& back) const;
    void pruneEnd(Frame& f, std::uint8_t x);
    bool force(Frame& f, std::uint8_t x, int k);
    void drop(Frame& f, std::uint8_t x, int k);
    bool blocksInLine(const Frame& f) { return blockCheck_.blocksInLine(at_, f.open, f.forced, cellCount_); }
    void branch(int depth);
    void recordWitness(const Frame& f);
    BranchState& refuted(const Frame& f);
    std::uint32_t nextRandom();
};

}  // namespace lum
