// lum-cli check: the numbering check and the parity precheck, with the cells they found.
#include "cli/commands.h"
#include "cli/printable_name.h"
#include "core/board.h"
#include "core/checks.h"

namespace lum::cli {

// Runs both checks on each puzzle that loads and prints one line for it; forEachPuzzle reports the
// files that do not load and keeps the worst status.
int checkCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err)
{
    return forEachPuzzle(files, err, [&](const std::string& file) {
        const bool numbered = checkNumbering();
        // The precheck runs only on a board whose numbering passed. `parity` is therefore false
        // after either failure, which is why the return below tests it alone.
        const bool parity = numbered && parityPrecheck();
        out << printableName(file) << ": start cell " << int{startCell} << ", end cell " << int{endCell}
            << ", highest number " << int{maxNumber} << "; ";
        if (!numbered)
            out << "number(s) missing\n";
        else if (!parity)
            out << "numbering passed; Check: No solution possible.\n";
        else
            out << "numbering passed; parity precheck passed\n";
        return parity ? exitOk : exitFailed;
    });
}

}  // namespace lum::cli
