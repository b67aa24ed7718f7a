// The cycle timer: the processor's counter, its rate found once at start, and cycles in microseconds.
#pragma once

#include <cstdint>

namespace lum {

// Counter ticks per microsecond; 2400 until calibrateTimer has measured it.
extern std::uint16_t ticksPerMicrosec;

// The two counters the timer reads. They are reached through timerCounters so that tests can feed
// them; set it back to platformCounters afterwards.
struct TimerCounters {
    std::int64_t (*cycles)();  // the processor's cycle counter, increasing at a fixed rate
    std::uint32_t (*ticks)();  // milliseconds, wrapping round at 2^32
};
extern const TimerCounters platformCounters;
extern TimerCounters timerCounters;

// The cycle counter: the time-stamp counter on x86, nanoseconds of a monotonic clock elsewhere.
std::int64_t readCycles();

// The millisecond tick counter: a monotonic clock in milliseconds, truncated to 32 bits.
std::uint32_t readTickCount();

// Measures the cycle counter against the tick counter for at least 500 ms and sets ticksPerMicrosec.
void calibrateTimer();

// Runs calibrateTimer on a thread of its own, so that the window need not wait the half second it
// takes before it shows itself. The program calls it once at start, before the window exists.
void startTimerCalibration();

// Returns once the calibration that startTimerCalibration started has set ticksPerMicrosec, at once
// when it has ended or none was started. A search waits for it before it reads the cycle counter, so
// its time is measured and converted at the calibrated rate, without the calibration competing for
// the processor.
void awaitTimerCalibration();

// Cycles in microseconds, rounded to the nearest, halves to even. The 32-bit form saturates at its
// limits (about 35 minutes 47 seconds) instead of wrapping; the 64-bit form holds any duration.
std::int32_t cyclesToMicrosecs(std::int64_t cycles);
std::int64_t cyclesToMicrosecs64(std::int64_t cycles);

}  // namespace lum
