// lum-cli render: one puzzle's picture as PNG, SVG or PDF, the puzzle alone or with the fast
// search's solution drawn.
#include "cli/loaded_commands.h"

#include <QString>

#include "cli/gui_session.h"
#include "cli/printable_name.h"
#include "cli/stop_signal.h"
#include "core/board.h"
#include "core/checks.h"
#include "core/fast_search.h"
#include "core/path.h"
#include "picture/picture_files.h"

namespace lum::cli {

int renderCommand(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const std::string shownOutput = printableName(options.output);
    // Settled before the load, so that a name with the wrong ending is refused without reading or
    // searching anything.
    const std::optional<PictureFormat> format = pictureFormatOf(QString::fromStdString(options.output));
    if (!format) {
        err << "lum-cli: render: " << shownOutput << ": the picture's name must end in .png, .svg or .pdf\n";
        return exitBadInput;
    }
    const PuzzleFileLoad load = loadOrReport(options.file, err);
    if (load.stopped())
        return exitStopped;
    if (!load.ok())
        return exitBadInput;
    const std::string shown = printableName(options.file);
    // A puzzle file can bring a recorded path with it. It is dropped here, so that the only path
    // left to draw is the one the search finds.
    clearPath();
    if (options.solution) {
        // Checked only when a search follows: a puzzle with missing numbers can still be drawn
        // without its solution.
        if (!checkNumbering()) {
            err << "lum-cli: " << shown << ": number(s) missing\n";
            return exitFailed;
        }
        const SearchLimits limits = stopOnCtrlC();
        FastSearch search;
        const FastSearchResult result = search.solve(boardState(), limits);
        // Kept apart from the test below, because a stopped search has not shown that there is no
        // solution.
        if (result.outcome == SearchOutcome::stopped)
            return exitStopped;
        if (result.outcome != SearchOutcome::solved) {
            err << "lum-cli: " << shown << ": No solution.\n";
            return exitFailed;
        }
        // boardPictureBytes is given neither board nor path, so the solution has to be in the
        // shared path before the picture is made.
        setPath(result.path);
    }
    // Made only once the checks and the search are through, so runs that end earlier do not start
    // Qt's application. It has to live while the picture is drawn.
    const GuiSession gui;
    const std::vector<std::uint8_t> bytes =
        boardPictureBytes(*format, options.solution, QString::fromStdString(puzzleName(options.file)));
    if (const std::string problem = writePictureFile(options.output, bytes); !problem.empty()) {
        err << "lum-cli: " << shownOutput << ": not written: " << problem << '\n';
        return exitBadInput;
    }
    out << shownOutput << ": " << int{hsize} << " x " << int{vsize} << (options.solution ? ", solution" : "") << '\n';
    return exitOk;
}

}  // namespace lum::cli
