// What the commands of lum-cli share.
#include "commands.h"

#include <algorithm>

#include "board.h"
#include "printable_name.h"
#include "stop_signal.h"

namespace lum::cli {

PuzzleFileLoad loadOrReport(const std::string& file, std::ostream& err)
{
    const PuzzleFileLoad outcome = loadPuzzleFile(file, [] { return stopRequested != 0; });
    if (!outcome.ok())
        err << "lum-cli: " << printableName(file) << ": " << (outcome.stopped() ? openStoppedText : outcome.detail())
            << '\n';
    return outcome;
}

int forEachPuzzle(const std::vector<std::string>& files, std::ostream& err,
                  const std::function<int(const std::string& file)>& onPuzzle)
{
    int worst = exitOk;
    for (const std::string& file : files) {
        const PuzzleFileLoad load = loadOrReport(file, err);
        if (load.stopped())
            return exitStopped;
        worst = std::max(worst, load.ok() ? onPuzzle(file) : exitBadInput);
    }
    return worst;
}

}  // namespace lum::cli
