// lum-cli: solves, checks and shows puzzle files without the window.
#include <csignal>
#include <iostream>

#include <unistd.h>

#include "cli/cli_app.h"
#include "cli/stop_signal.h"

int main(int argc, char** argv)
{
    lum::cli::installStopHandler();
    // A closed pipe is a write error like any other: one line and exitBadInput, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    return lum::cli::runCli(argc, argv, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
