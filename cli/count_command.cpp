// lum-cli count: how many solutions each puzzle has, told apart as none, one, or two or more.
#include <algorithm>
#include <chrono>
#include <sstream>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/printable_name.h"
#include "cli/stop_signal.h"
#include "core/board.h"
#include "core/checks.h"
#include "core/fast_search.h"

namespace lum::cli {

namespace {

// What counting one file gave.
struct CountReport {
    std::string file;
    bool loaded = false;   // false: the load failed or was stopped, and the error line says so
    bool counted = false;  // the count ran to its end
    bool stopped = false;  // Ctrl-C stopped the load or the count
    int solutions = 0;     // 0, 1 or 2 for two or more
    std::int64_t microseconds = 0;
    std::string message;   // why there is no count
};

std::string jsonLine(const CountReport& r)
{
    std::ostringstream s;
    // null, not 0, when there is no count: 0 would read as "no solution".
    s << "{\"file\":" << jsonString(r.file) << ",\"solutions\":" << (r.counted ? std::to_string(r.solutions) : "null")
      << ",\"microseconds\":" << r.microseconds;
    if (!r.counted)
        s << ",\"message\":" << jsonString(r.message);
    s << '}';
    return s.str();
}

std::string plainLine(const CountReport& r)
{
    const std::string what = !r.counted ? r.message : r.solutions >= 2 ? "2 or more" : std::to_string(r.solutions);
    return printableName(r.file) + ": " + what;
}

CountReport countFile(FastSearch& search, const std::string& file, std::ostream& err)
{
    CountReport r;
    r.file = file;
    const PuzzleFileLoad load = loadOrReport(file, err);
    r.loaded = load.ok();
    if (load.stopped()) {
        r.stopped = true;
        r.message = openStoppedText;
    } else if (!load.ok()) {
        r.message = load.text();
    } else if (!checkNumbering()) {
        r.message = "number(s) missing";
    } else {
        const SearchLimits limits = stopOnCtrlC();
        const auto start = std::chrono::steady_clock::now();
        const SolutionCount count = search.count(boardState(), 2, limits);
        r.microseconds =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        r.stopped = count.stopped;
        r.counted = !count.stopped;
        r.solutions = count.found;
        if (count.stopped)
            r.message = "Search terminated.";
    }
    return r;
}

int exitStatusOf(const CountReport& r)
{
    if (r.stopped)
        return exitStopped;
    if (!r.loaded)
        return exitBadInput;
    return r.counted && r.solutions == 1 ? exitOk : exitFailed;
}

}  // namespace

int countCommand(const CountOptions& options, std::ostream& out, std::ostream& err)
{
    FastSearch search;
    int worst = exitOk;
    for (const std::string& file : options.files) {
        const CountReport r = countFile(search, file, err);
        if (r.loaded || options.json)
            out << (options.json ? jsonLine(r) : plainLine(r)) << '\n' << std::flush;
        const int status = exitStatusOf(r);
        if (status == exitStopped)
            return exitStopped;  // the files after it are left alone
        worst = std::max(worst, status);
    }
    return worst;
}

}  // namespace lum::cli
