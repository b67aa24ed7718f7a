// The Game menu's ways to a new game: New Game (a puzzle of a preset's size and grade, or Custom...,
// the random puzzle dialog), Puzzle of the Day and Open Example (the puzzles installed with lum).
#pragma once

class QAction;
class QMenu;

namespace lum {

class TForm1;

// Puts the entries into `game` before `before`, with a line after them; they act while no search runs.
void addNewGameEntries(QMenu& game, QAction* before, TForm1& form);

}  // namespace lum
