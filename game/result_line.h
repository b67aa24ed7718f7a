// The line that shares a finished game: Edit > Copy Result puts it on the clipboard.
#pragma once

#include "game/finished_game.h"

#include <string>

namespace lum {

// "lum 2026-12-17 · 8 x 8 hard · 2:14 · no hints · 8x8-…": the date, the size and grade (the grade
// left out when not known), the time (or how the game ended when the player did not solve it), the
// hints taken, and the puzzle's ID last, so that whoever reads the line can play the same puzzle.
std::string resultLine(const FinishedGame& game);

// The same without "lum " in front, as the lists of games show it.
std::string gameSummary(const FinishedGame& game);

// The time of a solved game ("2:14"); "solved by lum" or "not solved" otherwise.
std::string outcomeText(const FinishedGame& game);

// "no hints", "with 1 hint", "with 2 hints".
std::string hintsText(int hints);

// "8 x 8 hard", or "8 x 8" when the grade is not known.
std::string sizeAndGradeText(int columns, int rows, const std::string& grade);

}  // namespace lum
