// The look-ahead as an order of visits.
//
// After each step but the last, the look-ahead judges every free cell x other than the end cell
// that the cell just left may step onto: x must keep two ways out by its own walls, onto cells still
// free or the new head, the start counting as one. Along a completion x's ways out only dwindle,
// and the cell after x is always one of them; so is the cell before x when x may step back onto
// it, as no cell that steps onto x is left between the two. So the look-ahead can turn a completion
// down only at a cell x entered from a neighbour c that steps onto x while x cannot step back. Take
// such an x, with n the cell after it, no start among its ways out and no neighbour that it steps
// onto but that cannot step back: the cells watched here. Each neighbour other than c that steps
// onto x and comes before x judges x when it is left, and a neighbour that x steps onto and back
// is a way out until then. So the look-ahead lets the completion through exactly when
// - some neighbour of x other than n that x steps onto, and back, comes after x; or
// - x has no such neighbour, not even the head (which comes first and judges x at once), and
//   every neighbour other than c that steps onto x comes after x.
// The end cell comes last, so it counts as after x; the cells of the position's past are judged no
// more and are no neighbours here.
//
// The frontier check sweeps cells, not the path, but it knows each piece's crossings: once x is
// swept, entered from c, the crossing of its piece on n's side leads to everything after x, and
// the piece's other end to everything before. So x's condition waits at that crossing (pend) while
// the cells that count for it are placed: a neighbour still to be swept (toCome) is after x exactly
// when it joins the piece across that crossing, a neighbour in another piece (hold) when that piece
// does. A neighbour swept before x is found through marks its piece carries from the moment it is
// swept (the watched cell's slot is taken over then). A piece ending on the head comes before x
// unless it holds it, one ending on the end cell after it.
//
// A slot is given to a watched cell only when its last owner was swept before the new owner's first
// neighbour, and taking it over forgets what the slot held: a condition forgotten is a completion
// let through, so a refusal stays sound.
#include "core/look_ahead_order.h"

#include <cstring>

