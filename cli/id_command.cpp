// lum-cli id: the puzzle ID of each puzzle, to paste into the window or a message.
#include "cli/commands.h"
#include "cli/printable_name.h"
#include "io/puzzle_id.h"

namespace lum::cli {

int idCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err)
{
    return forEachPuzzle(files, err, [&](const std::string& file) {
        const std::optional<std::string> id = puzzleId();
        if (!id) {
            err << "lum-cli: " << printableName(file) << ": a wall on one side of an edge only has no puzzle ID\n";
            return exitFailed;
        }
        if (files.size() > 1)
            out << printableName(file) << ": ";
        out << *id << '\n';
        return exitOk;
    });
}

}  // namespace lum::cli
