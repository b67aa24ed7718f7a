// The program: answers --help and --version without a display, reads the command line, starts the
// cycle timer's calibration, then shows the main window, with the puzzle file given on the command line
// opened, until it is closed.
#include "timer/timer_unit.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/settings.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    if (const std::optional<int> status = lum::answerWithoutDisplay(argc, argv))
        return *status;
    QApplication application(argc, argv);
    lum::nameSettings();
    if (const QString problem = lum::setSettingsAsideFromOddFile(); !problem.isEmpty())
        std::fputs(problem.toLocal8Bit().constData(), stderr);
    // Ties the window to the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(LUM_APP_ID);
    QApplication::setWindowIcon(QIcon::fromTheme(LUM_APP_ID));
    const lum::Launch launch = lum::readCommandLine(QApplication::arguments());
    if (launch.action != lum::LaunchAction::openWindow)
        return lum::finishWithoutWindow(launch);
    lum::startTimerCalibration();
    lum::MainWindow window;
    // A file to open takes the kept game's place, once a kept board that no file holds has been offered
    // for saving; it needs no first puzzle.
    window.startGame(launch.file.isEmpty());
    if (!launch.file.isEmpty())
        window.form().openNamedFile(launch.file);
    window.show();
    return application.exec();
}
