// The window's own page window: a text browser in a window of its own that follows the page's links.
#include "ui/page_window.h"

#include <QFileInfo>

namespace lum {

PageWindow::PageWindow(QWidget* owner) : QTextBrowser(owner)
{
    setWindowFlags(Qt::Window);
    setObjectName("PageWindow");
    // Links between the bundled pages stay here; addresses on the web go to the browser.
    setOpenExternalLinks(true);
    resize(720, 640);
    connect(this, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(documentTitle()); });
}

void PageWindow::showPage(const QUrl& url)
{
    setSource(url);
    show();
    raise();
    activateWindow();
}

QUrl viewablePage(const QUrl& url, const QUrl& builtIn)
{
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile() ? url : builtIn;
}

}  // namespace lum
