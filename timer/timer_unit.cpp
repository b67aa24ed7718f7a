// The cycle timer: reading the two counters, calibrating one against the other, converting cycles.
#include "timer/timer_unit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define LUM_HAVE_RDTSC 1
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <intrin.h>
#define LUM_HAVE_RDTSC 1
#endif

namespace lum {

std::uint16_t ticksPerMicrosec = 2400;

namespace {

using std::chrono::steady_clock;

std::int64_t platformCycles()
{
#ifdef LUM_HAVE_RDTSC
    return static_cast<std::int64_t>(__rdtsc());
#else
    return std::chrono::duration_cast<std::chrono::nanoseconds>(steady_clock::now().time_since_epoch()).count();
#endif
}

std::uint32_t platformTicks()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

// The quotient rounded to the nearest integer, halves to even (the default rounding mode, which the
// program never changes), and held within [lo, hi] before it is converted.
std::int64_t roundWithin(long double quotient, std::int64_t lo, std::int64_t hi)
{
    if (quotient <= static_cast<long double>(lo))
        return lo;
    if (quotient >= static_cast<long double>(hi))
        return hi;
    return static_cast<std::int64_t>(std::nearbyint(quotient));
}

// The calibration under way on its own thread; invalid once awaited or when none was started. Only
// the thread that starts it awaits it.
std::future<void> calibration;

}  // namespace

const TimerCounters platformCounters{platformCycles, platformTicks};
TimerCounters timerCounters{platformCycles, platformTicks};

std::int64_t readCycles()
{
    return timerCounters.cycles();
}

std::uint32_t readTickCount()
{
    return timerCounters.ticks();
}

void calibrateTimer()
{
    // Begin just after a tick edge, so that the first millisecond counted is a whole one.
    const std::uint32_t first = readTickCount();
    while (readTickCount() == first) {
    }
    const std::int64_t c0 = readCycles();
    const std::uint32_t t0 = readTickCount();
    std::int64_t c1;
    std::uint32_t elapsed;  // taken modulo 2^32, so a wrap of the tick counter does no harm
    do {
        c1 = readCycles();
        elapsed = static_cast<std::uint32_t>(readTickCount() - t0);
    } while (elapsed < 500);

    const auto cycles = static_cast<std::int64_t>(static_cast<std::uint64_t>(c1) - static_cast<std::uint64_t>(c0));
    // A counter that stood still or ran backwards (one not kept in step between processors) gave no rate:
    // keep the one there is rather than divide by zero or by a nonsense value later.
    if (cycles <= 0)
        return;
    // A rate that does not fit (slower than half a million or faster than 65,535 million ticks a
    // second) takes the nearest one that does, so every time stays finite and as close as it can be.
    const long double rate = static_cast<long double>(cycles) / (static_cast<long double>(elapsed) * 1000);
    ticksPerMicrosec = static_cast<std::uint16_t>(roundWithin(rate, 1, std::numeric_limits<std::uint16_t>::max()));
}

void startTimerCalibration()
{
    try {
        calibration = std::async(std::launch::async, calibrateTimer);
    } catch (const std::system_error&) {
        calibrateTimer();  // with no thread to be had, the start waits for it as it used to
    }
}

void awaitTimerCalibration()
{
    if (calibration.valid())
        calibration.get();
}

std::int64_t cyclesToMicrosecs64(std::int64_t cycles)
{
    // Only calibrateTimer writes the rate and never writes 0; should it ever read 0, count cycles as microseconds.
    const long double rate = ticksPerMicrosec != 0 ? ticksPerMicrosec : 1;
    return roundWithin(static_cast<long double>(cycles) / rate, std::numeric_limits<std::int64_t>::min(),
                       std::numeric_limits<std::int64_t>::max());
}

std::int32_t cyclesToMicrosecs(std::int64_t cycles)
{
    using limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(cyclesToMicrosecs64(cycles), limits::min(), limits::max()));
}

}  // namespace lum
