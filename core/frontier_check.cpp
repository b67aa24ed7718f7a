// The frontier check: pieces of a completion crossing the line between swept cells and the rest.
//
// A completion is one path from the head through every free cell to the end cell, across no wall,
// meeting the free numbered cells in the order expected, expected + 1, ..., top when numbers count.
// Cut it along the line after any cell and the swept part falls into pieces: paths whose ends either
// cross the line or lie on the head or the end cell. Whether the swept part can be finished into a
// completion depends only on the crossings, which of them belong to one piece, and, for the order
// of the numbers, each piece's number nearest to each crossing and which way its numbers run. That
// is a Way. Each cell turns every Way into the Ways its edges allow, and two equal Ways are kept
// once. A completion exists exactly when some cell joins the piece from the head to the piece to the
// end with no other piece and no cell to come. Each completion crosses the cells along its own
// series of Ways, so counting the series that lead to each Way counts the completions.
//
// A step crosses no wall when the cell it leaves has none on that edge, so an edge with a wall on
// one side only may be crossed one way only. A piece ending on the head must be walked away from
// it, one ending on the end cell towards it: a Way is kept only when they may. Any other piece may
// still be walked either way later, so each of its crossings says whether the piece may be walked
// out across it.
#include "core/frontier_check.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace lum {

namespace {

constexpr std::uint8_t outward = 64;   // tag bit: the piece may be walked out across this crossing
// Tag bit: the piece holds a copy that counts as a whole between this crossing and its nearest
// number, anywhere when it has none (see PathPosition::copy).
constexpr std::uint8_t copyBit = 128;

bool copyOf(std::uint8_t tag)
{
    return tag & copyBit;
}

std::int8_t riseOf(std::uint8_t tag)
{
    const int code = tag >> 4 & 3;
    return static_cast<std::int8_t>(code == 1 ? 1 : code == 2 ? -1 : 0);
}

// A closed piece keeps no outward bit: the way it must be walked is known.
std::uint8_t makeTag(std::uint8_t partner, int rise, bool out, bool copy)
{
    return static_cast<std::uint8_t>(partner | (rise > 0 ? 1 : rise < 0 ? 2 : 0) << 4 |
                                     (out && !closed(partner) ? outward : 0) | (copy ? copyBit : 0));
}

// Where its numbers tell the way a piece is walked, the path leaves it across the crossing they
// rise towards: that crossing must allow it, and the other's outward bit tells nothing, so it is
// cleared. False when the crossing does not allow it.
bool settle(std::uint8_t& tag)
{
    if (closed(partnerOf(tag)))
        return true;
    if (riseOf(tag) < 0)
        tag &= static_cast<std::uint8_t>(~outward);
    return riseOf(tag) <= 0 || (tag & outward);
}

// The ways a walk along a piece ending at the cell being swept may go on across an edge of the
// cell: a set of these bits. A walk that reaches the cell steps out; a walk that leaves the cell
// along the piece may come in.
constexpr std::uint8_t stepsOut = 1;
constexpr std::uint8_t stepsIn = 2;

// Of the head, or a piece ending on it: the path leaves it. Of the end cell, or a piece ending on it:
// the path enters it.
std::uint8_t walksOfOwnSide(std::uint8_t side)
{
    return side == headSide ? stepsOut : stepsIn;
}

}  // namespace

FrontierCheck::FrontierCheck(int maxWays)
    : maxWays_(maxWays), slotMask_(2 * static_cast<std::uint32_t>(maxWays) - 1)
{
}

// The tables are made when first needed: most searches never ask the check.
void FrontierCheck::makeTables()
{
    slots_ = zeroedArray<Slot>(slotMask_ + 1);
    const std::size_t entries = static_cast<std::size_t>(maxCells + 1) * maxWays_;
    trail_ = zeroedArray<std::uint32_t>(entries);
    series_ = zeroedArray<std::uint8_t>(entries);
    otherTrail_ = zeroedArray<std::uint32_t>(entries);
}

template <class W>
FrontierCheck::Sheets<W>& FrontierCheck::sheets()
{
    if constexpr (std::is_same_v<W, MarkedWay>)
        return marked_;
    else
        return plain_;
}

// Each kind of way gets its layers when first swept: a board without walls on one side only never
// sweeps the marked ways.
template <class W>
void FrontierCheck::makeSheets()
{
    Sheets<W>& made = sheets<W>();
    for (Layer<W>& layer : made.layers)
        layer.ways = zeroedArray<W>(maxWays_);
    made.staged = zeroedArray<Staged<W>>(2 * static_cast<std::size_t>(maxWays_));
}

