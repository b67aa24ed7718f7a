// What the commands of lum-cli share.
#include "commands.h"

#include <algorithm>

#include "board.h"

namespace lum::cli {

LoadOutcome loadOrReport(const std::string& file, std::ostream& err)
{
    const LoadOutcome outcome = loadBoardFile(file);
    if (!outcome.ok())
        err << "lum-cli: " << file << ": " << outcome.detail() << '\n';
    return outcome;
}

int forEachPuzzle(const std::vector<std::string>& files, std::ostream& err,
                  const std::function<int(const std::string& file)>& onPuzzle)
{
    int worst = exitOk;
    for (const std::string& file : files)
        worst = std::max(worst, loadOrReport(file, err).ok() ? onPuzzle(file) : exitBadInput);
    return worst;
}

}  // namespace lum::cli
