// The SIGINT handler of lum-cli.
#include "cli/stop_signal.h"

#include <signal.h>

namespace lum::cli {

volatile std::sig_atomic_t stopRequested = 0;

static void requestStop(int)
{
    stopRequested = 1;
}

SearchLimits stopOnCtrlC()
{
    SearchLimits limits;
    limits.poll = [](std::uint64_t) { return stopRequested != 0; };
    return limits;
}

void installStopHandler()
{
    struct sigaction action = {};
    action.sa_handler = requestStop;
    action.sa_flags = SA_RESETHAND;  // the first Ctrl-C asks, the second one ends the program
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace lum::cli
