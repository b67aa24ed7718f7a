// The open and save workers: the file dialogs and the file system reached through a seam, the puzzle's
// name, and the results the window turns into its messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/puzzle_load.h"

namespace lum {

// How saving through the save dialog ended.
enum SaveResult : std::uint8_t {
    saveOk = 0,
    saveWriteError = 1,       // the file cannot be created or written
    saveCancelled = 2,
    saveNumbersTooLarge = 3,  // a number above maxFileNumber does not fit the file
};

// Every puzzle file's name begins with this.
inline constexpr char filePrefix[] = "L_";

extern std::string gameName;          // the puzzle's name, for the caption and the status line
extern std::string proposedSaveFile;  // the file the save dialog offers; empty until the first save

// The dialogs and the files, as the workers need them. Paths are UTF-8 with the platform's separators.
class PuzzleFiles {
public:
    virtual ~PuzzleFiles() = default;

    // The file the user chose in the open dialog; empty when the dialog was cancelled.
    virtual std::string chooseOpenFile() = 0;
    // The file the user chose in the save dialog, which offers `proposed` unless it is empty; empty
    // when the dialog was cancelled.
    virtual std::string chooseSaveFile(const std::string& proposed) = 0;
    // At most maxBytes bytes from the start of a file; a short file is no error. False when it is not
    // a regular file or cannot be opened or read.
    virtual bool readStart(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) = 0;
    // Whether a save may write `path`, the file it really writes: yes when no file (nor link) of that
    // name is there, else the user's answer to whether it may be replaced.
    virtual bool mayWrite(const std::string& path) = 0;
    // Replaces the file's content (a link's target's) with `bytes` as a whole: on false any file of
    // that name is left as it was.
    virtual bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
};

// Lets the user choose a puzzle file and loads it into the board: openOk (hsize, vsize and gameName
// take the file's), openFormatError, openWrongType, openReadError or openCancelled. On anything but
// openOk the board, its size and gameName stay as they were.
OpenResult openPuzzle(PuzzleFiles& files);

// Lets the user choose a name and writes the board, with its recorded path, to that file with "L_"
// in front of the name if it lacks it: saveOk, saveWriteError, saveCancelled, or saveNumbersTooLarge
// before any dialog. When that file is there and may not be replaced, the dialog comes back with the
// name chosen. A confirmed choice sets gameName to the name as chosen and proposedSaveFile to the
// file written.
SaveResult savePuzzle(PuzzleFiles& files);

}  // namespace lum
