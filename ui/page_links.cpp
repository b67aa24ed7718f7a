// The addresses of the help page and the home page, and of their built-in copies; the examples' folder.
#include "ui/page_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lum {

QUrl pageUrl(const QString& address, const QString& baseDir)
{
    const QUrl url(address);
    // A one-letter scheme is a Windows drive, not a scheme.
    if (url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(baseDir).absoluteFilePath(address)));
}

QString pagesBaseDir(const QString& address, const QString& programDir, const QString& installedDir)
{
    const QDir program(programDir);
    if (QFileInfo::exists(program.filePath(address)))
        return programDir;
    const QString installed = QDir::cleanPath(program.filePath(installedDir));
    return QFileInfo::exists(QDir(installed).filePath(address)) ? installed : programDir;
}

QUrl helpPageUrl()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return pageUrl(LUM_HELP_URL, pagesBaseDir(LUM_HELP_URL, programDir, LUM_INSTALLED_PAGES_DIR));
}

QUrl homePageUrl()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return pageUrl(LUM_HOME_URL, pagesBaseDir(LUM_HOME_URL, programDir, LUM_INSTALLED_PAGES_DIR));
}

QString examplesFolder()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return QDir(pagesBaseDir("examples", programDir, LUM_INSTALLED_PAGES_DIR)).filePath("examples");
}

QUrl builtInHelpPage()
{
    return QUrl("qrc:/docs/help.html");
}

QUrl builtInHomePage()
{
    return QUrl("qrc:/docs/home.html");
}

}  // namespace lum
