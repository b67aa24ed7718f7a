// Runs the window tests inside a QApplication, on screens of the scale factor the test program asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time needs no display; running them does.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
#ifdef LUM_TEST_SCALE_FACTOR
    // Every screen of this program has that many device pixels along each pixel's side.
    qputenv("QT_SCALE_FACTOR", LUM_TEST_SCALE_FACTOR);
#endif
    QApplication app(argc, argv);
    // Settings the tests make go to a folder of their own, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
