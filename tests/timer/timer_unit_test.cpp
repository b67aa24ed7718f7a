// The cycle timer: calibration against scripted counters, the conversion's rounding and limits,
// and one calibration against the real counters.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "timer/timer_unit.h"

using namespace lum;

namespace {

// Counters that play back scripted readings and log the order of the reads: 't' for the tick
// counter, 'c' for the cycle counter. Past the end of its script the tick counter goes on one
// millisecond a read, so a faulty calibration still ends and shows up in the log.
struct Script {
    std::vector<std::uint32_t> ticks;
    std::vector<std::int64_t> cycles;
    std::size_t tickReads = 0;
    std::size_t cycleReads = 0;
    std::string log;
};
Script script;

std::uint32_t scriptedTicks()
{
    script.log += 't';
    const std::size_t i = script.tickReads++;
    if (i < script.ticks.size())
        return script.ticks[i];
    return static_cast<std::uint32_t>(script.ticks.back() + (i - script.ticks.size() + 1));
}

std::int64_t scriptedCycles()
{
    script.log += 'c';
    const std::size_t i = script.cycleReads++;
    return script.cycles[i < script.cycles.size() ? i : script.cycles.size() - 1];
}

struct Calibration {
    const char* what;
    std::vector<std::uint32_t> ticks;
    std::vector<std::int64_t> cycles;
    std::uint16_t before;  // ticksPerMicrosec when the calibration starts
    std::uint16_t after;
    const char* reads;
};

// Every test leaves the rate and the counters as it found them.
class Timer : public testing::Test {
protected:
    void SetUp() override
    {
        savedRate = ticksPerMicrosec;
        script = Script{};
    }
    void TearDown() override
    {
        ticksPerMicrosec = savedRate;
        timerCounters = platformCounters;
    }
    static void playBack(std::vector<std::uint32_t> ticks, std::vector<std::int64_t> cycles)
    {
        script.ticks = std::move(ticks);
        script.cycles = std::move(cycles);
        timerCounters = TimerCounters{scriptedCycles, scriptedTicks};
    }
    static void expectCalibration(const Calibration& k)
    {
        SCOPED_TRACE(k.what);
        script = Script{};
        playBack(k.ticks, k.cycles);
        ticksPerMicrosec = k.before;
        calibrateTimer();
        EXPECT_EQ(ticksPerMicrosec, k.after);
        EXPECT_EQ(script.log, k.reads);
    }

private:
    std::uint16_t savedRate = 0;
};

constexpr std::int64_t c0 = 123'456'789;  // the counter does not start at 0

}  // namespace

TEST_F(Timer, ReadsTwentyFourHundredBeforeCalibration)
{
    EXPECT_EQ(ticksPerMicrosec, 2400);
    EXPECT_EQ(timerCounters.cycles, platformCounters.cycles);
    EXPECT_EQ(timerCounters.ticks, platformCounters.ticks);
}

