// The frontier check against a plain walk from the head, and on positions where branching on
// edges alone used to take millions of branches.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/board.h"
#include "core/checks.h"
#include "core/completion.h"
#include "core/frontier_check.h"
#include "core/random_path.h"
#include "tests/support/board_search.h"
#include "tests/support/puzzle_setup.h"
#include "tests/support/random_board.h"
#include "tests/support/test_seed.h"

using namespace lum;
using lum::test::addRandomWalls;
using lum::test::emptyBoard;
using lum::test::numberAlong;
using lum::test::numberedBoard;
using lum::test::placesAlongPath;
using lum::test::testSeed;

namespace {

// Whether some walk from the head through every free cell ends on the end cell, meeting the free
// numbers in order from `expected` on when they count.
bool plainCompletes(const PathBoard& b, bool* free, std::uint8_t head, int left, int expected, bool inOrder)
{
    for (std::uint8_t y : b.step[head]) {
        if (y == 0 || !free[y])
            continue;
        const int n = b.number[y];
        if (inOrder && n != 0 && n != expected)
            continue;
        if (y == b.end) {
            if (left == 1)
                return true;
            continue;
        }
        free[y] = false;
        const bool done = plainCompletes(b, free, y, left - 1, expected + (inOrder && n == expected), inOrder);
        free[y] = true;
        if (done)
            return true;
    }
    return false;
}

// Whether `cells` is a completion: from the head through every free cell once, each step across an
// open edge, ending on the end cell, the numbers met in order from `expected` on when they count.
bool isCompletion(const PathBoard& b, const bool* free, std::uint8_t head, int left, int expected, bool inOrder,
                  const std::uint8_t* cells)
{
    if (cells[0] != head || cells[left] != b.end)
        return false;
    std::vector<bool> met(b.count + 1);
    for (int i = 1; i <= left; ++i) {
        const std::uint8_t c = cells[i];
        const std::uint8_t* steps = b.step[cells[i - 1]];
        if (c < 1 || c > b.count || !free[c] || met[c] || std::find(steps, steps + 4, c) == steps + 4)
            return false;
        met[c] = true;
        if (inOrder && b.number[c] != 0 && b.number[c] != expected++)
            return false;
    }
    return true;
}

// A board of up to 5 x 5 cells with numbers along a random path through every cell, or scattered
// at random, and now and then a few walls, on both sides of their edge or on one only; false when
// the numbering check fails.
bool randomBoard(std::mt19937& rng, std::vector<std::uint8_t>& path)
{
    const int w = 3 + static_cast<int>(rng() % 3), h = 3 + static_cast<int>(rng() % 3), n = w * h;
    emptyBoard(w, h);
    path = randomPath(w, h, rng);
    std::vector<int> at = placesAlongPath(n, static_cast<int>(rng() % 7), rng);
    const bool scattered = rng() % 3 == 0;
    if (scattered)
        std::shuffle(at.begin(), at.end(), rng);
    numberAlong(path, at);
    addRandomWalls(rng() % 3 == 0 ? static_cast<int>(rng() % 4) : 0, rng);
    return checkNumbering();
}

}  // namespace

