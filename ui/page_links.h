// The addresses of the help page and the home page, the program's only settings, chosen when it is built,
// and of the copies built into the program.
#pragma once

#include <QString>
#include <QUrl>

namespace lum {

// An address with a scheme stands as it is; any other is a file path, taken relative to `baseDir`
// unless it is absolute.
QUrl pageUrl(const QString& address, const QString& baseDir);

// The folder a relative address is taken from: the program's folder when the page is there (a build
// tree), else `installedDir` (relative to the program's folder) when it is there (an installed
// program), else the program's folder.
QString pagesBaseDir(const QString& address, const QString& programDir, const QString& installedDir);

// The build's addresses, relative ones taken from the program's folder or the installed pages' folder.
QUrl helpPageUrl();
QUrl homePageUrl();

// The folder of the example puzzles: "examples" beside the program (a build tree), else where they
// are installed.
QString examplesFolder();

// The bundled pages' copies built into the program, for when their files cannot be shown.
QUrl builtInHelpPage();
QUrl builtInHomePage();

}  // namespace lum
