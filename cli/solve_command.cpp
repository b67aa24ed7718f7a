// lum-cli solve: loads each puzzle, checks it and runs the fast search or the slice search to its end.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/printable_name.h"
#include "cli/stop_signal.h"
#include "core/board.h"
#include "core/checks.h"
#include "core/fast_search.h"
#include "core/path.h"
#include "core/search.h"

namespace lum::cli {

namespace {

using Clock = std::chrono::steady_clock;

// How solving one file ended.
enum class SolveStatus { solved, noSolution, numbering, precheck, error, stopped };

// The status as the output names it.
const char* statusWord(SolveStatus status)
{
    // There is no default, so that a compiler can warn when a new status has no word here.
    switch (status) {
    case SolveStatus::solved: return "solved";
    case SolveStatus::noSolution: return "no solution";
    case SolveStatus::numbering: return "numbering";
    case SolveStatus::precheck: return "precheck";
    case SolveStatus::error: return "error";
    case SolveStatus::stopped: return "stopped";
    }
    return "";
}

// What solving one file gave.
struct SolveReport {
    std::string file;
    bool loaded = false;  // false: the load failed or was stopped, and the error line says so
    // solveFile sets the status on each of its own branches and leaves it to runSearch on the last
    // one.
    SolveStatus status = SolveStatus::error;
    Engine engine = Engine::fast;
    std::uint64_t tries = 0;  // the slice search's
    int slices = 0;
    std::uint64_t nodes = 0;  // the fast search's steps and branches
    // The cells in path order, filled only when the puzzle was solved.
    std::vector<int> path;
    std::int64_t microseconds = 0;
    std::string message;
};

std::string jsonLine(const SolveReport& r)
{
    std::ostringstream s;
    s << "{\"file\":" << jsonString(r.file) << ",\"status\":" << jsonString(statusWord(r.status)) << ",\"engine\":\""
      << engineWord(r.engine) << "\",";
    // The engine decides which counters appear, so a reader of the JSON has to look at "engine"
    // before asking for "tries" or "nodes".
    if (r.engine == Engine::step)
        s << "\"tries\":" << r.tries << ",\"slices\":" << r.slices;
    else
        s << "\"nodes\":" << r.nodes;
    s << ",\"path\":[";
    for (std::size_t k = 0; k < r.path.size(); ++k)
        s << (k ? "," : "") << r.path[k];
    s << "],\"microseconds\":" << r.microseconds << ",\"message\":" << jsonString(r.message) << "}";
    return s.str();
}

// Picks the unit by size: 999 gives "999 us", 1500 gives "1.50 ms" and 2500000 gives "2.50 s".
std::string durationText(std::int64_t us)
{
    char text[32];
    if (us < 1000)
        std::snprintf(text, sizeof text, "%lld us", static_cast<long long>(us));
    else if (us < 1000000)
        std::snprintf(text, sizeof text, "%.2f ms", us / 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f s", us / 1e6);
    return text;
}

std::string plainLines(const SolveReport& r)
{
    std::ostringstream s;
    s << printableName(r.file) << ": ";
    // These puzzles were turned away before any search, so there is no work or time to show, only
    // the reason.
    if (r.status == SolveStatus::numbering || r.status == SolveStatus::precheck) {
        s << r.message << '\n';
        return s.str();
    }
    s << statusWord(r.status) << ", ";
    if (r.engine == Engine::step)
        s << r.tries << " tries in " << r.slices << (r.slices == 1 ? " slice, " : " slices, ");
    else
        s << r.nodes << " nodes, ";
    s << durationText(r.microseconds) << '\n';
    if (!r.path.empty()) {
        s << "path:";
        for (int c : r.path)
            s << ' ' << c;
        s << '\n';
    }
    return s.str();
}

// The progress line on a terminal, rewritten in place and wiped when the search ends.
class ProgressLine {
public:
    // last_ starts one whole interval before `start`, so the first update is already due and shows
    // at once instead of after a wait.
    ProgressLine(const SolveOptions& options, std::ostream& err, const std::string& file, Clock::time_point start)
        : on_(options.showProgress), every_(options.progressEvery), err_(err), file_(file), start_(start),
          last_(start - options.progressEvery)
    {
    }
    ~ProgressLine()
    {
        // Wiped only if something was drawn, so that error output without a progress line gets no
        // escape codes.
        if (shown_)
            err_ << "\r\033[K" << std::flush;
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // `what` names the work counted: "tries" after `slices` slices, or the fast search's "nodes".
    void update(int slices, std::uint64_t count, const char* what)
    {
        const Clock::time_point now = Clock::now();
        // The searches may call far more often than the line should change; calls that come before
        // the interval has passed draw nothing.
        if (!on_ || now - last_ < every_)
            return;
        last_ = now;
        shown_ = true;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        char rate[32];
        // The test for zero seconds avoids a division by zero on a very early call. 3,000,000
        // tries in 2 seconds show as "1.5 M tries/s".
        std::snprintf(rate, sizeof rate, "%.1f M %s/s", seconds > 0 ? count / seconds / 1e6 : 0.0, what);
        // The return goes to the start of the line and the escape code erases the rest, so a
        // shorter text leaves nothing of a longer one behind.
        err_ << "\r\033[K" << file_ << ": ";
        if (slices > 0)
            err_ << "slice " << slices << ", ";
        err_ << count << ' ' << what << ", " << rate << std::flush;
    }

private:
    bool on_;
    Clock::duration every_;
    std::ostream& err_;
    // A reference, not a copy: in runSearch it names the report's own string, which outlives this
    // object.
    const std::string& file_;
    Clock::time_point start_;
    Clock::time_point last_;
    bool shown_ = false;
};

// Runs the chosen search from the beginning until it ends or Ctrl-C stops it: the slice search
// between two slices, the fast search within a few thousand nodes.
void runSearch(const SolveOptions& options, FastSearch& search, std::ostream& err, SolveReport& r)
{
    // Drops a path recorded in the file, so that the path read at the end comes from this search.
    clearPath();
    const Clock::time_point start = Clock::now();
    SearchOutcome outcome = SearchOutcome::stopped;
    {
        // The block around this ends the progress line's life before the caller prints the result,
        // so the two do not mix on a terminal.
        ProgressLine progress(options, err, r.file, start);
        if (r.engine == Engine::step) {
            // searchBegin makes the first step start afresh. Each later step is given the status
            // that the one before it left here.
            SearchStatus status = searchBegin;
            do {
                searchStep(status);
                ++r.slices;
                progress.update(r.slices, searchTries, "tries");
            } while (status == searchPaused && !stopRequested);
            // A search that ends in the very slice in which Ctrl-C came keeps its result. Only one
            // still paused when the loop ends counts as stopped.
            if (status != searchPaused)
                outcome = status == searchSolved ? SearchOutcome::solved : SearchOutcome::noSolution;
        } else {
            SearchLimits limits;
            // The poll does two jobs: it refreshes the progress line and, by returning true, tells
            // the search to stop.
            limits.poll = [&](std::uint64_t nodes) {
                progress.update(0, nodes, "nodes");
                return stopRequested != 0;
            };
            const FastSearchResult result = search.solve(boardState(), limits);
            // Puts the result into the shared path, where pathCells finds it below and where it
            // still is when solveCommand saves the puzzle.
            setPath(result.path);
            outcome = result.outcome;
            r.nodes = result.steps + result.branches;
        }
    }
    r.microseconds = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    // Read for either engine, but both line writers show it only for the slice search.
    r.tries = searchTries;
    switch (outcome) {
    case SearchOutcome::solved:
        r.status = SolveStatus::solved;
        r.message = "Game solved.";
        r.path = pathCells();
        break;
    case SearchOutcome::noSolution:
        r.status = SolveStatus::noSolution;
        r.message = "No solution.";
        break;
    case SearchOutcome::stopped:
        r.status = SolveStatus::stopped;
        r.message = "Search terminated.";
        break;
    }
}

// Takes one file through load, numbering check, optional precheck and search. The first step that
// fails settles status and message and the later ones are skipped, so the counters and the time
// stay 0 unless a search ran.
SolveReport solveFile(const SolveOptions& options, FastSearch& search, const std::string& file, std::ostream& err)
{
    SolveReport r;
    r.file = file;
    r.engine = options.engine;
    const PuzzleFileLoad load = loadOrReport(file, err);
    r.loaded = load.ok();
    if (load.stopped()) {
        r.status = SolveStatus::stopped;
        r.message = openStoppedText;
    } else if (!load.ok()) {
        r.status = SolveStatus::error;
        r.message = load.text();
    } else if (!checkNumbering()) {
        // The numbering check has to come before the search in any case, since it also finds the
        // start cell.
        r.status = SolveStatus::numbering;
        r.message = "number(s) missing";
    } else if (options.precheck && !parityPrecheck()) {
        // A failed parity check already rules out a solution, so the search is spared. Without the
        // precheck option the same puzzle goes to the search.
        r.status = SolveStatus::precheck;
        r.message = "Check: No solution possible.";
    } else {
        runSearch(options, search, err, r);
    }
    return r;
}

int exitStatusOf(const SolveReport& r)
{
    switch (r.status) {
    case SolveStatus::solved: return exitOk;
    case SolveStatus::error: return exitBadInput;
    case SolveStatus::stopped: return exitStopped;
    // Covers no solution, bad numbering and a failed precheck: the file could be read, but gave no
    // solution.
    default: return exitFailed;
    }
}

}  // namespace

int solveCommand(const SolveOptions& options, std::ostream& out, std::ostream& err)
{
    // Both --save rules are tested before any file is loaded, so a wrong call prints no results
    // first.
    if (options.saveTo && options.saveTo->empty()) {
        err << "lum-cli: --save needs a file name\n";
        return exitBadInput;
    }
    if (options.saveTo && options.files.size() != 1) {
        err << "lum-cli: --save takes the solution of exactly one puzzle file\n";
        return exitBadInput;
    }
    // One search object serves all the files in turn.
    FastSearch search;
    int worst = exitOk;
    for (const std::string& file : options.files) {
        const SolveReport r = solveFile(options, search, file, err);
        // A file that did not load already has its error line on `err`, so plain output adds
        // nothing. JSON output still gets an object for it.
        if (r.loaded || options.json)
            out << (options.json ? jsonLine(r) + '\n' : plainLines(r)) << std::flush;
        const int status = exitStatusOf(r);
        if (status == exitStopped)
            return exitStopped;  // the files after it are left alone
        // Taking the maximum relies on the exit values being ordered so that a worse ending has
        // the larger one.
        worst = std::max(worst, status);
        if (options.saveTo) {
            const std::string saveTo = printableName(*options.saveTo);
            // A stopped search has already returned above, so this is a puzzle that failed to
            // load, failed a check or has no solution.
            if (status != exitOk) {
                err << "lum-cli: " << saveTo << ": nothing saved, " << printableName(file) << " was not solved\n";
            } else if (const PuzzleFileSave save = savePuzzleFile(*options.saveTo); !save.ok()) {
                err << notSavedLine(*options.saveTo, save);
                // Set without std::max: --save allows just one file, and that file was solved, so
                // `worst` is still exitOk here.
                worst = exitBadInput;
            }
        }
    }
    return worst;
}

}  // namespace lum::cli