// Stages a way with its trail entry and hash for keepStaged. Pieces are told apart by their
// crossings alone, and every tag is settled as it is written, so equal ways look alike as they are.
template <class W>
void FrontierCheck::stage(const W& way, std::uint32_t entry, std::uint8_t series)
{
    static_assert(sizeof(W) % sizeof(std::uint64_t) == 0, "a way is hashed as whole words");
    std::uint64_t words[sizeof(W) / sizeof(std::uint64_t)];
    std::memcpy(words, &way, sizeof words);
    std::uint64_t h = 0x9e3779b97f4a7c15u;
    for (std::uint64_t w : words) {
        h = (h ^ w) * 0xbf58476d1ce4e5b9u;
        h ^= h >> 29;
    }
    sheets<W>().staged[stagedCount_++] = {way, entry, static_cast<std::uint32_t>(h), series};
}

// Keeps each staged way in the layer after `cell`, with its trail entry, unless an equal one is
// there, which then counts its series too; false when the layer is full. The slots of the ways a
// few places ahead are fetched early, so that the table's cache misses overlap.
template <class W>
bool FrontierCheck::keepStaged(Layer<W>& layer, int cell)
{
    const ZeroedArray<Staged<W>>& table = sheets<W>().staged;
    std::uint32_t* const trail = &trail_[trailStart_[cell]];
    std::uint8_t* const series = &series_[trailStart_[cell]];
    std::uint32_t* const otherTrail = &otherTrail_[trailStart_[cell]];
    constexpr int ahead = 8;
    const int count = stagedCount_;
    stagedCount_ = 0;
    for (int i = 0; i < count; ++i) {
        if (i + ahead < count)
            __builtin_prefetch(&slots_[table[i + ahead].hash & fillMask_]);
        const Staged<W>& staged = table[i];
        for (std::uint32_t s = staged.hash & fillMask_; ; s = (s + 1) & fillMask_) {
            Slot& slot = slots_[s];
            if (slot.filling != filling_) {
                if (layer.count == maxWays_)
                    return false;
                slot.filling = filling_;
                slot.way = static_cast<std::uint32_t>(layer.count) + 1;
                trail[layer.count] = staged.entry;
                series[layer.count] = staged.series;
                layer.ways[layer.count++] = staged.way;
                break;
            }
            if (std::memcmp(&layer.ways[slot.way - 1], &staged.way, sizeof staged.way) == 0) {
                const std::uint32_t kept = slot.way - 1;
                series[kept] = static_cast<std::uint8_t>(std::min(2, series[kept] + staged.series));
                otherTrail[kept] = staged.entry;
                break;
            }
        }
    }
    return true;
}

FrontierCheck::Verdict FrontierCheck::judge(const PathBoard& board, const PathPosition& at, RunBudget* budget,
                                            std::uint64_t mostSwept)
{
    if (!trail_)
        makeTables();
    swept_ = 0;
    if (!at.lookAhead || !board.oneWay)
        return sweep<Way>(board, at, budget, mostSwept);
    order_.setUp(board, at);
    return sweep<MarkedWay>(board, at, budget, mostSwept);
}

