// The program: calibrates the cycle timer, then shows the main window until it is closed.
#include "Unit1.h"
#include "timer_unit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    lum::calibrateTimer();
    QApplication application(argc, argv);
    lum::TForm1 Form1;
    Form1.show();
    return application.exec();
}
