// The addresses of the help page and the home page, the program's only settings, chosen when it is built,
// and of the copies built into the program.
#pragma once

#include <QString>
#include <QUrl>

namespace lum {

// An address with a scheme stands as it is; any other is a file path, taken relative to `baseDir`
// unless it is absolute.
QUrl pageUrl(const QString& address, const QString& baseDir);

// The build's addresses, relative ones taken from the program's folder.
QUrl helpPageUrl();
QUrl homePageUrl();

// The bundled pages' copies built into the program, for when their files cannot be shown.
QUrl builtInHelpPage();
QUrl builtInHomePage();

}  // namespace lum
