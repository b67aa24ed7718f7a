// Puzzle files for lum-cli: loading one into the board as the window's open does, and saving the
// board without ever leaving a damaged file behind.
#pragma once

#include <cstdint>
#include <string>

namespace lum::cli {

// What loading a file gave.
struct LoadOutcome {
    std::uint8_t code;  // an open result code (puzzle_load.h)
    int systemError;    // why a read failed, as the system said; 0 otherwise

    bool ok() const;
    // The program's own text for a failed load: "Read error.", "Format error." or "Wrong file type.".
    std::string text() const;
    // The text and, for a read error, the system's reason: for the error line.
    std::string detail() const;
};

// Reads the file, runs the format checks, and on success puts the border walls in place, so a
// file without them cannot send the search off the board.
LoadOutcome loadBoardFile(const std::string& path);

// Writes the board with its recorded path: a temporary file in the same folder, renamed over
// `path` only when it is complete. Refuses a board with a number above 15, which the format cannot
// hold. Returns an empty string, or what went wrong.
std::string saveBoardFile(const std::string& path);

}  // namespace lum::cli
