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
#include "tests/support/random_position.h"
#include "tests/support/test_seed.h"

using namespace lum;
using lum::test::emptyBoard;
using lum::test::lookAheadCompletions;
using lum::test::lookAheadPasses;
using lum::test::numberAlong;
using lum::test::numberedBoard;
using lum::test::placesAlongPath;
using lum::test::plainCompletions;
using lum::test::RandomPosition;
using lum::test::randomPosition;
using lum::test::repeatNumber;
using lum::test::testSeed;

namespace {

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

// The board as the searches read it, and every cell but the start free.
void loadRoot(PathBoard& b, bool* free)
{
    b.load(boardState());
    for (int c = 1; c <= b.count; ++c)
        free[c] = c != b.start;
}

// A position on a board of up to 6 x 6 cells with many walls, on both sides of their edge or on one
// only: a walk at random from the start, as far as the look-ahead lets it; false when the numbering
// check fails.
bool lookAheadPosition(std::mt19937& rng, RandomPosition& p)
{
    const int w = 3 + static_cast<int>(rng() % 4), h = 3 + static_cast<int>(rng() % 4);
    emptyBoard(w, h);
    numberAlong(randomPath(w, h, rng), placesAlongPath(w * h, static_cast<int>(rng() % 5), rng));
    lum::test::addRandomWalls(2 + static_cast<int>(rng() % 10), rng);
    if (!checkNumbering())
        return false;
    loadRoot(p.board, p.free);
    const PathBoard& b = p.board;
    p.head = b.start;
    p.left = b.count - 1;
    for (int steps = static_cast<int>(rng() % b.count); steps > 0; --steps) {
        std::vector<std::uint8_t> ways;
        for (std::uint8_t y : b.step[p.head])
            if (y != 0 && p.free[y] && y != b.end && (b.number[y] == 0 || b.number[y] == p.expected))
                ways.push_back(y);
        if (ways.empty())
            return true;
        const std::uint8_t y = ways[rng() % ways.size()];
        p.free[y] = false;
        if (!lookAheadPasses(b, p.free, p.head, y)) {
            p.free[y] = true;
            return true;
        }
        p.head = y;
        --p.left;
        p.expected += b.number[y] == p.expected;
    }
    return true;
}

}  // namespace

// Positions along the board's own path, then off it at random, so that many can be completed: the
// verdict, the count up to 2 and both witnesses against a plain walk.
TEST(FrontierCheck, RandomPositionsMatchAPlainWalk)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    int judged = 0, completable = 0, twice = 0;
    FrontierCheck check;
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        RandomPosition p;
        if (!randomPosition(rng, p))
            continue;
        const PathBoard& b = p.board;
        bool* const free = p.free;
        const std::uint8_t head = p.head;
        const int left = p.left, expected = p.expected;
        for (const bool inOrder : {true, false}) {
            const PathPosition at = p.at(inOrder);
            const int plain = plainCompletions(b, free, head, left, expected, inOrder, 2);
            const FrontierCheck::Verdict v = check.judge(b, at);
            ASSERT_NE(v, FrontierCheck::Verdict::tooMany);
            const std::string what = "seed " + std::to_string(seed) + " round " + std::to_string(round) +
                                     (inOrder ? " in order" : " numbers aside");
            EXPECT_EQ(v == FrontierCheck::Verdict::some, plain > 0) << what;
            if (v == FrontierCheck::Verdict::some) {
                const std::uint8_t* first = check.witness();
                EXPECT_EQ(check.completions(), plain) << what;
                EXPECT_TRUE(isCompletion(b, free, head, left, expected, inOrder, first)) << what;
                if (check.completions() == 2) {
                    const std::uint8_t* other = check.otherWitness();
                    EXPECT_TRUE(isCompletion(b, free, head, left, expected, inOrder, other)) << what;
                    EXPECT_FALSE(std::equal(first, first + left + 1, other)) << what;
                    ++twice;
                }
            }
            ++judged;
            completable += plain > 0;
        }
    }
    EXPECT_GT(judged, 3000) << "seed " << seed;
    EXPECT_GT(completable, 500) << "seed " << seed;
    EXPECT_GT(twice, 100) << "seed " << seed;
}

