// Whether a partly built path can still be completed, decided exactly by sweeping the board cell by
// cell, row by row.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/board.h"
#include "core/frontier_tags.h"
#include "core/look_ahead_order.h"
#include "core/path_board.h"
#include "core/zeroed_array.h"

namespace lum {

// The frontier check keeps, after each cell, every different way the pieces of a completion can
// cross the line between the cells swept and the cells to come: which edges cross it, which
// crossings belong to the same piece, and of each piece its nearest number and the way its numbers
// run at each crossing. Ways that agree on all of that finish alike, so they are kept once. Its
// cost grows with the number of ways, not with the number of paths, which makes it the tool for
// proving that no completion exists where branching on edges would try them one by one.
class FrontierCheck {
public:
    enum class Verdict { none, some, tooMany };

    // At most `maxWays` ways after any one cell, a power of two up to 1 << 30: a way's index must
    // fit in 30 bits. The tables are mapped as they are used, so a small check touches little of
    // them.
    explicit FrontierCheck(int maxWays = 1 << 18);

    // Whether the position has a completion; tooMany when the ways outgrow the check's tables, when
    // more than `mostSwept` ways are swept in all (0 for no bound), or when the budget, when given,
    // stops the run (the check asks its poll as it goes, counting no node). Under the
    // look-ahead (PathPosition::lookAhead), on a board with an edge that may be crossed one way only,
    // the ways also follow the look-ahead's order of visits at the cells it watches (see
    // look_ahead_order.h): none then means that no completion passes the look-ahead, while one found
    // may still break it at a cell not watched.
    Verdict judge(const PathBoard& board, const PathPosition& position, RunBudget* budget = nullptr,
                  std::uint64_t mostSwept = 0);

    // The ways the last judge() swept, after every cell together.
    std::uint64_t swept() const { return swept_; }

    // After a verdict of some: the cells of one completion, from the head to the end cell.
    const std::uint8_t* witness() const { return witness_; }

    // After a verdict of some: the position's completions, counted up to 2.
    int completions() const { return completions_; }

    // When completions() is 2: the cells of a completion other than witness().
    const std::uint8_t* otherWitness() const { return otherWitness_; }

private:
    static constexpr int plugCount = frontierPlugs;

    // One way of crossing the line. tag: 0 for no crossing, else in the low four bits the other
    // crossing of its piece, plus one (headSide or endSide for a piece that already ends on the
    // head or the end cell, which has no other), so that equal ways are equal bytes; how its
    // numbers run towards this crossing in the next two, in the next one, for a piece not yet
    // ending on the head or the end cell, whether it may be walked from its other crossing out
    // across this one (an edge with a wall on one side only may be crossed one way only), and in the
    // top one whether it holds a copy before its nearest number (see PathPosition::copy); near: its
    // number nearest to the crossing.
    struct Way {
        std::uint8_t tag[plugCount];
        std::uint8_t near[plugCount];
        std::uint8_t padding[2];  // kept zero: ways are hashed and compared as whole words
    };
    // A way with the look-ahead's marks.
    struct MarkedWay : Way {
        OrderMarks marks;
    };

    // What the cell being swept allows.
    struct Cell {
        int index;
        int column;
        int rightPlug;           // the crossing into the cell from its left, out of it to the right
        bool inside;             // the head or a free cell: the completion passes through it
        int need;                // its path edges: 1 on the head and the end cell, else 2
        std::uint8_t number;     // its number, the head's being the one met last; 0 when numbers do not count
        bool copy;               // it holds a copy that counts as a whole (see PathPosition::copy)
        std::uint8_t copiesAfter;  // PathPosition::copiesBound()
        // How the completion may go on to the right, down: stepsOut when it may step from the cell
        // across that edge, stepsIn when it may step across it into the cell; 0 for neither.
        std::uint8_t passRight, passDown;
        std::uint8_t ownSide;    // the piece id of a piece ending on it, when it is the head or the end cell
        bool last;               // no inside cell comes after it
    };

    enum class Outcome { goOn, completed };

    template <class W>
    struct Layer {
        ZeroedArray<W> ways;
        int count = 0;
    };

    const int maxWays_;
    const std::uint32_t slotMask_;          // slots for twice as many ways, less one
    std::uint32_t fillMask_ = 0;            // the slots the layer being filled uses, less one
    // A slot of the hash of the layer being filled: the filling it belongs to and the index + 1 of
    // its way in the layer.
    struct Slot {
        std::uint32_t filling;
        std::uint32_t way;
    };
    ZeroedArray<Slot> slots_;
    std::uint32_t filling_ = 0;
    // Of each way kept after each cell: the way before the cell it came from (low 30 bits) and
    // whether the cell's edge to the right (bit 30) and down (bit 31) is used. The entries of one
    // cell follow those of the cell before, from trailStart_ on, so a check touches no more of the
    // table than it fills. Each completion crosses the cells along one series of ways, so the
    // series that lead to a way count the completions through it: kept beside each entry, up to 2,
    // with another way it came from where there are more series than through the first.
    ZeroedArray<std::uint32_t> trail_;
    ZeroedArray<std::uint8_t> series_;
    ZeroedArray<std::uint32_t> otherTrail_;
    std::size_t trailStart_[maxCells + 1];
    std::uint8_t witness_[maxCells + 1];
    std::uint8_t otherWitness_[maxCells + 1];
    int completions_ = 0;
    std::uint64_t swept_ = 0;

    // The ways after the cell being swept, before they are kept once each: a way turns into at most
    // two.
    template <class W>
    struct Staged {
        W way;
        std::uint32_t entry;  // its trail entry
        std::uint32_t hash;
        std::uint8_t series;  // of the way it came from
    };
    // The layers and the staged ways of one kind of way, made when first needed.
    template <class W>
    struct Sheets {
        Layer<W> layers[2];
        ZeroedArray<Staged<W>> staged;
    };
    Sheets<Way> plain_;
    Sheets<MarkedWay> marked_;
    int stagedCount_ = 0;
    LookAheadOrder order_;

    void makeTables();
    template <class W>
    Sheets<W>& sheets();
    template <class W>
    void makeSheets();
    template <class W>
    Verdict sweep(const PathBoard& board, const PathPosition& at, RunBudget* budget, std::uint64_t mostSwept);
    template <class W>
    Outcome advance(const Cell& cell, W way, int wayIndex, std::uint8_t series);
    template <class W>
    bool carries(const Cell& cell, const std::uint8_t* before, W& way) const;
    template <class W>
    void stage(const W& way, std::uint32_t entry, std::uint8_t series);
    template <class W>
    bool keepStaged(Layer<W>& layer, int cell);
    std::uint8_t seriesOf(int cell, int way) const;
    void traceWitness(const PathBoard& board, const PathPosition& at, int cell, int way, bool other, std::uint8_t* cells);
};

}  // namespace lum
