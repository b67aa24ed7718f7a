// lum-cli: solves, checks and shows puzzle files without the window.
#include <iostream>

#include <unistd.h>

#include "cli/cli_app.h"
#include "cli/stop_signal.h"

int main(int argc, char** argv)
{
    lum::cli::installStopHandler();
    return lum::cli::runCli(argc, argv, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
