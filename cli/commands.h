// The commands of lum-cli, each callable with its own output streams, and what they share.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/deduction.h"
#include "io/puzzle_by_path.h"

namespace lum::cli {

// Exit statuses: every file solved or passed; one had no solution or failed a check; bad input
// or usage; a search stopped with Ctrl-C (128 + SIGINT, as shells report it).
constexpr int exitOk = 0;
constexpr int exitFailed = 1;
constexpr int exitBadInput = 2;
constexpr int exitStopped = 130;

// The two searches `solve` can run, and their names on the command line and in the output.
enum class Engine { fast, step };
constexpr const char* engineFast = "fast";  // the fast search, in one call
constexpr const char* engineStep = "step";  // the slice search, slice by slice

// The engine's name; the engine of a name, which is one of the two.
const char* engineWord(Engine engine);
Engine engineNamed(const std::string& name);

struct SolveOptions {
    std::vector<std::string> files;
    Engine engine = Engine::fast;
    bool json = false;      // one JSON object per file instead of text
    bool precheck = false;  // run the parity precheck before the search
    std::optional<std::string> saveTo;  // where to write the solved puzzle, if anywhere
    bool showProgress = false;
    std::chrono::milliseconds progressEvery{250};
};

struct GenerateOptions {
    std::string size;      // "WxH"
    int numbers = 0;       // 0 for as few as it takes
    int walls = -1;        // -1 for as few as it takes
    bool seedGiven = false;
    std::uint32_t seed = 0;
    std::string output;    // the file, or the start of the names of a numbered series
    int count = 1;
    std::optional<Grade> grade;  // easy, medium or hard for a graded puzzle with few clues
    bool printId = false;  // each puzzle's ID on a line of its own after its line
};

struct DailyOptions {
    std::optional<std::string> date;  // "YYYY-MM-DD"; the machine's local date when not given
    bool printId = false;             // the puzzle's ID alone instead of its board
    std::string output;               // the puzzle file to write, if any
};

struct RenderOptions {
    std::string file;       // a puzzle file or ID
    std::string output;     // ending in .png, .svg or .pdf
    bool solution = false;  // the fast search's solution drawn
};

struct SheetOptions {
    std::vector<std::string> files;  // puzzle files or IDs
    std::string output;              // ending in .pdf
};

struct GradeOptions {
    std::vector<std::string> files;
    bool json = false;  // one JSON object per file instead of text
};

struct CountOptions {
    std::vector<std::string> files;
    bool json = false;  // one JSON object per file instead of text
};

struct StatsOptions {
    bool json = false;  // one JSON object instead of text
};

int solveCommand(const SolveOptions& options, std::ostream& out, std::ostream& err);
int generateCommand(const GenerateOptions& options, std::ostream& out, std::ostream& err);
int dailyCommand(const DailyOptions& options, std::ostream& out, std::ostream& err);
int gradeCommand(const GradeOptions& options, std::ostream& out, std::ostream& err);
int countCommand(const CountOptions& options, std::ostream& out, std::ostream& err);
int checkCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
int showCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
int idCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

// The text of a load that Ctrl-C stopped while an open or a read waited.
inline constexpr char openStoppedText[] = "Open stopped.";

// Loads a file into the board (Ctrl-C stops a wait), or a puzzle ID when the argument begins like
// one and names no file; when that fails, writes the one error line naming the argument.
PuzzleFileLoad loadOrReport(const std::string& file, std::ostream& err);

// The error line for a puzzle that `save` did not write to `file`; a read-only file is named so.
std::string notSavedLine(const std::string& file, const PuzzleFileSave& save);

// The name a puzzle goes by on paper: a file's name without its folder and the "L_" in front, or
// the ID itself.
std::string puzzleName(const std::string& argument);

// Loads each file in turn and runs `onPuzzle` with the ones that load. Returns the worst exit
// status: exitBadInput for a file that did not load, else the worst that `onPuzzle` returned; a
// load that Ctrl-C stopped returns exitStopped at once, leaving the files after it alone.
int forEachPuzzle(const std::vector<std::string>& files, std::ostream& err,
                  const std::function<int(const std::string& file)>& onPuzzle);

}  // namespace lum::cli
