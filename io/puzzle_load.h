// Loading a puzzle file's content into the board: the checks, the result codes and their texts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lum {

// Result codes of opening a puzzle file.
constexpr std::uint8_t openOk = 0;
constexpr std::uint8_t openFormatError = 1;  // sizes outside 3..10 or the end marker missing
constexpr std::uint8_t openWrongType = 2;    // the magic is wrong
constexpr std::uint8_t openReadError = 4;    // the file cannot be opened or read

// The program's texts for the failed opens, shared by the window and lum-cli.
inline constexpr char wrongTypeText[] = "Wrong file type.";
inline constexpr char formatErrorText[] = "Format error.";
inline constexpr char readErrorText[] = "Read error.";

// The text for a failed open's result code; empty for openOk.
const char* openResultText(std::uint8_t code);

// The whole load of a file's content: fills the buffer, tests the magic, unpacks the cells and
// puts the border walls in place (the file holds them like any wall, and a file without them must
// not send a path off the board). On openOk hsize and vsize take the file's sizes; on any other
// result the board is untouched.
std::uint8_t loadPuzzle(const std::uint8_t* data, std::size_t size);

}  // namespace lum