// Under the look-ahead, on boards with many walls on one side only, at positions the look-ahead let
// through: a refusal must be one, and a witness given must be a completion. The cells the check
// leaves unwatched are few, so nearly every position that a walk under the look-ahead completes
// gets a witness the look-ahead lets through, and most positions whose every completion the
// look-ahead turns down are refused.
TEST(FrontierCheck, UnderTheLookAheadRefusesOnlyWhatItTurnsDown)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    FrontierCheck check;
    int completable = 0, passing = 0, turnedDownInAll = 0, refusedTurnedDown = 0;
    for (int round = 0; round < 4000 && !HasFailure(); ++round) {
        RandomPosition p;
        if (!lookAheadPosition(rng, p))
            continue;
        const PathBoard& b = p.board;
        for (const bool inOrder : {true, false}) {
            PathPosition at = p.at(inOrder);
            at.lookAhead = true;
            const int completes = lookAheadCompletions(b, p.free, p.head, p.left, p.expected, inOrder, 1);
            const FrontierCheck::Verdict v = check.judge(b, at);
            ASSERT_NE(v, FrontierCheck::Verdict::tooMany);
            const std::string what = "seed " + std::to_string(seed) + " round " + std::to_string(round) +
                                     (inOrder ? " in order" : " numbers aside");
            const bool turnedDown =
                completes == 0 && plainCompletions(b, p.free, p.head, p.left, p.expected, inOrder, 1) > 0;
            turnedDownInAll += turnedDown;
            if (v == FrontierCheck::Verdict::none) {
                EXPECT_EQ(completes, 0) << what;
                refusedTurnedDown += turnedDown;
                continue;
            }
            const std::uint8_t* cells = check.witness();
            ASSERT_TRUE(isCompletion(b, p.free, p.head, p.left, p.expected, inOrder, cells)) << what;
            bool rest[maxCells + 1];
            std::copy(p.free, p.free + maxCells + 1, rest);
            bool passes = true;
            for (int i = 1; i <= p.left && passes; ++i) {
                rest[cells[i]] = false;
                passes = lookAheadPasses(b, rest, cells[i - 1], cells[i]);
            }
            completable += completes;
            passing += passes;
        }
    }
    EXPECT_GT(completable, 500) << "seed " << seed;
    EXPECT_GT(passing, completable * 95 / 100) << "seed " << seed;
    EXPECT_GT(turnedDownInAll, 100) << "seed " << seed;
    EXPECT_GT(refusedTurnedDown, turnedDownInAll * 4 / 5)
        << "seed " << seed << ": " << refusedTurnedDown << " of " << turnedDownInAll;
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

// Ways beyond the table's room or beyond the bound asked, and a stop that the poll asks for, make no
// verdict either way.
TEST(FrontierCheck, CutShortItDecidesNothing)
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
    FrontierCheck check;
    EXPECT_EQ(check.judge(b, root, nullptr, 100), FrontierCheck::Verdict::tooMany);
    EXPECT_EQ(check.judge(b, root), FrontierCheck::Verdict::some);
    EXPECT_GT(check.swept(), 100u);
    SearchLimits stopNow;
    stopNow.poll = [](std::uint64_t) { return true; };
    RunBudget budget(stopNow);
    EXPECT_EQ(check.judge(b, root, &budget), FrontierCheck::Verdict::tooMany);
    EXPECT_TRUE(budget.stopped());
}

