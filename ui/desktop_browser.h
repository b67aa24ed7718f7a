// Opening a page in the desktop's browser, with word when there is none.
#pragma once

#include <QUrl>

namespace lum {

// Shows the page in the browser that the desktop has for it; false when no browser is registered for
// it or the desktop could not start one.
bool openInBrowser(const QUrl& url);

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Whether the freedesktop.org defaults (`xdg-mime`) name an application for the page: for a file, by
// its type; for an address, by its scheme.
bool browserRegisteredFor(const QUrl& url);
#endif

}  // namespace lum
