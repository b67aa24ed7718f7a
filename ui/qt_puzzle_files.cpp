// The window's side of the puzzle files.
#include "qt_puzzle_files.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

#include <utility>

namespace lum {

namespace {

QString qtPath(const std::string& path)
{
    return QDir::fromNativeSeparators(QString::fromStdString(path));
}

}  // namespace

QtPuzzleFiles::QtPuzzleFiles(QFileDialog& openDialog, QFileDialog& saveDialog, RunDialog runDialog)
    : openDialog_(openDialog), saveDialog_(saveDialog), runDialog_(std::move(runDialog))
{
}

std::string QtPuzzleFiles::choose(QFileDialog& dialog)
{
    return QDir::toNativeSeparators(runDialog_(dialog)).toStdString();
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
    bytes.clear();
    QFile file(qtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes.resize(maxBytes);
    const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(maxBytes));
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return got >= 0;
}

bool QtPuzzleFiles::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // The bytes go to a new file that replaces the old one only once all of them are written.
    QSaveFile file(qtPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    // Flushed here because commit() (Qt 6.4) puts a new file in place even when its own flush fails part-way.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush())
        return false;  // the unfinished new file goes with `file`
    return file.commit();
}

void listPuzzleFiles(QFileDialog& dialog, const QString& filterName)
{
    dialog.setNameFilter(QStringLiteral("%1 (%2*)").arg(filterName, filePrefix));
    dialog.setFilter(dialog.filter() | QDir::CaseSensitive);
}

}  // namespace lum