TEST_F(Timer, CalibrationDividesByTheMillisecondsTheTickCounterReported)
{
    const Calibration cases[] = {
        {"2.4 GHz over exactly 500 ms", {100, 101, 101, 601}, {c0, c0 + 1'200'000'000}, 1234, 2400, "ttctct"},
        {"a quotient of 2398.5 goes down to even", {100, 101, 101, 601}, {c0, c0 + 1'199'250'000}, 1234, 2398, "ttctct"},
        {"a quotient of 2399.5 goes up to even", {100, 101, 101, 601}, {c0, c0 + 1'199'750'000}, 1234, 2400, "ttctct"},
        {"516 ms reported divides by 516,000", {100, 116, 116, 632}, {c0, c0 + 1'238'400'000}, 1234, 2400, "ttctct"},
        {"16 ms steps: the first reading of 500 or more ends it",
         {100, 100, 116, 116, 132, 612, 628}, {c0, c0 + 1, c0 + 2, c0 + 1'228'800'000}, 1234, 2400, "tttctctctct"},
        {"the tick counter wraps from 4,294,967,290 to 4: 10 ms there, measuring goes on",
         {4'294'967'289, 4'294'967'290, 4'294'967'290, 4, 494}, {c0, c0 + 1, c0 + 1'200'000'000}, 1234, 2400,
         "ttctctct"},
        {"a wrap between the first reading and the last", {4'294'967'000, 4'294'967'001, 4'294'967'001, 205},
         {c0, c0 + 1'200'000'000}, 1234, 2400, "ttctct"},
    };
    for (const Calibration& k : cases)
        expectCalibration(k);
}

TEST_F(Timer, CalibrationOnAThreadOfItsOwnSetsTheSameRateOnceAwaited)
{
    playBack({100, 101, 101, 601}, {c0, c0 + 1'200'000'000});
    ticksPerMicrosec = 1234;
    startTimerCalibration();
    awaitTimerCalibration();
    EXPECT_EQ(ticksPerMicrosec, 2400);
    EXPECT_EQ(script.log, "ttctct");
    // With none under way, waiting returns at once and reads no counter.
    awaitTimerCalibration();
    EXPECT_EQ(script.log, "ttctct");
}

TEST_F(Timer, CalibrationBeginsJustAfterATickEdge)
{
    // The tick counter stands at 50 for three reads; the cycle counter is first read after the 51.
    expectCalibration({"an edge after three reads", {50, 50, 50, 51, 51, 300, 551},
                       {c0, c0 + 999, c0 + 1'200'000'000}, 1234, 2400, "ttttctctct"});
}

TEST_F(Timer, CalibrationResultsThatDoNotFitFallBack)
{
    const Calibration cases[] = {
        {"a counter that stood still keeps the rate", {1, 2, 2, 502}, {c0, c0}, 1234, 1234, "ttctct"},
        {"a counter that ran backwards keeps the rate", {1, 2, 2, 502}, {c0, c0 - 5'000}, 1234, 1234, "ttctct"},
        {"a difference that wraps round 64 bits keeps the rate", {1, 2, 2, 502},
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}, 1234, 1234, "ttctct"},
        {"0.4 ticks a microsecond becomes 1", {1, 2, 2, 502}, {c0, c0 + 200'000}, 1234, 1, "ttctct"},
        {"0.6 ticks a microsecond rounds to 1", {1, 2, 2, 502}, {c0, c0 + 300'000}, 1234, 1, "ttctct"},
        {"65,535.4 still fits", {1, 2, 2, 502}, {c0, c0 + 32'767'700'000}, 1234, 65535, "ttctct"},
        {"65,536 clamps to 65,535", {1, 2, 2, 502}, {c0, c0 + 32'768'000'000}, 1234, 65535, "ttctct"},
        {"80 THz clamps to 65,535", {1, 2, 2, 502}, {c0, c0 + 40'000'000'000'000}, 1234, 65535, "ttctct"},
    };
    for (const Calibration& k : cases)
        expectCalibration(k);
}

TEST_F(Timer, CyclesToMicrosecsRoundsHalvesToEven)
{
    struct Case {
        std::uint16_t rate;
        std::int64_t cycles;
        std::int32_t micros;
    };
    const Case cases[] = {
        {2400, 0, 0},      {2400, 2400, 1},   {2400, 3600, 2},   {2400, 6000, 2},   {2400, 8400, 4},
        {2400, 1199, 0},   {2400, 1201, 1},   {2400, -3600, -2}, {2400, -6000, -2}, {3, 4, 1},
        {3, 5, 2},         {1, 7, 7},         {65535, 98302, 1}, {65535, 98303, 2}, {0, 7, 7},  // 0 counts as 1
    };
    for (const Case& k : cases) {
        ticksPerMicrosec = k.rate;
        EXPECT_EQ(cyclesToMicrosecs(k.cycles), k.micros) << k.cycles << " cycles at " << k.rate;
        EXPECT_EQ(cyclesToMicrosecs64(k.cycles), k.micros) << k.cycles << " cycles at " << k.rate;
    }
}

TEST_F(Timer, LongDurationsSaturateIn32BitsAndStayExactIn64)
{
    using i32 = std::numeric_limits<std::int32_t>;
    using i64 = std::numeric_limits<std::int64_t>;
    struct Case {
        std::uint16_t rate;
        std::int64_t cycles;
        std::int32_t micros32;
        std::int64_t micros64;
    };
    const Case cases[] = {
        {2400, 2400LL * i32::max(), i32::max(), i32::max()},
        {2400, 2400LL * i32::max() + 1200, i32::max(), 2'147'483'648},  // halfway: to the even 2^31
        {2400, 2400LL * 3'000'000'000, i32::max(), 3'000'000'000},
        {2400, -2400LL * 3'000'000'000, i32::min(), -3'000'000'000},
        {2400, 2400LL * i32::min(), i32::min(), i32::min()},
        {1, i64::max(), i32::max(), i64::max()},
        {1, i64::min(), i32::min(), i64::min()},
        {65535, i64::max(), i32::max(), 140'739'635'871'744},  // (2^63 - 1) / 65,535, rounded
    };
    for (const Case& k : cases) {
        ticksPerMicrosec = k.rate;
        EXPECT_EQ(cyclesToMicrosecs(k.cycles), k.micros32) << k.cycles << " cycles at " << k.rate;
        EXPECT_EQ(cyclesToMicrosecs64(k.cycles), k.micros64) << k.cycles << " cycles at " << k.rate;
    }
}

TEST_F(Timer, RealCalibrationAgreesWithTheMonotonicClock)
{
    // Both counters measure wall time, so the rate found inside the call matches the one seen around
    // it. A pause of this process between the calibration's last two reads skews its figure, so on a
    // busy machine it gets three chances.
    using std::chrono::steady_clock;
    std::string attempts;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const steady_clock::time_point begin = steady_clock::now();
        const std::int64_t before = readCycles();
        calibrateTimer();
        const std::int64_t after = readCycles();
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(steady_clock::now() - begin).count();
        ASSERT_GE(ns, 500'000'000);
        const double outside = static_cast<double>(after - before) * 1000 / static_cast<double>(ns);
        if (std::abs(ticksPerMicrosec - outside) <= outside * 0.03 + 1)
            return;
        attempts += " " + std::to_string(ticksPerMicrosec) + " against " + std::to_string(outside) + ";";
    }
    ADD_FAILURE() << "calibrated rates:" << attempts;
}
