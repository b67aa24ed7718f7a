// The command line of lum-cli: parses the arguments and runs one command.
#pragma once

#include <ostream>

namespace lum::cli {

// Runs lum-cli with its arguments (argv[0] is the program's name) and returns the exit status;
// when writing to `out` failed, that is exitBadInput with a line on `err`.
// showProgress: the search may write a progress line to `err`, which is a terminal.
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool showProgress = false);

}  // namespace lum::cli
