// The commands of the window that the menus offer, and the keys of each, shared by the menus and the tooltips.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace lum {

enum class Command {
    open, save, exportPicture, print, quit, undo, redo, clear, copyId, pasteId, newRandom, nextRandom, newMode, playMode, original, solve,
    solveAtOnce, hint, backToGood, countSolutions, deadEndWarning, stop, help, about,
    statistics, copyResult, puzzleOfTheDay
};

// The platform's keys for the command, its usual one first; none for most commands of the puzzle.
QList<QKeySequence> commandKeys(Command command);

// `text` followed by the command's usual key in brackets, as the platform writes it; `text` alone when
// the command has no key.
QString withKey(const QString& text, Command command);

}  // namespace lum
