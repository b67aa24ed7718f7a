// The row-by-row sweep: pieces of a completion crossing the line between swept cells and the rest.
//
// A completion is one path from the head through every free cell to the end cell, across no wall,
// meeting the free numbered cells in the order expected, expected + 1, ..., top when numbers count.
// Cut it along the line after any cell and the swept part falls into pieces: paths whose ends either
// cross the line or lie on the head or the end cell. Whether the swept part can be finished into a
// completion depends only on the crossings, which of them belong to one piece, and, for the order
// of the numbers, each piece's number nearest to each crossing and which way its numbers run. That
// is a Way. Each cell turns every Way into the Ways its edges allow, and two equal Ways are kept
// once. A completion exists exactly when some cell joins the piece from the head to the piece to the
// end with no other piece and no cell to come.
#include "frontier_check.h"

#include <cstring>

namespace lum {

namespace {

constexpr std::uint8_t headSide = 14;  // a piece that ends on the head
constexpr std::uint8_t endSide = 15;   // a piece that ends on the end cell
constexpr std::uint8_t newPiece = 13;  // a piece begun at this cell, renumbered before it is kept
constexpr int toRight = 0;             // compass index of the edge to the next cell in the row
constexpr int toDown = 3;              // compass index of the edge to the cell below

std::uint8_t piece(std::uint8_t tag)
{
    return tag & 15;
}

std::int8_t riseOf(std::uint8_t tag)
{
    const int code = tag >> 4;
    return static_cast<std::int8_t>(code == 1 ? 1 : code == 2 ? -1 : 0);
}

std::uint8_t makeTag(std::uint8_t id, int rise)
{
    return static_cast<std::uint8_t>(id | (rise > 0 ? 1 : rise < 0 ? 2 : 0) << 4);
}

// Joins two pieces at ends a and b, as Completion::joinable does: consecutive numbered cells along
// the path hold consecutive numbers. False when they may not join; else `rise` gets the way the
// numbers run on the joined piece towards b's far end.
bool joinEnds(std::uint8_t nearA, std::int8_t riseA, std::uint8_t nearB, std::int8_t riseB, std::int8_t& rise)
{
    if (nearA != 0 && nearB != 0) {
        if (nearB == nearA + 1 && riseA >= 0 && riseB <= 0)
            rise = 1;
        else if (nearA == nearB + 1 && riseA <= 0 && riseB >= 0)
            rise = -1;
        else
            return false;
    } else {
        rise = nearA != 0 ? riseA : static_cast<std::int8_t>(-riseB);
    }
    return true;
}

}  // namespace

FrontierCheck::FrontierCheck(int maxWays)
    : maxWays_(maxWays),
      slotMask_(2 * static_cast<std::uint32_t>(maxWays) - 1),
      slot_(zeroedArray<std::uint32_t>(slotMask_ + 1)),
      stamp_(zeroedArray<std::uint32_t>(slotMask_ + 1)),
      trail_(zeroedArray<std::uint32_t>(static_cast<std::size_t>(maxCells + 1) * maxWays))
{
    for (Layer& layer : layers_)
        layer.ways = zeroedArray<Way>(maxWays);
}

// Keeps the way in the layer, with its trail entry, unless an equal one is there; renumbers its
// pieces first so that equal ways look alike. False when the layer is full.
bool FrontierCheck::add(Layer& layer, Way& way, std::uint32_t* trail, std::uint32_t entry)
{
    std::uint8_t renamed[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, headSide, endSide};
    std::uint8_t next = 1;
    for (std::uint8_t& tag : way.tag) {
        const std::uint8_t id = piece(tag);
        if (id == 0)
            continue;
        if (renamed[id] == 0)
            renamed[id] = next++;
        tag = static_cast<std::uint8_t>((tag & 0xF0) | renamed[id]);
    }
    std::uint64_t words[3];
    std::memcpy(words, &way, sizeof words);
    std::uint64_t h = 0x9e3779b97f4a7c15u;
    for (std::uint64_t w : words) {
        h = (h ^ w) * 0xbf58476d1ce4e5b9u;
        h ^= h >> 29;
    }
    for (std::uint32_t s = static_cast<std::uint32_t>(h) & slotMask_; ; s = (s + 1) & slotMask_) {
        if (stamp_[s] != filling_) {
            if (layer.count == maxWays_)
                return false;
            stamp_[s] = filling_;
            slot_[s] = static_cast<std::uint32_t>(layer.count) + 1;
            trail[layer.count] = entry;
            layer.ways[layer.count++] = way;
            return true;
        }
        if (std::memcmp(&layer.ways[slot_[s] - 1], &way, sizeof way) == 0)
            return true;
    }
}

FrontierCheck::Verdict FrontierCheck::judge(const PathBoard& board, const PathPosition& at)
{
    const int columns = board.columns;
    const int rightPlug = columns;  // the edge into the cell from its left
    auto covered = [&](int c) { return c != 0 && (at.free[c] || c == at.head); };
    int toCome = 0;
    for (int c = 1; c <= board.count; ++c)
        toCome += covered(c);

    Layer* from = &layers_[0];
    Layer* to = &layers_[1];
    from->count = 1;
    std::memset(&from->ways[0], 0, sizeof(Way));
    for (int x = 1; x <= board.count; ++x) {
        const int column = (x - 1) % columns;
        to->count = 0;
        if (++filling_ == 0) {
            std::memset(stamp_.get(), 0, (slotMask_ + 1) * sizeof(std::uint32_t));
            filling_ = 1;
        }
        const bool inside = covered(x);
        toCome -= inside;
        const std::uint8_t xs = static_cast<std::uint8_t>(x);
        const int need = xs == at.head || xs == board.end ? 1 : 2;
        const std::uint8_t number = !at.inOrder ? 0
                                    : xs == at.head ? static_cast<std::uint8_t>(at.expected - 1)
                                                    : board.number[x];
        const bool canRight = inside && board.step[x][toRight] != 0 && covered(board.step[x][toRight]);
        const bool canDown = inside && board.step[x][toDown] != 0 && covered(board.step[x][toDown]);
        const std::uint8_t ownSide = xs == at.head ? headSide : endSide;

        trailStart_[x] = x == 1 ? 0 : trailStart_[x - 1] + static_cast<std::size_t>(from->count);
        std::uint32_t* const trail = &trail_[trailStart_[x]];
        for (int w = 0; w < from->count; ++w) {
            Way way = from->ways[w];
            auto keep = [&](Way& kept) {
                const std::uint32_t used = (kept.tag[rightPlug] != 0 ? 1u << 16 : 0) | (kept.tag[column] != 0 ? 1u << 17 : 0);
                return add(*to, kept, trail, static_cast<std::uint32_t>(w) | used);
            };
            const std::uint8_t left = way.tag[rightPlug], up = way.tag[column];
            const std::uint8_t leftNear = way.near[rightPlug], upNear = way.near[column];
            way.tag[rightPlug] = way.tag[column] = 0;
            way.near[rightPlug] = way.near[column] = 0;
            const int incoming = (left != 0) + (up != 0);
            if (!inside) {
                if (incoming == 0 && !keep(way))
                    return Verdict::tooMany;
                continue;
            }
            if (incoming > need)
                continue;

            // The crossing of the same piece other than `plug`, -1 for none.
            auto partner = [&](std::uint8_t id) {
                for (int p = 0; p < plugCount; ++p)
                    if (piece(way.tag[p]) == id)
                        return p;
                return -1;
            };
            // Sends the end at x out through the right or the down edge, as the room allows.
            auto sendOut = [&](std::uint8_t id, std::uint8_t near, std::int8_t rise) {
                for (const int plug : {rightPlug, column}) {
                    if (!(plug == rightPlug ? canRight : canDown))
                        continue;
                    Way out = way;
                    out.tag[plug] = makeTag(id, rise);
                    out.near[plug] = near;
                    if (!keep(out))
                        return false;
                }
                return true;
            };

            if (incoming == 0) {
                if (need == 1) {
                    if (!sendOut(ownSide, number, 0))
                        return Verdict::tooMany;
                } else if (canRight && canDown) {
                    way.tag[rightPlug] = way.tag[column] = newPiece;
                    way.near[rightPlug] = way.near[column] = number;
                    if (!keep(way))
                        return Verdict::tooMany;
                }
                continue;
            }

            // The first piece coming in takes x on: its end moves to x.
            const std::uint8_t first = left != 0 ? left : up;
            const std::uint8_t firstNear = left != 0 ? leftNear : upNear;
            std::int8_t rise;
            if (!joinEnds(firstNear, riseOf(first), number, 0, rise))
                continue;
            std::uint8_t id = piece(first);
            const int firstOther = id == headSide || id == endSide ? -1 : partner(id);
            if (firstOther >= 0) {
                if (way.near[firstOther] == 0)
                    way.near[firstOther] = number;
                way.tag[firstOther] = makeTag(id, -rise);
            }
            const std::uint8_t atNear = number != 0 ? number : firstNear;

            if (incoming == 1 && need == 2) {
                if (!sendOut(id, atNear, rise))
                    return Verdict::tooMany;
                continue;
            }

            // The piece ends at x: on the head or the end cell, or joined to the second piece coming in.
            std::uint8_t otherId;
            std::uint8_t otherNear = 0;
            int secondOther = -1;
            if (incoming == 1) {
                otherId = ownSide;
            } else {
                if (piece(up) == id)
                    continue;  // a loop
                if (!joinEnds(atNear, rise, upNear, riseOf(up), rise))
                    continue;
                otherId = piece(up);
                otherNear = upNear;
                secondOther = otherId == headSide || otherId == endSide ? -1 : partner(otherId);
            }
            const bool firstClosed = id == headSide || id == endSide;
            const bool otherClosed = otherId == headSide || otherId == endSide;
            if (firstClosed && otherClosed) {
                // One path from the head to the end: a completion if nothing else is left.
                bool alone = toCome == 0;
                for (std::uint8_t tag : way.tag)
                    alone = alone && tag == 0;
                if (alone) {
                    traceWitness(board, at, x, w);
                    return Verdict::some;
                }
                continue;
            }
            if (secondOther >= 0) {
                if (way.near[secondOther] == 0)
                    way.near[secondOther] = atNear;
                way.tag[secondOther] = makeTag(firstClosed ? id : piece(way.tag[secondOther]), rise);
            }
            if (firstOther >= 0) {
                if (way.near[firstOther] == 0)
                    way.near[firstOther] = otherNear;
                way.tag[firstOther] = makeTag(otherClosed ? otherId : piece(way.tag[firstOther]), -rise);
            }
            if (secondOther >= 0 && firstOther >= 0)
                way.tag[secondOther] = makeTag(id, rise);
            if (!keep(way))
                return Verdict::tooMany;
        }
        std::swap(from, to);
        if (from->count == 0)
            return Verdict::none;
    }
    return Verdict::none;
}

// Reads the completion back from the trail: the edges of every cell before `cell`, where the head's
// piece met the end's, along the ways they came from (they include the edges into `cell`); then
// follows them from the head.
void FrontierCheck::traceWitness(const PathBoard& board, const PathPosition& at, int cell, int way)
{
    const int columns = board.columns;
    std::uint8_t ways[maxCells + 1][2] = {};  // the cells joined to each cell, 0 for none
    auto join = [&](int a, int b) {
        ways[a][ways[a][0] != 0] = static_cast<std::uint8_t>(b);
        ways[b][ways[b][0] != 0] = static_cast<std::uint8_t>(a);
    };
    for (int x = cell - 1; x >= 1; --x) {
        const std::uint32_t entry = trail_[trailStart_[x] + static_cast<std::size_t>(way)];
        if (entry >> 16 & 1)
            join(x, x + 1);
        if (entry >> 17 & 1)
            join(x, x + columns);
        way = static_cast<int>(entry & 0xFFFF);
    }
    std::uint8_t prev = 0, cur = at.head;
    int i = 0;
    witness_[i++] = cur;
    while (cur != board.end && i <= maxCells) {
        const std::uint8_t next = ways[cur][0] != prev ? ways[cur][0] : ways[cur][1];
        prev = cur;
        cur = next;
        witness_[i++] = cur;
    }
}

}  // namespace lum
