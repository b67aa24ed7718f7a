// The puzzles of New Game: a size and a grade each, picked with one click.
#pragma once

#include <string>

#include "core/deduction.h"
#include "core/generate.h"

namespace lum {

struct Preset {
    int columns;
    int rows;
    Grade grade;  // easy, medium or hard
};

// The presets in the order the menu lists them: by size, then grade.
inline constexpr Preset presets[] = {
    {5, 5, Grade::easy},    {6, 6, Grade::easy},  {6, 6, Grade::medium},   {6, 6, Grade::hard},
    {7, 7, Grade::medium},  {7, 7, Grade::hard},  {8, 8, Grade::medium},   {8, 8, Grade::hard},
    {10, 10, Grade::medium}, {10, 10, Grade::hard},
};

// "6 x 6 medium".
std::string presetName(const Preset& preset);

// The generator's request for a preset's puzzle.
PuzzleRequest presetRequest(const Preset& preset);

}  // namespace lum
