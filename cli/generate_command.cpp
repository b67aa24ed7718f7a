// lum-cli generate: makes puzzles with exactly one solution and writes them as puzzle files.
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "cli/commands.h"
#include "cli/printable_name.h"
#include "cli/stop_signal.h"
#include "core/board.h"
#include "core/generate.h"
#include "io/puzzle_id.h"

namespace lum::cli {

namespace {

// "8x8" (or "8X8") as columns and rows; false for anything else.
bool readSize(const std::string& text, PuzzleRequest& request)
{
    unsigned columns = 0, rows = 0;
    char by = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%3u%c%3u%c", &columns, &by, &rows, &extra) != 3 || (by != 'x' && by != 'X'))
        return false;
    request.columns = static_cast<int>(columns);
    request.rows = static_cast<int>(rows);
    return true;
}

// The file for puzzle `index` of `count`: the name itself for one puzzle, else the name with the
// index appended, padded to the width of the count so that the files sort in order.
std::string seriesName(const std::string& output, int index, int count)
{
    if (count == 1)
        return output;
    const int width = static_cast<int>(std::to_string(count).size());
    std::string number = std::to_string(index);
    return output + '_' + std::string(width - number.size(), '0') + number;
}

}  // namespace

int generateCommand(const GenerateOptions& options, std::ostream& out, std::ostream& err)
{
    if (options.output.empty()) {
        err << "lum-cli: generate: --output needs a file name\n";
        return exitBadInput;
    }
    PuzzleRequest request;
    request.numbers = options.numbers;
    request.walls = options.walls;
    request.grade = options.grade;
    if (!readSize(options.size, request)) {
        err << "lum-cli: generate: " << options.size << ": give the size as columns x rows, such as 8x8\n";
        return exitBadInput;
    }
    if (const std::string problem = requestProblem(request); !problem.empty()) {
        err << "lum-cli: generate: " << problem << '\n';
        return exitBadInput;
    }
    const std::uint32_t seed = options.seedGiven ? options.seed : std::random_device{}();
    std::mt19937 rng(seed);
    FastSearch search;
    const SearchLimits limits = stopOnCtrlC();
    for (int index = 1; index <= options.count; ++index) {
        const std::string file = seriesName(options.output, index, options.count);
        const std::string shown = printableName(file);
        const std::optional<BoardState> puzzle = generatePuzzle(request, rng, search, limits);
        if (!puzzle) {
            if (stopRequested)
                return exitStopped;
            err << "lum-cli: " << shown << ": " << shortfall(request) << '\n';
            return exitFailed;
        }
        setBoardState(*puzzle);
        if (const PuzzleFileSave save = savePuzzleFile(file); !save.ok()) {
            err << notSavedLine(file, save);
            return exitBadInput;
        }
        out << shown << ": " << int{hsize} << " x " << int{vsize} << ", " << int{maxNumber} << " numbers, "
            << innerWalls() << " walls";
        if (request.grade)
            out << ", " << gradeName(*request.grade);
        out << " (seed " << seed;
        if (options.count > 1)
            out << ", puzzle " << index;
        out << ")\n";
        // A generated puzzle has its walls on both sides of each edge, which an ID can always say.
        if (const std::optional<std::string> id = puzzleId(); options.printId && id)
            out << *id << '\n';
        out << std::flush;
    }
    return exitOk;
}

}  // namespace lum::cli
