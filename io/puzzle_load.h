// Loading a puzzle file into the board: reading its first bytes, the checks, and the result codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// Reads at most maxFileBytes bytes from the start of a file into `bytes`; a short file is no
// error. Returns 0, or the system's error number when the file cannot be opened or read.
int readFileHead(const std::string& path, std::vector<std::uint8_t>& bytes);

// The whole load of a file's content: fills the buffer, tests the magic and unpacks the cells.
// On openOk hsize and vsize take the file's sizes; on any other result the board is untouched.
// Border walls are left to the caller (setBorderWalls), as the file holds them like any wall.
std::uint8_t loadPuzzle(const std::uint8_t* data, std::size_t size);

}  // namespace lum
