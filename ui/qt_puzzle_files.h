// The window's side of the puzzle files: its two file dialogs, and the file access that lum-cli uses
// too (file_access.h): only regular files are read, and a save replaces a file as a whole.
#pragma once

#include "io/open_save_workers.h"
#include "ui/questions.h"

#include <QString>

#include <functional>

class QFileDialog;

namespace lum {

class QtPuzzleFiles : public PuzzleFiles {
public:
    // Shows a dialog and returns the chosen file, or an empty string when it was cancelled.
    using RunDialog = std::function<QString(QFileDialog&)>;

    // The question whether a file may be replaced runs through runQuestion; it names the file a save
    // really writes, so the save dialog does not ask itself (listPuzzleFiles).
    QtPuzzleFiles(QFileDialog& openDialog, QFileDialog& saveDialog, RunDialog runDialog, RunQuestion runQuestion);

    std::string chooseOpenFile() override;
    std::string chooseSaveFile(const std::string& proposed) override;
    bool readStart(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) override;
    bool mayWrite(const std::string& path) override;
    bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override;

    // The file chosen last, or an empty string.
    const std::string& chosenFile() const { return chosen_; }

private:
    std::string choose(QFileDialog& dialog);

    QFileDialog& openDialog_;
    QFileDialog& saveDialog_;
    RunDialog runDialog_;
    RunQuestion runQuestion_;
    std::string chosen_;
};

// Sets a dialog to list only puzzle files, whose names begin with "L_" in exactly this case; a save
// dialog does not ask before a file is replaced, as the file it names may not be the one written.
void listPuzzleFiles(QFileDialog& dialog, const QString& filterName);

}  // namespace lum
