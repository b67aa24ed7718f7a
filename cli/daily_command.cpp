// lum-cli daily: the puzzle of the day for a date, printed as a board or as its ID, and written to a
// file when asked.
#include <ctime>
#include <optional>
#include <string>

#include "cli/board_text.h"
#include "cli/commands.h"
#include "cli/printable_name.h"
#include "cli/stop_signal.h"
#include "core/board.h"
#include "core/daily.h"
#include "core/fast_search.h"
#include "core/generate.h"
#include "io/puzzle_by_path.h"
#include "io/puzzle_id.h"

namespace lum::cli {

namespace {

// The machine's local date.
CivilDate today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

int dailyCommand(const DailyOptions& options, std::ostream& out, std::ostream& err)
{
    std::optional<CivilDate> date = today();
    if (options.date) {
        date = dateNamed(*options.date);
        if (!date) {
            err << "lum-cli: daily: " << printableName(*options.date)
                << ": give a date as YYYY-MM-DD, such as 2026-12-17\n";
            return exitBadInput;
        }
    }
    FastSearch search;
    const std::optional<BoardState> puzzle = dailyPuzzle(*date, search, stopOnCtrlC());
    if (!puzzle)
        return exitStopped;
    setBoardState(*puzzle);
    if (!options.output.empty()) {
        if (const PuzzleFileSave save = savePuzzleFile(options.output); !save.ok()) {
            err << "lum-cli: " << printableName(options.output) << ": not saved: " << save.problem() << '\n';
            return exitBadInput;
        }
    }
    if (options.printId) {
        // A generated puzzle has its walls on both sides of each edge, which an ID can always say.
        out << puzzleId().value_or("") << '\n';
        return exitOk;
    }
    const PuzzleRequest request = dailyRequest(*date).request;
    out << "puzzle of the day, " << dateText(*date) << ": " << int{hsize} << " x " << int{vsize} << ' '
        << gradeName(*request.grade) << ", " << int{maxNumber} << " numbers, " << innerWalls() << " walls\n"
        << boardText();
    return exitOk;
}

}  // namespace lum::cli
