// The orders of meeting a number's copies among the numbers after it: how many, and that each is a
// different sequence a path could meet them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <vector>

#include "core/copy_orders.h"

using namespace lum;

TEST(CopyOrders, CountsEveryWayAndNoMoreThanTheMost)
{
    struct Case {
        int copies, following, most, count;
    };
    const Case cases[] = {
        {2, 0, 48, 2},   // either copy first, the other after it
        {3, 0, 48, 6},
        {2, 1, 48, 4},   // a first copy, then the other before or after k + 1
        {3, 2, 48, 36},  // 3! orders, the 2 later copies among 2 numbers: C(4, 2) = 6
        {4, 0, 48, 24},
        {4, 1, 48, 0},   // 96 sequences, more than the most
        {4, 3, 48, 0},
        {60, 0, 48, 0},  // a factorial far past any bound
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopyOrders::of(c.copies, c.following, c.most).count, c.count)
            << c.copies << " copies, " << c.following << " following";
}

// Every sequence starts with a copy, holds each copy and each following number once, keeps the
// numbers in their order, and no two are alike.
TEST(CopyOrders, EachSequenceIsADifferentMeetingOrder)
{
    const std::pair<int, int> sizes[] = {{2, 0}, {2, 3}, {3, 1}, {3, 2}, {4, 0}};
    for (const auto& size : sizes) {
        const int copies = size.first, following = size.second;
        const CopyOrders orders = CopyOrders::of(copies, following, 1000);
        std::set<std::vector<int>> seen;
        for (int order = 0; order < orders.count; ++order) {
            std::uint8_t entries[16];
            orders.sequence(order, entries);
            const std::vector<int> sequence(entries, entries + copies + following);
            std::vector<int> sorted = sequence;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> all(copies + following);
            for (int i = 0; i < copies + following; ++i)
                all[i] = i;
            EXPECT_EQ(sorted, all) << "order " << order;
            EXPECT_LT(sequence.front(), copies) << "order " << order;
            std::vector<int> numbers;
            std::copy_if(sequence.begin(), sequence.end(), std::back_inserter(numbers), [&](int e) { return e >= copies; });
            EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << "order " << order;
            seen.insert(sequence);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), orders.count) << copies << " copies, " << following << " following";
    }
}
