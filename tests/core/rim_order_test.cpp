// The rim check: on small boards, the head and the numbers on the outside of the cells left, in
// an order a path can or cannot meet without crossing itself; and on random positions, never a
// refusal where a plain walk finds a completion.
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/checks.h"
#include "core/completion.h"
#include "core/path_board.h"
#include "core/rim_order.h"
#include "tests/support/board_search.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/random_position.h"
#include "tests/support/test_seed.h"

using namespace lum;
using lum::test::openEdges;
using lum::test::plainCompletions;

namespace {

struct RimCase {
    const char* what;
    std::vector<std::pair<int, int>> numbers;  // {cell, number} on a 4 x 4 board
    std::vector<int> path;                     // the path so far, from the 1; the head last
    bool inOrder;
    bool holds;
};

}  // namespace

// On a 4 x 4 board, cells 1 to 4 the top row. Where the check refuses, no walk completes either.
TEST(RimOrder, JudgesTheOrderAroundTheRim)
{
    const RimCase cases[] = {
        {"corners met across the board", {{1, 1}, {16, 2}, {4, 3}, {13, 4}}, {1}, true, false},
        {"corners met around the board", {{1, 1}, {4, 2}, {16, 3}, {13, 4}}, {1}, true, true},
        {"the same across, numbers aside", {{1, 1}, {16, 2}, {4, 3}, {13, 4}}, {1}, false, true},
        {"a number inside, off the rim", {{1, 1}, {16, 2}, {6, 3}, {13, 4}}, {1}, true, true},
        {"a head on the rim, its path a hole inside", {{6, 1}, {1, 2}, {4, 3}, {13, 4}}, {6, 7, 8}, true, false},
        {"the same head, numbers met around", {{6, 1}, {4, 2}, {1, 3}, {13, 4}}, {6, 7, 8}, true, true},
    };
    for (const RimCase& c : cases) {
        lum::test::numberedBoard(4, 4, {});
        for (auto [cell, number] : c.numbers)
            cells[cell].number = static_cast<std::uint8_t>(number);
        ASSERT_TRUE(checkNumbering()) << c.what;
        PathBoard b;
        b.load(boardState());
        bool free[maxCells + 1] = {};
        for (int x = 1; x <= b.count; ++x)
            free[x] = true;
        int expected = 2;
        for (int x : c.path) {
            free[x] = false;
            expected += b.number[x] == expected;
        }
        const std::uint8_t head = static_cast<std::uint8_t>(c.path.back());
        std::uint8_t open[maxCells + 1] = {}, forced[maxCells + 1] = {};
        openEdges(b, free, head, open);
        const int left = b.count - static_cast<int>(c.path.size());
        const PathPosition at{free, head, left, static_cast<std::uint8_t>(expected), c.inOrder};
        RimOrder check(b);
        check.take(at);
        EXPECT_EQ(check.holds(open, forced), c.holds) << c.what;
        if (!c.holds) {
            EXPECT_EQ(plainCompletions(b, free, head, left, expected, c.inOrder, 1), 0) << c.what;
        }
    }
}

// On random positions, walls included on both sides of their edge or on one: the check alone never
// refuses a position that a plain walk completes, and the completion search, which asks it at every
// branch whose edges were dropped, gives the plain walk's verdict.
TEST(RimOrder, RefusesNothingThatAPlainWalkCompletes)
{
    const unsigned seed = lum::test::testSeed();
    std::mt19937 rng(seed);
    int refused = 0, completable = 0;
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        lum::test::RandomPosition p;
        if (!lum::test::randomPosition(rng, p))
            continue;
        const std::string what = "seed " + std::to_string(seed) + " round " + std::to_string(round);
        const bool plain = plainCompletions(p.board, p.free, p.head, p.left, p.expected, true, 1) > 0;
        completable += plain;
        std::uint8_t open[maxCells + 1] = {}, forced[maxCells + 1] = {};
        openEdges(p.board, p.free, p.head, open);
        RimOrder check(p.board);
        check.take(p.at(true));
        if (!check.holds(open, forced)) {
            ++refused;
            EXPECT_FALSE(plain) << what;
        }
        RunBudget budget({});
        Completion completion(p.board, budget, lum::test::testTables());
        EXPECT_EQ(completion.count(p.at(true), 1) > 0, plain) << what;
    }
    EXPECT_GT(refused, 50) << "seed " << seed;
    EXPECT_GT(completable, 300) << "seed " << seed;
}
