// The puzzle file format: a buffer of little-endian 32-bit words and the board packed into it.
//
// A file is the magic "LUMX", a header with the sizes and the version, one word per board cell
// in index order, and the end marker: hsize * vsize + 3 words in all, at most 103.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lum {

constexpr int bufferWords = 104;             // one more than the largest file
constexpr int maxFileBytes = 4 * bufferWords;  // nothing beyond this is ever read
constexpr std::uint32_t endMarker = 0xFF000000;
constexpr char fileMagic[] = "LUMX";         // in this order in the file, "L" first
constexpr std::uint8_t fileVersion = 1;

extern std::uint32_t fileBuffer[bufferWords];
extern std::uint8_t wordCount;  // words the last packBoard produced
extern std::uint8_t fileHsize;  // sizes from the last header unpacked
extern std::uint8_t fileVsize;

void clearBuffer();

// The file image of the board: magic, header, cells 1..hsize*vsize, end marker.
// Every field is cut to its width, so a number above maxFileNumber never reaches the walls.
void packBoard();

// Whether every board cell's number fits the file; a board failing this cannot be saved.
bool numbersFitFile();

// Takes the sizes and the cells out of the buffer. False (a format error) when the sizes are
// outside 3..10 or the end marker is missing; the cells are then left exactly as they were.
// A recorded path that is not one simple path from the start cell is dropped; numbers and
// walls stay. The board's hsize and vsize are not touched.
bool unpackBoard();

// Whether word 0 is the magic, compared exactly.
bool magicMatches();

// Clears the buffer and fills it from the first maxFileBytes bytes of a file's content, lowest
// byte of each word first; a shorter content leaves the rest 0.
void fillBuffer(const std::uint8_t* data, std::size_t size);

// Words 0..wordCount-1 as the bytes to write, lowest byte of each word first.
std::vector<std::uint8_t> bufferBytes();

}  // namespace lum
