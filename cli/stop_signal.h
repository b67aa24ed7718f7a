// Ctrl-C during a search: the handler only raises a flag, and the search stops between slices.
#pragma once

#include <csignal>

#include "core/search_limits.h"

namespace lum::cli {

// Raised by SIGINT; the solve command looks at it after every slice.
extern volatile std::sig_atomic_t stopRequested;

// Limits whose poll stops a search once Ctrl-C has been pressed.
SearchLimits stopOnCtrlC();

// Installs the SIGINT handler; a second Ctrl-C ends the program the usual way.
void installStopHandler();

}  // namespace lum::cli
