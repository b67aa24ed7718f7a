// The help and home page addresses: how a build setting becomes the address that is opened, in a build
// tree and once installed.
#include <gtest/gtest.h>

#include "ui/page_links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace lum;

TEST(PageLinks, AddressesWithoutASchemeAreFilesFromTheProgramsFolder)
{
    struct Case {
        const char* address;
        const char* expected;
    };
    const Case cases[] = {
        {"docs/help.html", "file:///opt/lum/bin/docs/help.html"},
        {"../share/lum/home.html", "file:///opt/lum/share/lum/home.html"},
        {"/usr/share/doc/lum/help.html", "file:///usr/share/doc/lum/help.html"},
        {"https://example.org/lum/help.html", "https://example.org/lum/help.html"},
        {"file:///srv/lum/home.html", "file:///srv/lum/home.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageUrl(c.address, "/opt/lum/bin").toString(), c.expected) << c.address;
}

TEST(PageLinks, TheBundledPagesStandNextToTheProgram)
{
    for (const char* page : {"docs/help.html", "docs/home.html"})
        EXPECT_TRUE(QFile::exists(pageUrl(page, LUM_PROGRAM_DIR).toLocalFile())) << page;
}

TEST(PageLinks, AnInstalledProgramFindsThePagesWhereTheyWereInstalled)
{
    QTemporaryDir root;
    const auto make = [&](const QString& file) {
        QDir(root.path()).mkpath(QFileInfo(root.filePath(file)).path());
        QFile page(root.filePath(file));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    };
    make("build/ui/docs/help.html");                   // a build tree
    make("usr/share/lum/docs/help.html");              // an installed program
    make("both/bin/docs/help.html");                   // pages in both places: the program's own win
    make("both/share/lum/docs/help.html");
    QDir(root.path()).mkpath("bare/bin");              // no pages anywhere

    const struct {
        const char* programDir;
        const char* baseDir;
    } cases[] = {
        {"build/ui", "build/ui"},
        {"usr/bin", "usr/share/lum"},
        {"both/bin", "both/bin"},
        {"bare/bin", "bare/bin"},
    };
    for (const auto& c : cases) {
        const QString programDir = root.filePath(c.programDir);
        EXPECT_EQ(pagesBaseDir("docs/help.html", programDir, "../share/lum"), root.filePath(c.baseDir)) << c.programDir;
    }
    // An address with a scheme needs no folder; the program's own stands.
    EXPECT_EQ(pagesBaseDir("https://example.org/help.html", root.filePath("usr/bin"), "../share/lum"),
              root.filePath("usr/bin"));
}
