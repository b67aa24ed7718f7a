// Puzzle files by their path: the one door from a file to the board and back, for lum-cli and the
// tests (the window reaches the same file access through its own dialogs).
#pragma once

#include <cstdint>
#include <string>

#include "io/file_access.h"
#include "io/puzzle_load.h"

namespace lum {

// What loading a puzzle file gave.
struct PuzzleFileLoad {
    OpenResult code;    // how the open ended (puzzle_load.h)
    FileOutcome file;   // why the file could not be read, for openReadError

    bool ok() const { return code == openOk; }
    // Whether the caller asked to stop while an open or a read waited.
    bool stopped() const { return file.problem == FileProblem::stopped; }
    // The program's own text for a failed load: "Read error.", "Format error." or "Wrong file type.".
    std::string text() const;
    // The text and, for a read error, its reason, such as "Read error. (not a regular file)".
    std::string detail() const;
};

// Loads a puzzle file into the board: only a regular file is read (readRegularFileStart), then the
// format checks, the cells and the border walls (loadPuzzle). On any failure the board is untouched.
PuzzleFileLoad loadPuzzleFile(const std::string& path, const StopAsked& stopAsked = {});

// What saving the board gave.
struct PuzzleFileSave {
    bool numbersFit = true;  // false: a number above maxFileNumber, which no file can hold; nothing written
    FileOutcome file;        // the write's outcome

    bool ok() const { return numbersFit && file.ok(); }
    // What went wrong, for an error line; empty when it did not fail.
    std::string problem() const;
};

// Writes the board with its recorded path to `path` through replaceFile: a file that was there is
// replaced as a whole or left as it was.
PuzzleFileSave savePuzzleFile(const std::string& path);

}  // namespace lum
