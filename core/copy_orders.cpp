// The sequences of copies and following numbers, numbered: the first copy, then a permutation of
// the others, then where they fall among the following numbers.
#include "core/copy_orders.h"

#include <cstdint>

namespace lum {

namespace {

// n choose k, or more than `most` when it exceeds that.
std::uint64_t choose(int n, int k, std::uint64_t most)
{
    std::uint64_t ways = 1;
    for (int i = 1; i <= k; ++i) {
        ways = ways * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
        if (ways > most)
            return most + 1;
    }
    return ways;
}

}  // namespace

CopyOrders CopyOrders::of(int copies, int following, int most)
{
    const std::uint64_t bound = static_cast<std::uint64_t>(most);
    std::uint64_t orders = choose(copies - 1 + following, following, bound);
    for (int i = 2; i <= copies && orders <= bound; ++i)
        orders *= static_cast<std::uint64_t>(i);
    return {copies, following, orders <= bound ? static_cast<int>(orders) : 0};
}

void CopyOrders::sequence(int order, std::uint8_t* entries) const
{
    std::uint8_t rest[256];
    int restCount = 0;
    const int first = order % copies;
    order /= copies;
    for (int j = 0; j < copies; ++j)
        if (j != first)
            rest[restCount++] = static_cast<std::uint8_t>(j);
    // The other copies' order: each place takes one of those still left.
    for (int i = 0; i < restCount; ++i) {
        const int pick = i + order % (restCount - i);
        order /= restCount - i;
        const std::uint8_t taken = rest[pick];
        for (int j = pick; j > i; --j)
            rest[j] = rest[j - 1];
        rest[i] = taken;
    }
    // Where they fall among the following numbers: of the places after the first copy, which hold
    // copies, the combinations in turn.
    int length = 0, copyNext = 0, numberNext = 0;
    entries[length++] = static_cast<std::uint8_t>(first);
    const int places = restCount + following;
    for (int place = 0; place < places; ++place) {
        const int copiesLeft = restCount - copyNext;
        bool copyHere = copiesLeft == places - place;
        if (!copyHere && copiesLeft > 0) {
            const int ways = static_cast<int>(choose(places - place - 1, copiesLeft - 1, ~std::uint64_t{0} >> 1));
            copyHere = order < ways;
            if (!copyHere)
                order -= ways;
        }
        entries[length++] = copyHere ? rest[copyNext++] : static_cast<std::uint8_t>(copies + numberNext++);
    }
}

}  // namespace lum
