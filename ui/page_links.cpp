// The addresses of the help page and the home page, and of their built-in copies.
#include "page_links.h"

#include <QCoreApplication>
#include <QDir>

namespace lum {

QUrl pageUrl(const QString& address, const QString& baseDir)
{
    const QUrl url(address);
    // A one-letter scheme is a Windows drive, not a scheme.
    if (url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(baseDir).absoluteFilePath(address)));
}

QUrl helpPageUrl()
{
    return pageUrl(LUM_HELP_URL, QCoreApplication::applicationDirPath());
}

QUrl homePageUrl()
{
    return pageUrl(LUM_HOME_URL, QCoreApplication::applicationDirPath());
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
