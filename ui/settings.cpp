// The program's settings by their keys in QSettings.
#include "settings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lum {

namespace {

const char* const lastFolderKey = "files/lastFolder";
const char* const recentFilesKey = "files/recent";
const char* const precheckKey = "play/precheck";
const char* const windowPositionKey = "window/position";
const char* const deadEndWarningKey = "play/deadEndWarning";

}  // namespace

void nameSettings()
{
    QCoreApplication::setOrganizationName("lum");
    QCoreApplication::setApplicationName("lum");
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

void Settings::setPrecheck(bool on)
{
    store_.setValue(precheckKey, on);
}

std::optional<QPoint> Settings::windowPosition() const
{
    const QVariant position = store_.value(windowPositionKey);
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
    files.removeAll(QString());
    return files.mid(0, maxRecentFiles);
}

void Settings::addRecentFile(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(file);
    files.prepend(file);
    store_.setValue(recentFilesKey, files.mid(0, maxRecentFiles));
}

void Settings::removeRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    files.removeAll(QFileInfo(path).absoluteFilePath());
    files.removeAll(path);
    store_.setValue(recentFilesKey, files);
}

void Settings::clearRecentFiles()
{
    store_.remove(recentFilesKey);
}

}  // namespace lum
