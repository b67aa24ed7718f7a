// Help that always opens: when the browser cannot show a page the window shows it itself, from its file
// or from the copy built into the program; and whether the desktop has a browser for a page at all.
#include "tests/ui/window_fixture.h"

#include "ui/desktop_browser.h"
#include "ui/page_links.h"
#include "ui/page_window.h"
#include "ui/toolkit/image.h"
#include "ui/toolkit/speed_button.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace lum;
using lum::test::WindowTest;

namespace {

// Puts a recorder in place of the form's openUrl, so a click on help or home starts no real
// browser: the address lands in asked, and browserShows is the answer the form gets back. A test
// steers the form by that answer alone.
class PageWindowTest : public WindowTest {
protected:
    PageWindowTest()
    {
        // The flag is read at each call, not when the lambda is made, so a test may set
        // browserShows at any time before its click.
        form.openUrl = [this](const QUrl& url) {
            asked.push_back(url);
            return browserShows;
        };
    }

    // Null as long as the form has no such child, which is how a test sees that no page window was
    // made.
    PageWindow* pageWindow() { return form.findChild<PageWindow*>(); }

    std::vector<QUrl> asked;
    bool browserShows = false;
};

// A file that cannot be opened gives the same empty array as an empty file, so a caller comparing
// two contents must first rule out emptiness.
QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(PageWindowTest, WhenNoBrowserCanShowTheHelpPageTheWindowShowsItItself)
{
    QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
    // Comparing the whole vector also proves that the browser was asked exactly once, before the
    // window stepped in.
    ASSERT_EQ(asked, std::vector<QUrl>{helpPageUrl()});
    PageWindow* page = pageWindow();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isWindow());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->source(), viewablePage(helpPageUrl(), builtInHelpPage()));
    EXPECT_EQ(page->windowTitle(), "lum: help");
    EXPECT_TRUE(page->toPlainText().contains("The puzzle file format"));

    // Again, and for the home page: the same window, with the other page.
    QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(form.findChildren<PageWindow*>().size(), 1);
    EXPECT_EQ(page->source(), viewablePage(homePageUrl(), builtInHomePage()));
    EXPECT_EQ(page->windowTitle(), "lum");
}

TEST_F(PageWindowTest, WhenTheBrowserShowsThePageTheWindowShowsNothing)
{
    browserShows = true;
    QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(pageWindow(), nullptr);
}

TEST_F(PageWindowTest, ThePageComesFromItsFileWhenThereIsOneElseFromTheBuiltInCopy)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("help.html");
    // The unnamed QFile creates the file and closes it at the end of the statement. It stays
    // empty: its existence is enough to be chosen.
    QFile(file).open(QIODevice::WriteOnly);
    const QUrl builtIn = builtInHelpPage();
    const struct {
        QUrl url;
        QUrl shown;
    } cases[] = {
        {QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)},
        {QUrl::fromLocalFile(QDir(dir.path()).filePath("missing.html")), builtIn},
        {QUrl::fromLocalFile(dir.path()), builtIn},
        {QUrl("https://example.org/lum/help.html"), builtIn},
    };
    // Only an existing regular file is shown as itself; a missing file, a folder and a web address
    // each give the built-in copy.
    for (const auto& c : cases)
        EXPECT_EQ(viewablePage(c.url, builtIn), c.shown) << c.url.toString().toStdString();
}

TEST_F(PageWindowTest, TheBuiltInCopiesAreTheBundledPages)
{
    for (const char* page : {"help.html", "home.html", "lum.css"}) {
        const QByteArray bundled = contentOf(QDir(LUM_PROGRAM_DIR).filePath(QString("docs/") + page));
        // Without this check a page missing in both places would pass, as two empty arrays are
        // equal.
        ASSERT_FALSE(bundled.isEmpty()) << page;
        EXPECT_EQ(contentOf(QString(":/docs/") + page), bundled) << page;
    }
    EXPECT_EQ(builtInHelpPage(), QUrl("qrc:/docs/help.html"));
    EXPECT_EQ(builtInHomePage(), QUrl("qrc:/docs/home.html"));
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

// A stand-in for xdg-mime on the PATH: it writes its arguments to a file and names the application in
// HANDLER, if any.
class FakeDefaults {
public:
    // Saves the old PATH before replacing it whole, so that no real xdg-mime further along can
    // answer.
    FakeDefaults() : path_(qgetenv("PATH"))
    {
        QFile script(QDir(dir_.path()).filePath("xdg-mime"));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\necho \"$@\" > \"${0%/*}/asked\"\n[ -n \"$HANDLER\" ] && echo \"$HANDLER\"\nexit 0\n");
        // Closing writes out the buffered text; a script still open for writing could be
        // incomplete or refuse to run.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", dir_.path().toUtf8());
    }
    // The body runs before the members are destroyed, so PATH is back before the folder it named
    // is removed.
    ~FakeDefaults()
    {
        qputenv("PATH", path_);
        qunsetenv("HANDLER");
    }

    // Each run of the script overwrites the file, so this gives the arguments of the latest query
    // only, without the newline echo adds.
    QString asked() const { return QString::fromUtf8(contentOf(QDir(dir_.path()).filePath("asked"))).trimmed(); }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

TEST(DesktopBrowser, AsksTheDesktopsDefaultsForThePagesTypeOrScheme)
{
    FakeDefaults defaults;
    const struct {
        QUrl url;
        const char* handler;
        const char* asked;
        bool registered;
    } cases[] = {
        {QUrl::fromLocalFile("/opt/lum/docs/help.html"), "firefox.desktop", "query default text/html", true},
        {QUrl::fromLocalFile("/opt/lum/docs/help.html"), "", "query default text/html", false},
        {QUrl("https://example.org/lum/"), "browser.desktop", "query default x-scheme-handler/https", true},
        {QUrl("https://example.org/lum/"), "", "query default x-scheme-handler/https", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString() + " " + c.handler);
        // The script inherits the variable from this process, so it must be set before the query.
        qputenv("HANDLER", c.handler);
        EXPECT_EQ(browserRegisteredFor(c.url), c.registered);
        EXPECT_EQ(defaults.asked(), c.asked);
    }
    // With nothing registered the page is not handed to the desktop at all.
    qputenv("HANDLER", "");
    EXPECT_FALSE(openInBrowser(QUrl::fromLocalFile("/opt/lum/docs/help.html")));
}

TEST(DesktopBrowser, WithoutTheDefaultsThereIsNoBrowser)
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    // With an empty folder as the whole PATH, xdg-mime cannot be found at all, unlike the case
    // above where it runs and names nothing.
    qputenv("PATH", empty.path().toUtf8());
    EXPECT_FALSE(browserRegisteredFor(QUrl::fromLocalFile("/opt/lum/docs/help.html")));
    EXPECT_FALSE(openInBrowser(QUrl::fromLocalFile("/opt/lum/docs/help.html")));
    // Put back by hand, which works because a failed EXPECT lets the test run on; an ASSERT above
    // would return early and leave later tests with the empty PATH.
    qputenv("PATH", path);
}

#endif
