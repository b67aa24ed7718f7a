// The commands of lum-cli, each callable with its own output streams, and what they share.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "board_file.h"

namespace lum::cli {

// Exit statuses: every file solved or passed; one had no solution or failed a check; bad input
// or usage; a search stopped with Ctrl-C (128 + SIGINT, as shells report it).
constexpr int exitOk = 0;
constexpr int exitFailed = 1;
constexpr int exitBadInput = 2;
constexpr int exitStopped = 130;

// The two searches `solve` can run.
constexpr const char* engineFast = "fast";  // the fast search, in one call
constexpr const char* engineStep = "step";  // the slice search, slice by slice

struct SolveOptions {
    std::vector<std::string> files;
    std::string engine = engineFast;
    bool json = false;      // one JSON object per file instead of text
    bool precheck = false;  // run the parity precheck before the search
    std::string saveTo;     // where to write the solved puzzle; empty for nowhere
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
    std::string grade;     // "easy", "medium" or "hard" for a graded puzzle with few clues; empty for none
};

struct GradeOptions {
    std::vector<std::string> files;
    bool json = false;  // one JSON object per file instead of text
};

int solveCommand(const SolveOptions& options, std::ostream& out, std::ostream& err);
int generateCommand(const GenerateOptions& options, std::ostream& out, std::ostream& err);
int gradeCommand(const GradeOptions& options, std::ostream& out, std::ostream& err);
int checkCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
int showCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

// Loads a file into the board; when that fails, writes the one error line naming the file.
LoadOutcome loadOrReport(const std::string& file, std::ostream& err);

// Loads each file in turn and runs `onPuzzle` with the ones that load. Returns the worst exit
// status: exitBadInput for a file that did not load, else the worst that `onPuzzle` returned.
int forEachPuzzle(const std::vector<std::string>& files, std::ostream& err,
                  const std::function<int(const std::string& file)>& onPuzzle);

// The recorded path from startCell along the next links, bounded by the board's size.
std::vector<int> recordedPathCells();

}  // namespace lum::cli
