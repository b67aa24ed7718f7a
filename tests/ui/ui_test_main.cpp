// Runs the window tests inside a QApplication, on screens of the scale factor the test program asks for,
// with the program's settings and its data folder (the kept game, the record of games) in temporary
// folders of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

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
    // What the program keeps for the player goes to a temporary data folder, never the home folder.
    const QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The program's names, under which the settings are kept, as main sets them.
    QCoreApplication::setOrganizationName("lum");
    QCoreApplication::setApplicationName("lum");
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    return RUN_ALL_TESTS();
}
