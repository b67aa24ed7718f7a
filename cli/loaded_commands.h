// The commands of lum-cli that need Qt (render and sheet draw with it, stats reads the record of games
// through Qt SQL), and the seam between lum-cli
// and its loaded part. lum-cli links no Qt library, so that every other command starts as fast as a
// plain program; these run in the loaded part, a program of its own that links them and that lum-cli
// runs in its place with the same arguments.
#pragma once

#include <ostream>
#include <variant>

#include "cli/commands.h"

namespace lum::cli {

// A loaded command with its options, as parsed from the command line.
using LoadedCommand = std::variant<RenderOptions, SheetOptions, StatsOptions>;

// Runs `command`, which argv names with the same options. lum-cli's own definition runs the loaded
// part with argv in place of lum-cli (its `out` and `err` are then the process's standard output and
// error), and returns only when the part cannot run; the loaded part's definition runs the command.
int runLoadedCommand(const LoadedCommand& command, int argc, const char* const* argv, std::ostream& out,
                     std::ostream& err);

int renderCommand(const RenderOptions& options, std::ostream& out, std::ostream& err);
int sheetCommand(const SheetOptions& options, std::ostream& out, std::ostream& err);
// The figures of the record of games that the window keeps; the record is only read.
int statsCommand(const StatsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lum::cli
