// The program's settings, kept between runs with QSettings under the organisation and application
// names that main sets: the file dialogs' folder, the precheck box, the window's place, the recent
// files, the dead-end warning and the choices of the last random puzzle.
#pragma once

#include "core/generate.h"

#include <QPoint>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

namespace lum {

// Sets the names under which QSettings keeps the settings; main calls it once.
void nameSettings();

// Where QSettings keeps the user's settings files by default.
QString defaultSettingsFolder();

// Looks at the settings files that QSettings would read in `folder` (the program's and its
// organisation's) before any is read. One that is there but is not a regular file, such as a FIFO
// that would hang the start, is left alone: this run's settings go to a temporary folder, gone when
// the program ends. Returns the line for standard error then, and an empty text otherwise.
QString setSettingsAsideFromOddFile(const QString& folder = defaultSettingsFolder());

class Settings {
public:
    // The most recent files the list keeps.
    static constexpr int maxRecentFiles = 8;

    // The folder the file dialogs start in; empty when none was used yet.
    QString lastFolder() const;
    void setLastFolder(const QString& folder);

    // Whether the "precheck" box is ticked.
    bool precheck() const;
    void setPrecheck(bool on);

    // Whether a step that leaves the path impossible to complete gets a note; on at first.
    bool deadEndWarning() const;
    void setDeadEndWarning(bool on);

    // The size, grade, numbers and walls of the last random puzzle asked for; nothing before the first.
    std::optional<PuzzleRequest> randomPuzzleRequest() const;
    void setRandomPuzzleRequest(const PuzzleRequest& request);

    // Where the window's frame stood when it was last closed; nothing the first time.
    std::optional<QPoint> windowPosition() const;
    void setWindowPosition(const QPoint& position);

    // Puzzle files opened or saved, the newest first, each once, at most maxRecentFiles.
    QStringList recentFiles() const;
    // Puts the file first in the list; the same file (by its absolute path) is not listed twice.
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);
    void clearRecentFiles();

private:
    mutable QSettings store_;
};

}  // namespace lum
