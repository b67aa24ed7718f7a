// The help and home page addresses: how a build setting becomes the address that is opened.
#include <gtest/gtest.h>

#include "page_links.h"

#include <QFile>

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