template <class W>
FrontierCheck::Verdict FrontierCheck::sweep(const PathBoard& board, const PathPosition& at, RunBudget* budget,
                                            std::uint64_t mostSwept)
{
    auto covered = [&](int c) { return c != 0 && (at.free[c] || c == at.head); };
    int toCome = 0;
    for (int c = 1; c <= board.count; ++c)
        toCome += covered(c);

    if (!sheets<W>().staged)
        makeSheets<W>();
    Layer<W>* from = &sheets<W>().layers[0];
    Layer<W>* to = &sheets<W>().layers[1];
    from->count = 1;
    std::memset(static_cast<void*>(&from->ways[0]), 0, sizeof(W));
    for (int x = 1; x <= board.count; ++x) {
        if ((mostSwept != 0 && swept_ > mostSwept) || (budget != nullptr && budget->interrupted()))
            return Verdict::tooMany;
        Cell cell;
        cell.index = x;
        cell.column = (x - 1) % board.columns;
        cell.rightPlug = board.columns;
        cell.inside = covered(x);
        toCome -= cell.inside;
        cell.last = toCome == 0;
        const bool head = x == at.head;
        cell.need = head || x == board.end ? 1 : 2;
        cell.number = !at.inOrder ? 0 : head ? static_cast<std::uint8_t>(at.expected - 1) : at.numberOf(board, x);
        cell.copy = at.isCopy(x);
        cell.copiesAfter = at.copiesBound();
        const std::uint8_t right = board.link[x][toRight], down = board.link[x][toDown];
        auto pass = [&](std::uint8_t next, int k) {
            if (!cell.inside || !covered(next))
                return std::uint8_t{0};
            return static_cast<std::uint8_t>((board.step[x][k] != 0 ? stepsOut : 0) |
                                             (board.step[next][backward(k)] == x ? stepsIn : 0));
        };
        cell.passRight = pass(right, toRight);
        cell.passDown = pass(down, toDown);
        cell.ownSide = head ? headSide : endSide;

        to->count = 0;
        if (++filling_ == 0) {
            std::memset(slots_.get(), 0, (slotMask_ + 1) * sizeof(Slot));
            filling_ = 1;
        }
        // A way turns into at most two: slots for twice that many keep the hash half empty at
        // most, and a small layer's slots within the cache.
        fillMask_ = std::min<std::uint32_t>(63, slotMask_);
        while (fillMask_ < slotMask_ && fillMask_ + 1 < 4u * static_cast<std::uint32_t>(from->count))
            fillMask_ = 2 * fillMask_ + 1;
        trailStart_[x] = x == 1 ? 0 : trailStart_[x - 1] + static_cast<std::size_t>(from->count);
        // Completions end on the last cell only: one through each way that completes it.
        int first = -1, second = -1, completions = 0;
        for (int w = 0; w < from->count; ++w) {
            const std::uint8_t series = seriesOf(x - 1, w);
            if (advance(cell, from->ways[w], w, series) == Outcome::completed) {
                if (first < 0)
                    first = w;
                else if (second < 0)
                    second = w;
                completions = std::min(2, completions + series);
            }
        }
        if (first >= 0) {
            stagedCount_ = 0;
            completions_ = completions;
            traceWitness(board, at, x, first, false, witness_);
            if (completions == 2)
                traceWitness(board, at, x, second >= 0 ? second : first, second < 0, otherWitness_);
            return Verdict::some;
        }
        if (!keepStaged(*to, x))
            return Verdict::tooMany;
        std::swap(from, to);
        swept_ += static_cast<std::uint64_t>(from->count);
        if (from->count == 0)
            return Verdict::none;
    }
    return Verdict::none;
}

