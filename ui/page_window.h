// The window's own page window: shows a bundled page when no browser can.
#pragma once

#include <QTextBrowser>
#include <QUrl>

namespace lum {

class PageWindow : public QTextBrowser {
    Q_OBJECT
public:
    // A window of its own, closed with `owner`.
    explicit PageWindow(QWidget* owner);

    // Loads the page, shows the window in front and names it after the page's title.
    void showPage(const QUrl& url);
};

// The page to show for `url`: its file when it is one that exists, else the copy built into the program.
QUrl viewablePage(const QUrl& url, const QUrl& builtIn);

}  // namespace lum