namespace lum {

namespace {

// A slot's bits of OrderMarks::toCome.
constexpr std::uint32_t rightCounts = 1;  // the neighbour on the right is still to be swept and counts
constexpr std::uint32_t belowCounts = 2;  // the same for the neighbour below
constexpr std::uint32_t everyOther = 4;   // the second condition above, else the first

std::uint32_t comeOf(const OrderMarks& m, int k)
{
    return m.toCome >> (4 * k) & 15;
}

void setCome(OrderMarks& m, int k, std::uint32_t come)
{
    m.toCome = (m.toCome & ~(15u << (4 * k))) | come << (4 * k);
}

std::uint16_t holdBit(int k)
{
    return static_cast<std::uint16_t>(1u << (2 * k));
}

std::uint16_t slotBits(int k)
{
    return static_cast<std::uint16_t>(3u << (2 * k));
}

// The marks read and cleared a word at a time: hold as three words of four entries, pend as a word
// and a half of eight entries.
static_assert(sizeof(OrderMarks) == 40 && frontierPlugs + 1 == 12, "the marks fill five words");
constexpr std::uint64_t eachHold = 0x0001000100010001u, eachPend = 0x0101010101010101u;

std::uint64_t word(const void* at)
{
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

std::uint32_t halfWord(const void* at)
{
    std::uint32_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// The hold bits of every crossing together.
std::uint16_t holdsOf(const OrderMarks& m)
{
    std::uint64_t w = word(&m.hold[0]) | word(&m.hold[4]) | word(&m.hold[8]);
    w |= w >> 32;
    w |= w >> 16;
    return static_cast<std::uint16_t>(w);
}

// The pend bits of every crossing together.
unsigned pendsOf(const OrderMarks& m)
{
    std::uint64_t w = word(&m.pend[0]) | halfWord(&m.pend[8]);
    w |= w >> 32;
    w |= w >> 16;
    w |= w >> 8;
    return static_cast<std::uint8_t>(w);
}

void clearSlot(OrderMarks& m, int k)
{
    const std::uint64_t keepHold = ~(eachHold * slotBits(k)), keepPend = ~(eachPend << k);
    for (int i = 0; i < 12; i += 4) {
        const std::uint64_t w = word(&m.hold[i]) & keepHold;
        std::memcpy(&m.hold[i], &w, sizeof w);
    }
    const std::uint64_t low = word(&m.pend[0]) & keepPend;
    const std::uint32_t high = halfWord(&m.pend[8]) & static_cast<std::uint32_t>(keepPend);
    std::memcpy(&m.pend[0], &low, sizeof low);
    std::memcpy(&m.pend[8], &high, sizeof high);
    setCome(m, k, 0);
}

// The first cell swept whose piece a watched cell x must know: its neighbour above, else the one on
// its left, else x.
int firstNeighbour(int x, int columns)
{
    return x > columns ? x - columns : (x - 1) % columns > 0 ? x - 1 : x;
}

int lowest(unsigned bits)
{
    return __builtin_ctz(bits);
}

}  // namespace

void LookAheadOrder::setUp(const PathBoard& board, const PathPosition& at)
{
    head_ = at.head;
    end_ = board.end;
    columns_ = board.columns;
    for (int c = 0; c <= board.count; ++c) {
        inside_[c] = c != 0 && (at.free[c] || c == at.head);
        slot_[c] = -1;
        both_[c] = inward_[c] = slotsFrom_[c] = rightOf_[c] = belowOf_[c] = 0;
        markOf_[c] = 0;
    }
    int lastOwner[slots] = {};
    int owners[maxCells];
    int ownerCount = 0;
    for (int x = 1; x <= board.count; ++x) {
        if (!at.free[x] || x == board.end)
            continue;
        bool exempt = false;
        std::uint8_t both = 0, inward = 0;
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t n = board.link[x][k];
            if (n == 0)
                continue;
            exempt = exempt || board.step[x][k] == board.start;
            if (!inside_[n])
                continue;
            const bool out = board.step[x][k] != 0, in = board.step[n][backward(k)] == x;
            if (out && in)
                both |= static_cast<std::uint8_t>(1u << k);
            else if (in)
                inward |= static_cast<std::uint8_t>(1u << k);
            else
                exempt = true;
        }
        if (exempt || inward == 0)
            continue;
        const int from = firstNeighbour(x, board.columns);
        int k = -1;
        for (int q = 0; q < slots; ++q)
            if (lastOwner[q] < from && (k < 0 || lastOwner[q] < lastOwner[k]))
                k = q;
        if (k < 0)
            continue;
        lastOwner[k] = x;
        owners[ownerCount++] = x;
        slot_[x] = static_cast<std::int8_t>(k);
        both_[x] = both;
        inward_[x] = inward;
        slotsFrom_[from] |= static_cast<std::uint8_t>(1u << k);
        const std::uint8_t near = both | inward;
        const int up = board.link[x][toUp], left = board.link[x][toLeft];
        if ((near >> toUp & 1) && up != at.head && up != board.end)
            markOf_[up] |= holdBit(k);
        if ((near >> toLeft & 1) && left != at.head && left != board.end)
            markOf_[left] |= static_cast<std::uint16_t>(holdBit(k) << 1);
    }
    // A neighbour to come counts under the slot only while its cell still holds it.
    for (int i = 0; i < ownerCount; ++i) {
        const int x = owners[i], k = slot_[x];
        int until = maxCells + 1;
        for (int j = i + 1; j < ownerCount && until > maxCells; ++j)
            if (slot_[owners[j]] == k)
                until = firstNeighbour(owners[j], board.columns);
        const std::uint8_t near = both_[x] | inward_[x];
        const int right = board.link[x][toRight], down = board.link[x][toDown];
        if ((near >> toRight & 1) && right < until)
            rightOf_[right] |= static_cast<std::uint8_t>(1u << k);
        if ((near >> toDown & 1) && down < until)
            belowOf_[down] |= static_cast<std::uint8_t>(1u << k);
    }
}

// The piece through the swept cell after it: the pieces that came in across the crossings on its
// left (0) and above (1), with their marks and far crossings (-1 for none, or where a piece ends on
// the head or the end cell), and the crossings the piece leaves by.
struct LookAheadOrder::Joined {
    bool inside = false;
    bool came[2] = {};
    std::uint16_t holdIn[2] = {};
    int far[2] = {-1, -1};
    bool headEnded = false, endEnded = false;
    int outs[2] = {};
    int outgoing = 0;
    std::uint16_t plugs = 0;
};

bool LookAheadOrder::carry(const Sweep& s, OrderMarks& m) const
{
    // A cell that no slot watches, marks or counts, met by pieces that carry no marks, changes none:
    // the marks elsewhere were settled at the cells before.
    const int z = s.cell;
    const bool counted = m.toCome != 0 && (rightOf_[z] | belowOf_[z]) != 0;
    if (slotsFrom_[z] == 0 && markOf_[z] == 0 && slot_[z] < 0 && !counted &&
        (m.hold[s.rightPlug] | m.hold[s.column] | m.pend[s.rightPlug] | m.pend[s.column]) == 0)
        return true;
    for (unsigned from = slotsFrom_[z]; from != 0; from &= from - 1)
        clearSlot(m, lowest(from));

    Joined j;
    j.inside = inside_[z];
    const int in[2] = {s.rightPlug, s.column};
    for (int i = 0; i < 2; ++i) {
        j.came[i] = s.before[in[i]] != 0;
        j.holdIn[i] = m.hold[in[i]];
        if (s.after[in[i]] != 0) {
            j.outs[j.outgoing++] = in[i];
            j.plugs |= static_cast<std::uint16_t>(1u << in[i]);
        }
        if (!j.came[i])
            continue;
        const std::uint8_t partner = partnerOf(s.before[in[i]]);
        if (!closed(partner)) {
            j.far[i] = plugOf(partner);
            j.plugs |= static_cast<std::uint16_t>(1u << j.far[i]);
        }
        j.headEnded = j.headEnded || partner == headSide;
        j.endEnded = j.endEnded || partner == endSide;
    }
    if (s.need == 1) {
        j.headEnded = j.headEnded || s.ownSide == headSide;
        j.endEnded = j.endEnded || s.ownSide == endSide;
    }
    // A condition waits at one crossing: of the pieces coming in, at the one's near end or far end.
    const unsigned open = pendsOf(m);
    std::uint8_t pendNear[2] = {}, pendFar[2] = {};
    for (int i = 0; i < 2 && open != 0; ++i) {
        pendNear[i] = j.came[i] ? m.pend[in[i]] : 0;
        pendFar[i] = j.came[i] && j.far[i] >= 0 ? m.pend[j.far[i]] : 0;
    }
    for (const int p : in) {
        m.hold[p] = 0;
        m.pend[p] = 0;
    }
    std::uint16_t pieceHold = j.inside ? static_cast<std::uint16_t>(markOf_[z] | j.holdIn[0] | j.holdIn[1]) : 0;
    auto fulfil = [&](int k) {
        clearSlot(m, k);
        pieceHold &= static_cast<std::uint16_t>(~slotBits(k));
    };
    auto heldElsewhere = [&](int k) {
        for (int p = 0; p < frontierPlugs; ++p)
            if (!(j.plugs >> p & 1) && (m.hold[p] & holdBit(k)))
                return true;
        return false;
    };

    // The conditions waiting: the cell and what joins it here come after a watched cell when they
    // join its piece across the crossing that leads on from it, before it across the other end.
    for (unsigned b = open; b != 0; b &= b - 1) {
        const int k = lowest(b);
        const std::uint32_t come = comeOf(m, k);
        const bool every = come & everyOther;
        std::uint32_t left = come;
        if (rightOf_[z] >> k & 1)
            left &= ~rightCounts;
        if (belowOf_[z] >> k & 1)
            left &= ~belowCounts;
        const bool counts = left != come;
        setCome(m, k, left);
        int onward = -1, back = -1;
        for (int i = 0; i < 2; ++i) {
            if (pendNear[i] >> k & 1)
                onward = i;
            if (pendFar[i] >> k & 1)
                back = i;
        }
        if (onward >= 0) {
            const int other = 1 - onward;
            const bool otherHolds = j.came[other] && (j.holdIn[other] & holdBit(k));
            if (!every && (counts || otherHolds)) {
                fulfil(k);
                continue;
            }
            const int next = j.came[other] ? j.far[other] : j.outgoing == 1 ? j.outs[0] : -1;
            if (next < 0) {
                // Nothing more comes after the watched cell.
                if (!every || (left & (rightCounts | belowCounts)) || heldElsewhere(k))
                    return false;
                fulfil(k);
                continue;
            }
            m.pend[next] |= static_cast<std::uint8_t>(1u << k);
        } else if (back >= 0) {
            const int other = 1 - back;
            if (every && (counts || (j.came[other] && (j.holdIn[other] & holdBit(k)))))
                return false;
        } else if (counts && j.inside) {
            if (every ? j.headEnded : j.endEnded) {
                if (every)
                    return false;
                fulfil(k);
                continue;
            }
            if (!j.headEnded && !j.endEnded)
                pieceHold |= holdBit(k);
        }
    }

    if (j.inside && slot_[z] >= 0 && !openCondition(s, j, m, pieceHold))
        return false;

    // The piece through the cell takes the marks of what it joined; a piece that holds a watched
    // cell holds nothing that comes after it but across the crossing that leads on.
    if (j.inside) {
        const unsigned active = pendsOf(m);
        unsigned holding = 0;
        for (unsigned b = active != 0 ? j.plugs : 0; b != 0; b &= b - 1)
            holding |= m.pend[lowest(b)];
        for (unsigned b = holding; b != 0; b &= b - 1)
            pieceHold &= static_cast<std::uint16_t>(~holdBit(lowest(b)));
        for (unsigned b = active; b != 0; b &= b - 1) {
            const int k = lowest(b);
            if (!(pieceHold & holdBit(k)))
                continue;
            const bool every = comeOf(m, k) & everyOther;
            if (j.headEnded && every)
                return false;
            if (j.headEnded || (j.endEnded && every))
                pieceHold &= static_cast<std::uint16_t>(~holdBit(k));
            else if (j.endEnded)
                fulfil(k);
        }
        for (unsigned b = j.plugs; b != 0; b &= b - 1)
            m.hold[lowest(b)] = pieceHold;
    }

    // Each condition still open waits for a cell that may yet come after its watched cell.
    const std::uint16_t held = holdsOf(m);
    for (unsigned b = pendsOf(m); b != 0; b &= b - 1) {
        const int k = lowest(b);
        const std::uint32_t come = comeOf(m, k);
        if ((come & (rightCounts | belowCounts)) || (held & holdBit(k)))
            continue;
        if (!(come & everyOther))
            return false;
        clearSlot(m, k);
    }
    return true;
}

// The watched cell z is swept: when it is entered across its own wall, its condition is settled now
// or waits at the crossing that leads on from it. Its slot's marks so far say which pieces hold its
// neighbours above and on the left.
bool LookAheadOrder::openCondition(const Sweep& s, const Joined& j, OrderMarks& m, std::uint16_t& pieceHold) const
{
    const int z = s.cell, k = slot_[z];
    const int cellAt[4] = {z + 1, z - columns_, z - 1, z + columns_};
    const std::uint8_t used = static_cast<std::uint8_t>((s.after[s.rightPlug] != 0 ? 1u << toRight : 0) |
                                                        (s.before[s.column] != 0 ? 1u << toUp : 0) |
                                                        (s.before[s.rightPlug] != 0 ? 1u << toLeft : 0) |
                                                        (s.after[s.column] != 0 ? 1u << toDown : 0));
    const unsigned entered = used & inward_[z];
    auto settled = [&] {
        clearSlot(m, k);
        pieceHold &= static_cast<std::uint16_t>(~slotBits(k));
        return true;
    };
    if (entered == 0 || __builtin_popcount(used) != 2)
        return settled();
    const int prevDir = lowest(entered), nextDir = lowest(used & ~entered);
    // Where `cell` stands among `cells` (bit q for compass[q]), -1 for nowhere.
    auto dirOf = [&](unsigned cells, int cell) {
        for (int q = 0; q < 4; ++q)
            if ((cells >> q & 1) && cellAt[q] == cell)
                return q;
        return -1;
    };
    // The first condition's cells; the end cell comes after z, the head before it.
    unsigned counting = both_[z] & ~(1u << nextDir);
    if (dirOf(counting, end_) >= 0)
        return settled();
    const int headDir = dirOf(counting, head_);
    if (headDir >= 0) {
        counting &= ~(1u << headDir);
        if (counting == 0)
            return false;
    }
    const bool every = counting == 0;
    if (every) {
        counting = inward_[z] & ~(1u << prevDir);
        if (dirOf(counting, head_) >= 0)
            return false;
        const int endDir = dirOf(counting, end_);
        if (endDir >= 0)
            counting &= ~(1u << endDir);
        if (counting == 0)
            return settled();
    }
    // The neighbours swept before z: in the pieces through z, on the side before or after it, or in
    // other pieces, which now hold them for z's condition.
    const std::uint16_t before = static_cast<std::uint16_t>(((counting >> toUp & 1) ? holdBit(k) : 0) |
                                                           ((counting >> toLeft & 1) ? holdBit(k) << 1 : 0));
    auto heldFrom = [&](int dir) { return dir == toLeft ? j.holdIn[0] : dir == toUp ? j.holdIn[1] : 0; };
    if (every && (heldFrom(prevDir) & before))
        return false;
    bool met = !every && (heldFrom(nextDir) & before);
    bool waiting = false;
    for (int p = 0; p < frontierPlugs; ++p) {
        if ((j.plugs >> p & 1) || p == s.rightPlug || p == s.column || s.before[p] == 0)
            continue;
        const bool has = m.hold[p] & before;
        m.hold[p] &= static_cast<std::uint16_t>(~slotBits(k));
        if (!has)
            continue;
        const std::uint8_t partner = partnerOf(s.before[p]);
        if (partner == endSide) {
            met = met || !every;
        } else if (partner == headSide) {
            if (every)
                return false;
        } else {
            m.hold[p] |= holdBit(k);
            waiting = true;
        }
    }
    pieceHold &= static_cast<std::uint16_t>(~slotBits(k));
    const std::uint32_t come = ((counting >> toRight & 1) ? rightCounts : 0) |
                               ((counting >> toDown & 1) ? belowCounts : 0) |
                               (every ? everyOther : 0);
    waiting = waiting || (come & (rightCounts | belowCounts));
    int onward = nextDir == toRight ? s.rightPlug : nextDir == toDown ? s.column : -1;
    if (onward < 0) {
        const std::uint8_t partner = partnerOf(s.before[nextDir == toUp ? s.column : s.rightPlug]);
        if (partner == headSide)
            return false;
        onward = closed(partner) ? -1 : plugOf(partner);
    }
    if (met || (every && !waiting))
        return settled();
    if (onward < 0 || !waiting)
        return false;
    m.pend[onward] |= static_cast<std::uint8_t>(1u << k);
    setCome(m, k, come);
    return true;
}

}  // namespace lum