// Carries one way, which `series` series of ways lead to, across the cell: stages every way the
// cell's edges allow after it.
template <class W>
FrontierCheck::Outcome FrontierCheck::advance(const Cell& cell, W way, int wayIndex, std::uint8_t series)
{
    const int column = cell.column, rightPlug = cell.rightPlug;
    std::uint8_t before[plugCount];
    if constexpr (std::is_same_v<W, MarkedWay>)
        std::memcpy(before, way.tag, sizeof before);
    auto keep = [&](W& kept) {
        if (!carries(cell, before, kept))
            return Outcome::goOn;
        const std::uint32_t used = (kept.tag[rightPlug] != 0 ? 1u << 30 : 0) | (kept.tag[column] != 0 ? 1u << 31 : 0);
        stage(kept, static_cast<std::uint32_t>(wayIndex) | used, series);
        return Outcome::goOn;
    };
    // The crossings into the cell leave the line; the ones out of it take their places.
    const std::uint8_t left = way.tag[rightPlug], up = way.tag[column];
    const std::uint8_t leftNear = way.near[rightPlug], upNear = way.near[column];
    way.tag[rightPlug] = way.tag[column] = 0;
    way.near[rightPlug] = way.near[column] = 0;
    const int incoming = (left != 0) + (up != 0);
    if (!cell.inside)
        return incoming == 0 ? keep(way) : Outcome::goOn;
    if (incoming > cell.need)
        return Outcome::goOn;

    // The other crossing of the piece coming in through a crossing with that tag: none for a piece
    // that ends on the head or the end cell, or that comes in through both (a loop, turned down below).
    auto otherCrossing = [&](std::uint8_t tag) {
        const std::uint8_t partner = partnerOf(tag);
        const int plug = plugOf(partner);
        return closed(partner) || plug == rightPlug || plug == column ? -1 : plug;
    };
    // Of a piece coming in through a crossing with that tag, whose other crossing is otherPlug.
    auto walksOf = [&](std::uint8_t tag, int otherPlug) {
        if (closed(partnerOf(tag)))
            return walksOfOwnSide(partnerOf(tag));
        const bool back = otherPlug >= 0 && (way.tag[otherPlug] & outward);
        return static_cast<std::uint8_t>((tag & outward ? stepsOut : 0) | (back ? stepsIn : 0));
    };
    // Sends the end at the cell out through the right or the down edge, as the room and the walls
    // allow: the new crossing and the piece's other crossing, otherPlug, become partners; a piece
    // without one ends on `side`.
    auto sendOut = [&](std::uint8_t side, std::uint8_t near, std::int8_t rise, bool copy, std::uint8_t walks, int otherPlug) {
        const int beyond = copyBeyond(near, rise, copy, cell.copiesAfter);
        if (beyond < 0)
            return Outcome::goOn;
        for (const int plug : {rightPlug, column}) {
            const std::uint8_t kept = walks & (plug == rightPlug ? cell.passRight : cell.passDown);
            if (kept == 0)
                continue;
            W next = way;
            next.tag[plug] = makeTag(otherPlug >= 0 ? partnerAt(otherPlug) : side, rise, kept & stepsOut, beyond != 0);
            next.near[plug] = near;
            if (otherPlug >= 0)
                next.tag[otherPlug] = static_cast<std::uint8_t>((next.tag[otherPlug] & ~(outward | 15)) |
                                                                (kept & stepsIn ? outward : 0) | partnerAt(plug));
            if (settle(next.tag[plug]) && (otherPlug < 0 || settle(next.tag[otherPlug])))
                keep(next);
        }
        return Outcome::goOn;
    };

    if (incoming == 0) {
        if (cell.need == 1)
            return sendOut(cell.ownSide, cell.number, 0, false, walksOfOwnSide(cell.ownSide), -1);
        // A new piece, walked in from below and out to the right, or the other way.
        const bool outRight = (cell.passDown & stepsIn) && (cell.passRight & stepsOut);
        const bool outDown = (cell.passRight & stepsIn) && (cell.passDown & stepsOut);
        if (!outRight && !outDown)
            return Outcome::goOn;
        way.tag[rightPlug] = makeTag(partnerAt(column), 0, outRight, cell.copy);
        way.tag[column] = makeTag(partnerAt(rightPlug), 0, outDown, cell.copy);
        way.near[rightPlug] = way.near[column] = cell.number;
        return keep(way);
    }

    // The first piece coming in takes the cell on: its end moves to the cell.
    const std::uint8_t first = left != 0 ? left : up;
    const std::uint8_t firstNear = left != 0 ? leftNear : upNear;
    std::int8_t rise;
    const std::uint8_t copiesAfter = cell.copiesAfter;
    if (!numbersJoin(firstNear, riseOf(first), copyOf(first), cell.number, 0, false, copiesAfter, rise))
        return Outcome::goOn;
    const std::uint8_t firstPartner = partnerOf(first);
    const int firstOther = otherCrossing(first);
    const std::uint8_t firstWalks = walksOf(first, firstOther);
    // A far end of a piece without numbers reaches whatever the cell holds, as joinPieces keeps it;
    // false when that puts a copy where none may lie. The far end gets `partner`.
    auto reach = [&](int plug, std::uint8_t partner, std::int8_t rise, bool out, std::uint8_t near, bool copy) {
        const bool copied = copyOf(way.tag[plug]) || (way.near[plug] == 0 && copy);
        if (way.near[plug] == 0)
            way.near[plug] = near;
        const int beyond = copyBeyond(way.near[plug], rise, copied, copiesAfter);
        way.tag[plug] = makeTag(partner, rise, out, beyond > 0);
        return beyond >= 0 && settle(way.tag[plug]);
    };
    // Its far end keeps its partner until it is sent out or joined.
    if (firstOther >= 0 && !reach(firstOther, partnerOf(way.tag[firstOther]), static_cast<std::int8_t>(-rise),
                                  firstWalks & stepsIn, cell.number, cell.copy))
        return Outcome::goOn;
    const std::uint8_t atNear = cell.number != 0 ? cell.number : firstNear;
    const bool atCopy = cell.number == 0 && (copyOf(first) || cell.copy);
    if (incoming == 1 && cell.need == 2)
        return sendOut(firstPartner, atNear, rise, atCopy, firstWalks, firstOther);

    // The piece ends at the cell: on the head or the end cell, or joined to the second piece coming in.
    std::uint8_t secondPartner = cell.ownSide;
    std::uint8_t otherNear = 0;
    bool otherCopy = false;
    int secondOther = -1;
    std::uint8_t secondWalks = walksOfOwnSide(cell.ownSide);
    if (incoming == 2) {
        secondPartner = partnerOf(up);
        const bool loop = firstPartner == partnerAt(column);
        if (loop || !numbersJoin(atNear, rise, atCopy, upNear, riseOf(up), copyOf(up), copiesAfter, rise))
            return Outcome::goOn;  // numbers out of order
        otherNear = upNear;
        otherCopy = copyOf(up);
        secondOther = otherCrossing(up);
        secondWalks = walksOf(up, secondOther);
    }
    // The joined piece may be walked from the first piece's other end to the second's, or back.
    const bool forth = (firstWalks & stepsOut) && (secondWalks & stepsIn);
    const bool back = (secondWalks & stepsOut) && (firstWalks & stepsIn);
    if (!forth && !back)
        return Outcome::goOn;
    const bool firstClosed = closed(firstPartner);
    const bool otherClosed = closed(secondPartner);
    if (firstClosed && otherClosed) {
        // One path from the head to the end: a completion if nothing else is left.
        bool alone = cell.last;
        for (std::uint8_t tag : way.tag)
            alone = alone && tag == 0;
        return alone && carries(cell, before, way) ? Outcome::completed : Outcome::goOn;
    }
    // The joined piece: its far ends become partners, or end on the closed side, and take their
    // nearest numbers.
    if (secondOther >= 0 &&
        !reach(secondOther, firstClosed ? firstPartner : partnerAt(firstOther), rise, forth, atNear, atCopy))
        return Outcome::goOn;
    if (firstOther >= 0 && !reach(firstOther, otherClosed ? secondPartner : partnerAt(secondOther),
                                  static_cast<std::int8_t>(-rise), back, otherNear, otherCopy))
        return Outcome::goOn;
    return keep(way);
}

