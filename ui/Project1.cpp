// The program: calibrates the cycle timer, then shows the main window until it is closed.
#include "main_window.h"
#include "timer_unit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    lum::calibrateTimer();
    QApplication application(argc, argv);
    lum::MainWindow window;
    window.show();
    return application.exec();
}
