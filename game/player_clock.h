// The player's clock: how long the player has worked on the puzzle in play. It starts at the first
// step, stops for good when the game ends, and is held while the player cannot play (the window
// minimised, a dialog open); it reads a monotonic time source that tests replace.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace lum {

class PlayerClock {
public:
    using Milliseconds = std::chrono::milliseconds;
    // Monotonic time; only differences between two readings count.
    using TimeSource = std::function<Milliseconds()>;

    // A clock at 0:00 that has not started, reading the steady clock unless told otherwise.
    explicit PlayerClock(TimeSource now = {});

    // Starts the clock unless it runs already or has stopped for good.
    void start();
    // Stops the clock for good: the game has ended.
    void stop();
    // Holds the clock while `held` is true; holding a clock that has not started keeps it at rest.
    void hold(bool held);
    // Back to 0:00, not started: a new game.
    void reset();
    // Puts back a clock as it was kept: its time, whether it had started and whether it had stopped.
    void restore(Milliseconds elapsed, bool started, bool stopped);

    Milliseconds elapsed() const;
    int seconds() const;
    bool started() const { return started_; }
    bool stopped() const { return stopped_; }
    // Whether the time goes on now.
    bool running() const { return started_ && !stopped_ && !held_; }

private:
    void bank();  // moves the time of the run under way into banked_

    TimeSource now_;
    Milliseconds banked_{0};    // the time of the runs before the one under way
    Milliseconds runStart_{0};  // when the run under way began
    bool started_ = false;
    bool stopped_ = false;
    bool held_ = false;
};

}  // namespace lum
