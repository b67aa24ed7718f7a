// Opening a page in the desktop's browser. On freedesktop.org systems the desktop starts xdg-open
// whether or not an application is registered, and so reports success either way: the defaults are
// asked first.
#include "ui/desktop_browser.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>

namespace lum {

bool openInBrowser(const QUrl& url)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!browserRegisteredFor(url))
        return false;
#endif
    return QDesktopServices::openUrl(url);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
bool browserRegisteredFor(const QUrl& url)
{
    const QString type = url.isLocalFile()
                             ? QMimeDatabase().mimeTypeForFile(url.toLocalFile(), QMimeDatabase::MatchExtension).name()
                             : "x-scheme-handler/" + url.scheme();
    QProcess query;
    query.start("xdg-mime", {"query", "default", type});
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
#endif

}  // namespace lum
