// lum-cli show: each puzzle as a text grid with a line about its numbers and recorded path.
#include "cli/board_text.h"
#include "cli/commands.h"
#include "cli/printable_name.h"
#include "core/board.h"
#include "core/checks.h"
#include "core/path.h"

namespace lum::cli {

int showCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err)
{
    return forEachPuzzle(files, err, [&](const std::string& file) {
        checkNumbering();  // finds the start cell, where a recorded path begins
        const std::size_t pathLength = pathCells().size();
        out << printableName(file) << ": " << int{hsize} << " x " << int{vsize} << ", highest number "
            << int{maxNumber} << ", ";
        if (pathLength > 1)
            out << "recorded path of " << pathLength << " cells (second line of a cell: its place on the path)\n";
        else
            out << "no recorded path\n";
        out << boardText();
        return exitOk;
    });
}

}  // namespace lum::cli