namespace {

// Paths from the head through every free cell to the end under the counter's rules: a numbered
// cell only when its number is at most the one due, meeting the due number moves it on.
long countByTheRules(const PathBoard& b, bool* free, std::uint8_t head, int left, int due)
{
    long paths = 0;
    for (std::uint8_t y : b.step[head]) {
        if (y == 0 || !free[y] || b.number[y] > due)
            continue;
        if (y == b.end) {
            paths += left == 1;
            continue;
        }
        free[y] = false;
        paths += countByTheRules(b, free, y, left - 1, due + (b.number[y] == due));
        free[y] = true;
    }
    return paths;
}

// A position where the copies of `shared` count as a whole, numbered as the fast search numbers
// them: the other numbers from `due` up renumbered in turn, the copies blank to them.
struct CopiesPosition {
    std::uint8_t counted[maxCells + 1] = {};
    bool copy[maxCells + 1] = {};
    PathPosition at;

    CopiesPosition(const PathBoard& b, const bool* free, std::uint8_t head, int left, int due, int shared)
        : at{free, head, left, static_cast<std::uint8_t>(due), true}
    {
        std::uint8_t as[256] = {};
        int next = due;
        for (int n = due; n <= b.top; ++n)
            if (n != shared)
                as[n] = static_cast<std::uint8_t>(next++);
        for (int c = 1; c <= b.count; ++c) {
            copy[c] = free[c] && b.number[c] == shared;
            counted[c] = free[c] && b.number[c] >= due && !copy[c] ? as[b.number[c]] : 0;
        }
        at.counted = counted;
        at.countedTop = static_cast<std::uint8_t>(next - 1);
        at.copy = copy;
        at.copiesAfter = static_cast<std::uint8_t>(shared == due ? due - 1 : as[shared - 1]);
    }
};

}  // namespace

// A number put again on one or two more cells, before the path meets it: the completion search's
// count and the frontier check's verdict and count with the copies as a whole against the counter's
// rules walked plainly. A count that matches shows that no path is counted twice or left out.
TEST(CopiesAsAWhole, CountAndVerdictMatchTheCountersRules)
{
    const unsigned seed = testSeed();
    std::mt19937 rng(seed);
    int judged = 0, completable = 0;
    FrontierCheck check;
    for (int round = 0; round < 1500 && !HasFailure(); ++round) {
        const int w = 3 + static_cast<int>(rng() % 3), h = 3 + static_cast<int>(rng() % 2);
        emptyBoard(w, h);
        const std::vector<std::uint8_t> path = randomPath(w, h, rng);
        const std::vector<int> places = placesAlongPath(w * h, 1 + static_cast<int>(rng() % 4), rng);
        numberAlong(path, places);
        const int top = static_cast<int>(places.size());
        const int shared = 2 + static_cast<int>(rng() % (top - 2));
        repeatNumber(shared, 1 + static_cast<int>(rng() % 2), rng);
        if (!checkNumbering())
            continue;
        PathBoard b;
        bool free[maxCells + 1] = {};
        loadRoot(b, free);
        // A few steps along the board's own path, short of the shared number.
        std::uint8_t head = b.start;
        int due = 2, left = b.count - 1;
        for (int s = 1, steps = static_cast<int>(rng() % 4); s <= steps && b.number[path[s]] < shared; ++s) {
            head = path[s];
            free[head] = false;
            --left;
            due += b.number[head] == due;
        }
        const CopiesPosition position(b, free, head, left, due, shared);
        const long plain = countByTheRules(b, free, head, left, due);
        RunBudget budget({});
        Completion completion(b, budget, lum::test::testTables());
        const std::string what = "seed " + std::to_string(seed) + " round " + std::to_string(round);
        EXPECT_EQ(completion.count(position.at, 100000), plain) << what;
        const FrontierCheck::Verdict verdict = check.judge(b, position.at);
        ASSERT_NE(verdict, FrontierCheck::Verdict::tooMany) << what;
        EXPECT_EQ(verdict == FrontierCheck::Verdict::some, plain > 0) << what;
        if (verdict == FrontierCheck::Verdict::some) {
            EXPECT_EQ(check.completions(), std::min(plain, 2L)) << what;
        }
        ++judged;
        completable += plain > 0;
    }
    EXPECT_GT(judged, 300) << "seed " << seed;
    EXPECT_GT(completable, 100) << "seed " << seed;
}
