// The kept game: the game in progress written to a file in the program's data folder after every
// change, so that the next start takes it up where it was left, after a quit or a kill alike.
//
// The file is JSON: the puzzle with its path as a puzzle file's bytes (base64), or, for a board whose
// numbers do not fit a puzzle file, its puzzle ID and its path as a list of cells; the puzzle's name,
// the file it was saved to, the mode, and the game's progress (the clock, hints, grade, ...). It is
// written whole to a temporary file and renamed, so a kill leaves the last complete state. A file
// that cannot be read as such a state is moved aside, never a reason not to start.
#pragma once

#include "game/game_session.h"

#include <QString>

#include <string>

namespace lum {

// What the window shows with the board of the kept game.
struct KeptGameState {
    std::string name;      // the puzzle's name
    std::string saveFile;  // the file the save dialog offers; empty before the first save
    bool playMode = false;
    bool unsaved = false;  // the board had changes that no file holds, such as a puzzle entered by hand
    GameProgress game;
};

// How taking up the kept game went.
enum class KeptGameOutcome {
    resumed,  // the board holds the kept puzzle and path
    none,     // nothing kept: a first start
    damaged,  // the file was no kept game and has been moved aside; the board is as it was
};

struct KeptGameReading {
    KeptGameOutcome outcome = KeptGameOutcome::none;
    KeptGameState state;  // when resumed
    QString movedTo;      // when damaged: where the file went, empty if it could not be moved
};

class KeptGame {
public:
    // The game is kept in `folder`, made when first written.
    explicit KeptGame(const QString& folder);

    // The data folder the program keeps the game in.
    static QString defaultFolder();

    QString filePath() const { return path_; }

    // Writes the program's board (its puzzle, with the recorded path when `withPath`) and `state`;
    // whether the file now holds them.
    bool keep(const KeptGameState& state, bool withPath) const;

    // Puts the kept puzzle and path on the board and gives back the rest; nothing is changed unless
    // the whole file reads as a kept game.
    KeptGameReading takeUp() const;

private:
    QString folder_;
    QString path_;
};

}  // namespace lum
