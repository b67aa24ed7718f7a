// The program's settings by their keys in QSettings.
#include "ui/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace lum {

namespace {

// These strings are the stored format: under a changed key, the value saved earlier is no longer
// found and the default applies. The part before the slash is the QSettings group.
const char* const lastFolderKey = "files/lastFolder";
const char* const recentFilesKey = "files/recent";
const char* const precheckKey = "play/precheck";
const char* const windowPositionKey = "window/position";
const char* const deadEndWarningKey = "play/deadEndWarning";
const char* const randomColumnsKey = "random/columns";
const char* const randomRowsKey = "random/rows";
const char* const randomNumbersKey = "random/numbers";
const char* const randomWallsKey = "random/walls";
const char* const randomGradeKey = "random/grade";

}  // namespace

void nameSettings()
{
    // Both names must be set before the first Settings object exists, because its
    // default-constructed QSettings takes them from the application at that moment.
    QCoreApplication::setOrganizationName("lum");
    QCoreApplication::setApplicationName("lum");
}

QString defaultSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString setSettingsAsideFromOddFile(const QString& folder)
{
    // With the names from nameSettings the two candidates are lum/lum.conf and lum.conf under the
    // folder. QSettings falls back to the second, organisation-wide file for keys the first lacks,
    // so both are checked.
    const QString organisation = QCoreApplication::organizationName();
    for (const QString& file : {folder + "/" + organisation + "/" + QCoreApplication::applicationName() + ".conf",
                                folder + "/" + organisation + ".conf"}) {
        // stat follows a link to a regular file, which is fine, and opens nothing.
        struct stat st;
        // A failed stat, as for a file not there yet on a first run, is no reason to set the
        // settings aside.
        if (::stat(QFile::encodeName(file).constData(), &st) != 0 || S_ISREG(st.st_mode))
            continue;
        // Static, so that the folder outlives this call: QTemporaryDir removes its folder when
        // destroyed, and later Settings objects still need it. It is created only when an odd file
        // is found.
        static const QTemporaryDir runOnly;
        // setPath affects only QSettings objects constructed afterwards, so this has to run before
        // any Settings is made. Nothing can be created beneath /dev/null, so with that path no
        // file is written.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           runOnly.isValid() ? runOnly.path() : QStringLiteral("/dev/null"));  // else nowhere
        return "lum: " + file + " is not a regular file; settings are not kept.\n";
    }
    return QString();
}

QString Settings::lastFolder() const
{
    return store_.value(lastFolderKey).toString();
}

void Settings::setLastFolder(const QString& folder)
{
    store_.setValue(lastFolderKey, folder);
}

bool Settings::precheck() const
{
    return store_.value(precheckKey, false).toBool();
}

bool Settings::deadEndWarning() const
{
    return store_.value(deadEndWarningKey, true).toBool();
}

void Settings::setDeadEndWarning(bool on)
{
    store_.setValue(deadEndWarningKey, on);
}

std::optional<PuzzleRequest> Settings::randomPuzzleRequest() const
{
    // The columns key stands for the whole request, since setRandomPuzzleRequest writes all five
    // keys together.
    if (!store_.contains(randomColumnsKey))
        return std::nullopt;
    PuzzleRequest request;
    // The numbers are returned as stored, without a range check; makeRandomPuzzle puts the request
    // through requestProblem before generating.
    request.columns = store_.value(randomColumnsKey).toInt();
    request.rows = store_.value(randomRowsKey).toInt();
    request.numbers = store_.value(randomNumbersKey, 0).toInt();
    request.walls = store_.value(randomWallsKey, -1).toInt();
    // Only a grade a random puzzle can have; anything else is "any".
    const std::optional<Grade> grade = gradeNamed(store_.value(randomGradeKey).toString().toStdString());
    // The comparison relies on the order of the enum: a grade declared after hard is dropped here.
    if (grade && *grade <= Grade::hard)
        request.grade = grade;
    return request;
}

void Settings::setRandomPuzzleRequest(const PuzzleRequest& request)
{
    store_.setValue(randomColumnsKey, request.columns);
    store_.setValue(randomRowsKey, request.rows);
    store_.setValue(randomNumbersKey, request.numbers);
    store_.setValue(randomWallsKey, request.walls);
    // "any" is written out so that it replaces a grade stored by an earlier request.
    store_.setValue(randomGradeKey, request.grade ? gradeName(*request.grade) : "any");
}

void Settings::setPrecheck(bool on)
{
    store_.setValue(precheckKey, on);
}

std::optional<QPoint> Settings::windowPosition() const
{
    const QVariant position = store_.value(windowPositionKey);
    // A missing key gives an invalid QVariant, which converts to nothing, so the first run ends
    // here too.
    if (!position.canConvert<QPoint>())
        return std::nullopt;
    return position.toPoint();
}

void Settings::setWindowPosition(const QPoint& position)
{
    store_.setValue(windowPositionKey, position);
}

QStringList Settings::recentFiles() const
{
    QStringList files = store_.value(recentFilesKey).toStringList();
    // A stored empty string reads back as a list with one empty entry, which would show as a
    // nameless file.
    files.removeAll(QString());
    return files.mid(0, maxRecentFiles);
}

void Settings::addRecentFile(const QString& path)
{
    // Made absolute so that an entry still points to its file when the program starts in another
    // folder. Links are not resolved, so a link and its target are two entries.
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    // Removing before prepending moves a known file to the front: with A, B, C listed, adding B
    // gives B, A, C. A ninth new file pushes out the oldest.
    files.removeAll(file);
    files.prepend(file);
    store_.setValue(recentFilesKey, files.mid(0, maxRecentFiles));
}

void Settings::removeRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    files.removeAll(QFileInfo(path).absoluteFilePath());
    // The path is also removed as given, for an entry stored in a form other than the absolute
    // one; the menu passes entries exactly as they were read.
    files.removeAll(path);
    store_.setValue(recentFilesKey, files);
}

void Settings::clearRecentFiles()
{
    store_.remove(recentFilesKey);
}

}  // namespace lum
