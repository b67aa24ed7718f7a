// The board's look, shared by the window's drawing and the pictures: the colours of its parts and
// where each lies in a cell of 50 pixels. Rectangles are relative to the cell's top-left corner.
#pragma once

#include "picture/colours.h"

#include <QFont>
#include <QPoint>
#include <QRect>

#include <cstdint>

namespace lum {

constexpr int cellSize = 50;

inline const QColor gridGrey(160, 160, 160);
inline const QColor& wallColour = colours::black;
inline const QColor& numberDiscColour = colours::silver;
inline const QColor& numberColour = colours::black;
inline const QColor& pathBlue = colours::blue;

// The black frame round the board, in pixels on each side.
constexpr int boardFrame = 2;

// Lengths of a path bar in pixels, by length index 1 to 3; a full step is 50.
constexpr int barLengths[4] = {0, 15, 30, 50};

// The wall bar along the cell's edge `dir`, two pixels thick just inside its grid lines.
QRect wallBar(std::uint8_t dir);
// Whether the cell of the board shows a wall bar on that edge: it has the wall there, and the edge
// lies inside the board (the border shows as grid line and frame instead).
bool wallBarShown(std::uint8_t cell, std::uint8_t dir);

// The number's disc, and the top of the number's character cell.
inline const QRect numberDisc(10, 10, 30, 30);
constexpr int numberTop = 14;

// The numbers' font: Arial (or its stand-in) with a character cell 22 pixels high.
QFont numberFont();

// The path bar from the cell's centre `length` pixels toward `dir`; empty for no direction.
QRect pathBar(std::uint8_t dir, int length);
// Where the dot's square goes for that bar: the bar's end, as an offset from the cell's corner.
QPoint pathDotAt(std::uint8_t dir, int length);
// The path dot within its square of 50 pixels.
inline const QRect pathDot(10, 10, 30, 30);

}  // namespace lum
