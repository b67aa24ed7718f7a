// Loading a puzzle file's content into the board: the checks, the results and their texts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lum {

// How opening a puzzle file ended.
enum OpenResult : std::uint8_t {
    openOk = 0,
    openFormatError = 1,  // sizes outside 3..10 or the end marker missing
    openWrongType = 2,    // the magic is wrong
    openReadError = 4,    // the file cannot be opened or read
    openCancelled = 5,    // the open dialog was cancelled (openPuzzle only)
};

// The program's texts for the failed opens, shared by the window and lum-cli.
inline constexpr char wrongTypeText[] = "Wrong file type.";
inline constexpr char formatErrorText[] = "Format error.";
inline constexpr char readErrorText[] = "Read error.";

// The text for a failed open; empty for openOk.
const char* openResultText(OpenResult result);

// The whole load of a file's content: fills the buffer, tests the magic, unpacks the cells and
// puts the border walls in place (the file holds them like any wall, and a file without them must
// not send a path off the board). On openOk hsize and vsize take the file's sizes; on any other
// result the board is untouched.
OpenResult loadPuzzle(const std::uint8_t* data, std::size_t size);

}  // namespace lum
