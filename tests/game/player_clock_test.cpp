// The player's clock on a time source the test moves: it starts once, holds, stops for good, is put
// back as kept, and reads as m:ss.
#include <gtest/gtest.h>

#include "game/clock_text.h"
#include "game/player_clock.h"

using namespace lum;
using namespace std::chrono_literals;

namespace {

// Runs the clock on `now`, which moves only when a test calls `pass`, so the tests take no real
// waiting and each reading is exact. The source begins at 5000 ms and not at zero, so a clock that
// gave out the source's own reading would fail the tests that expect zero. `now` stands before
// `clock` because members are built in order of declaration and the lambda reads it.
class PlayerClockTest : public testing::Test {
protected:
    void pass(PlayerClock::Milliseconds time) { now += time; }

    PlayerClock::Milliseconds now{5000};
    PlayerClock clock{[this] { return now; }};
};

}  // namespace

TEST_F(PlayerClockTest, RestsAtZeroUntilStartedThenCountsTheTimeThatPasses)
{
    pass(10s);
    EXPECT_EQ(clock.seconds(), 0);
    EXPECT_FALSE(clock.started());
    clock.start();
    // Whole seconds are rounded down: 1999 ms reads as 1, and the one further millisecond below
    // makes exactly 2000 ms.
    pass(1999ms);
    EXPECT_EQ(clock.seconds(), 1);
    EXPECT_TRUE(clock.running());
    // A second start does not begin the count again.
    clock.start();
    pass(1ms);
    EXPECT_EQ(clock.elapsed(), 2000ms);
}

TEST_F(PlayerClockTest, HeldTimeDoesNotCountAndHoldsOverlapNothing)
{
    clock.start();
    pass(3s);
    clock.hold(true);
    pass(60s);
    EXPECT_EQ(clock.seconds(), 3);
    EXPECT_FALSE(clock.running());
    // Holds do not nest: after two holds a single release sets the clock going. Only 3 s and 2 s
    // count, which gives 5.
    clock.hold(true);
    pass(5s);
    clock.hold(false);
    pass(2s);
    EXPECT_EQ(clock.seconds(), 5);
}

TEST_F(PlayerClockTest, AClockStartedWhileHeldRunsOnlyOnceReleased)
{
    clock.hold(true);
    clock.start();
    pass(30s);
    EXPECT_EQ(clock.seconds(), 0);
    clock.hold(false);
    pass(4s);
    EXPECT_EQ(clock.seconds(), 4);
}

TEST_F(PlayerClockTest, StopsForGoodAndResetsToANewGame)
{
    clock.start();
    pass(83s);
    clock.stop();
    pass(10s);
    // After `stop`, neither a new start nor a hold and its release sets the clock going; only
    // `reset` clears the 83 seconds.
    clock.start();
    clock.hold(true);
    clock.hold(false);
    pass(10s);
    EXPECT_EQ(clock.seconds(), 83);
    EXPECT_TRUE(clock.stopped());
    clock.reset();
    EXPECT_EQ(clock.seconds(), 0);
    EXPECT_FALSE(clock.started());
    EXPECT_FALSE(clock.stopped());
}

TEST_F(PlayerClockTest, RestoredAsKeptItGoesOnFromTheKeptTime)
{
    // 65,500 ms kept and 500 ms passed make 66 seconds. With the last argument true, the clock
    // stays at the kept 90.
    clock.restore(65'500ms, true, false);
    EXPECT_TRUE(clock.running());
    pass(500ms);
    EXPECT_EQ(clock.seconds(), 66);
    clock.restore(90s, true, true);
    pass(5s);
    EXPECT_EQ(clock.seconds(), 90);
    // A damaged negative time counts as none.
    clock.restore(-5s, false, false);
    EXPECT_EQ(clock.elapsed(), 0ms);
}

TEST(ClockText, ReadsAsMinutesAndSecondsAndHoursFromAnHourOn)
{
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {7, "0:07"}, {83, "1:23"}, {600, "10:00"}, {3599, "59:59"},
                 {3600, "1:00:00"}, {3723, "1:02:03"}, {-3, "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
}