// Whether the look-ahead's marks of a way across the cell, its tags before the cell being
// `before`, let it go on; plain ways carry none.
template <class W>
bool FrontierCheck::carries(const Cell& cell, const std::uint8_t* before, W& way) const
{
    if constexpr (std::is_same_v<W, MarkedWay>)
        return order_.carry({cell.index, cell.column, cell.rightPlug, cell.need, cell.ownSide, before, way.tag},
                            way.marks);
    else
        return true;
}

// The series of ways that lead to way `way` after cell `cell`, counted up to 2; the one way before
// the first cell has one.
std::uint8_t FrontierCheck::seriesOf(int cell, int way) const
{
    return cell == 0 ? 1 : series_[trailStart_[cell] + static_cast<std::size_t>(way)];
}

// Reads a completion back from the trail into `cells`: the edges of every cell before `cell`, where
// the head's piece met the end's, along the ways they came from (they include the edges into
// `cell`); then follows them from the head. The way `way` before `cell` leads to it; an `other`
// completion turns once off the ways the first one came from, where more series lead to a way
// than through that one.
void FrontierCheck::traceWitness(const PathBoard& board, const PathPosition& at, int cell, int way, bool other,
                                 std::uint8_t* cells)
{
    const int columns = board.columns;
    std::uint8_t joined[maxCells + 1][2] = {};  // the cells joined to each cell, 0 for none
    auto join = [&](int a, int b) {
        joined[a][joined[a][0] != 0] = static_cast<std::uint8_t>(b);
        joined[b][joined[b][0] != 0] = static_cast<std::uint8_t>(a);
    };
    bool turned = !other;
    for (int x = cell - 1; x >= 1; --x) {
        const std::size_t place = trailStart_[x] + static_cast<std::size_t>(way);
        std::uint32_t entry = trail_[place];
        if (!turned && series_[place] > seriesOf(x - 1, static_cast<int>(entry & 0x3FFFFFFF))) {
            entry = otherTrail_[place];
            turned = true;
        }
        if (entry >> 30 & 1)
            join(x, x + 1);
        if (entry >> 31 & 1)
            join(x, x + columns);
        way = static_cast<int>(entry & 0x3FFFFFFF);
    }
    std::uint8_t prev = 0, cur = at.head;
    int i = 0;
    cells[i++] = cur;
    while (cur != board.end && i <= maxCells) {
        const std::uint8_t next = joined[cur][0] != prev ? joined[cur][0] : joined[cur][1];
        prev = cur;
        cur = next;
        cells[i++] = cur;
    }
}

}  // namespace lum