// Positions along the board's own path, then off it at random, so that many can be completed.
TEST(FrontierCheck, RandomPositionsMatchAPlainWalk)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    int judged = 0, completable = 0;
    std::vector<std::uint8_t> path;
    FrontierCheck check;
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        if (!randomBoard(rng, path))
            continue;
        PathBoard b;
        b.load(boardState());
        bool free[maxCells + 1] = {};
        for (int c = 1; c <= b.count; ++c)
            free[c] = c != b.start;
        std::uint8_t head = b.start;
        int expected = 2, left = b.count - 1;
        bool alongPath = path[0] == b.start;
        const int steps = static_cast<int>(rng() % b.count);
        for (int s = 0; s < steps; ++s) {
            std::vector<std::uint8_t> ways;
            alongPath = alongPath && s < steps / 2 && path[s + 1] != b.end;
            if (alongPath) {
                ways.push_back(path[s + 1]);
            } else {
                for (std::uint8_t y : b.step[head])
                    if (y != 0 && free[y] && y != b.end && (b.number[y] == 0 || b.number[y] == expected))
                        ways.push_back(y);
            }
            if (ways.empty())
                break;
            head = ways[rng() % ways.size()];
            free[head] = false;
            --left;
            expected += b.number[head] == expected;
        }
        for (const bool inOrder : {true, false}) {
            const PathPosition at{free, head, left, static_cast<std::uint8_t>(expected), inOrder};
            const bool plain = plainCompletes(b, free, head, left, expected, inOrder);
            const FrontierCheck::Verdict v = check.judge(b, at);
            ASSERT_NE(v, FrontierCheck::Verdict::tooMany);
            const std::string what = "seed " + std::to_string(seed) + " round " + std::to_string(round) +
                                     (inOrder ? " in order" : " numbers aside");
            EXPECT_EQ(v == FrontierCheck::Verdict::some, plain) << what;
            if (v == FrontierCheck::Verdict::some) {
                EXPECT_TRUE(isCompletion(b, free, head, left, expected, inOrder, check.witness())) << what;
            }
            ++judged;
            completable += plain;
        }
    }
    EXPECT_GT(judged, 3000) << "seed " << seed;
    EXPECT_GT(completable, 500) << "seed " << seed;
}

// 10 x 10, 1 in cell 16 and 7 in cell 17, the path so far 16, 6, 5. The stretch from 5 to 7 through
// 6 on the left border walls the head into the top left corner, away from 2 to 5 at the bottom:
// no completion, which branching on edges alone needed 2.5 million branches to prove.
TEST(FrontierCheck, AHeadWalledInByLaterStretches)
{
    numberedBoard(10, 10, {{16, 1}, {87, 2}, {90, 3}, {99, 4}, {97, 5}, {21, 6}, {17, 7}});
    ASSERT_TRUE(checkNumbering());
    PathBoard b;
    b.load(boardState());
    bool free[maxCells + 1] = {};
    for (int c = 1; c <= 100; ++c)
        free[c] = c != 16 && c != 6 && c != 5;
    const PathPosition trapped{free, 5, 97, 2, true};
    FrontierCheck check;
    EXPECT_EQ(check.judge(b, trapped), FrontierCheck::Verdict::none);

    SearchLimits limits;
    limits.maxNodes = 100000;
    RunBudget budget(limits);
    Completion completion(b, budget, lum::test::testTables());
    EXPECT_EQ(completion.count(trapped, 1), 0);
    EXPECT_FALSE(budget.stopped());

    // Numbers aside, the same cells make a path easily; and the puzzle itself has a solution.
    EXPECT_EQ(check.judge(b, {free, 5, 97, 2, false}), FrontierCheck::Verdict::some);
    bool root[maxCells + 1] = {};
    for (int c = 1; c <= 100; ++c)
        root[c] = c != 16;
    ASSERT_EQ(check.judge(b, {root, 16, 99, 2, true}), FrontierCheck::Verdict::some);
    EXPECT_TRUE(isCompletion(b, root, 16, 99, 2, true, check.witness()));
}

// Ways beyond the table's room make no verdict either way.
TEST(FrontierCheck, AFullTableDecidesNothing)
{
    numberedBoard(8, 8, {{1, 1}, {8, 2}});
    ASSERT_TRUE(checkNumbering());
    PathBoard b;
    b.load(boardState());
    bool free[maxCells + 1] = {};
    for (int c = 2; c <= 64; ++c)
        free[c] = true;
    const PathPosition root{free, 1, 63, 2, true};
    EXPECT_EQ(FrontierCheck(16).judge(b, root), FrontierCheck::Verdict::tooMany);
    EXPECT_EQ(FrontierCheck().judge(b, root), FrontierCheck::Verdict::some);
}
