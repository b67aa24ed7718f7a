// The window's side of the puzzle files.
#include "ui/qt_puzzle_files.h"

#include "io/file_access.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace lum {

namespace {

QString qtPath(const std::string& path)
{
    return QDir::fromNativeSeparators(QString::fromStdString(path));
}

}  // namespace

QtPuzzleFiles::QtPuzzleFiles(QFileDialog& openDialog, QFileDialog& saveDialog, RunDialog runDialog,
                             RunQuestion runQuestion)
    : openDialog_(openDialog), saveDialog_(saveDialog), runDialog_(std::move(runDialog)),
      runQuestion_(std::move(runQuestion))
{
}

std::string QtPuzzleFiles::choose(QFileDialog& dialog)
{
    chosen_ = QDir::toNativeSeparators(runDialog_(dialog)).toStdString();
    return chosen_;
}

std::string QtPuzzleFiles::chooseOpenFile()
{
    return choose(openDialog_);
}

std::string QtPuzzleFiles::chooseSaveFile(const std::string& proposed)
{
    if (!proposed.empty())
        saveDialog_.selectFile(qtPath(proposed));
    return choose(saveDialog_);
}

bool QtPuzzleFiles::readStart(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes)
{
    // The reason of a failure has no place in the window, which says "Read error." whatever it is.
    return readRegularFileStart(path, maxBytes, bytes).ok();
}

bool QtPuzzleFiles::mayWrite(const std::string& path)
{
    const QFileInfo file(qtPath(path));
    // A link that leads nowhere is there too: the save would write its target.
    if (!file.exists() && !file.isSymLink())
        return true;
    return askToReplaceFile(saveDialog_.parentWidget(), file.fileName(), runQuestion_);
}

bool QtPuzzleFiles::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return replaceFile(path, bytes).ok();
}

void listPuzzleFiles(QFileDialog& dialog, const QString& filterName)
{
    dialog.setNameFilter(QStringLiteral("%1 (%2*)").arg(filterName, filePrefix));
    dialog.setFilter(dialog.filter() | QDir::CaseSensitive);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
}

}  // namespace lum
