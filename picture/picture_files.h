// The board's pictures and pages as the bytes of PNG, SVG and PDF files, for the window's export and
// lum-cli; written as a puzzle file is (replaceFile), so that a file that was there is never damaged.
#pragma once

#include "core/board.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lum {

enum class PictureFormat { png, svg, pdf };

// The format a file's name ends in: .png, .svg or .pdf, in any case; nothing for another ending.
std::optional<PictureFormat> pictureFormatOf(const QString& path);

// Image pixels per window pixel in a PNG: a cell of 200 pixels, about 17 mm at 300 dpi.
constexpr int pngScale = 4;

// The board's picture: a PNG at pngScale, an SVG in the window's pixels, or a PDF page with `name`
// above the board.
std::vector<std::uint8_t> boardPictureBytes(PictureFormat format, bool withPath, const QString& name);

// One puzzle of a sheet: its board and the name above it.
struct SheetPuzzle {
    BoardState board;
    QString name;
};

// A PDF of A4 pages for handing out on paper, two puzzles a page, without their paths. The board
// holds the last puzzle afterwards.
std::vector<std::uint8_t> puzzleSheetBytes(const std::vector<SheetPuzzle>& puzzles);

// Writes the bytes to the file as a whole; the reason when that failed, else an empty string.
std::string writePictureFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace lum
