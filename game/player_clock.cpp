// The player's clock: runs banked when the clock is held or stopped, plus the run under way.
#include "game/player_clock.h"

#include <utility>

namespace lum {

namespace {

// Measures playing time as banked_ plus the run since runStart_, which counts only while running()
// holds. Started at 1000 ms, held at 4000 and released at 9000, it reads 4000 at 10000: 3000
// banked and 1000 under way. stop() and hold() bank the run first; restore() sets time and state
// anew but leaves a hold in place.
PlayerClock::Milliseconds steadyNow()
{
    return std::chrono::duration_cast<PlayerClock::Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

PlayerClock::PlayerClock(TimeSource now) : now_(now ? std::move(now) : TimeSource(steadyNow)) {}

void PlayerClock::start()
{
    if (started_ || stopped_)
        return;
    started_ = true;
    runStart_ = now_();
}

void PlayerClock::stop()
{
    bank();
    stopped_ = true;
}

void PlayerClock::hold(bool held)
{
    if (held == held_)
        return;
    // Comes before held_ changes, since bank() adds nothing unless the clock is running.
    bank();
    held_ = held;
    runStart_ = now_();
}

void PlayerClock::reset()
{
    restore(Milliseconds{0}, false, false);
}

void PlayerClock::restore(Milliseconds elapsed, bool started, bool stopped)
{
    banked_ = elapsed < Milliseconds{0} ? Milliseconds{0} : elapsed;
    started_ = started;
    stopped_ = stopped;
    runStart_ = now_();
}

void PlayerClock::bank()
{
    if (running()) {
        const Milliseconds now = now_();
        banked_ += now - runStart_;
        runStart_ = now;
    }
}

PlayerClock::Milliseconds PlayerClock::elapsed() const
{
    if (!running())
        return banked_;
    return banked_ + (now_() - runStart_);
}

int PlayerClock::seconds() const
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(elapsed()).count());
}

}  // namespace lum
