// The solve and stop commands, which run the search slice by slice on the window's thread, and the clock.
#include "Unit1.h"

#include "paint_box.h"

#include <QCloseEvent>

namespace lum {

void TForm1::solveBtnClick() {}

void TForm1::stopBtnClick() {}

void TForm1::runSearch() {}

void TForm1::clockboxPaint()
{
    drawClockHand();
}

void TForm1::buildClockFace()
{
    clockBitmap = std::make_unique<Bitmap>(clockbox->width(), clockbox->height(), palette().color(QPalette::Window));
}

void TForm1::drawClockHand()
{
    clockbox->canvas().draw(QPoint(0, 0), *clockBitmap);
}

void TForm1::advanceClock() {}

void TForm1::resetClock() {}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
}

QString timeText(double)
{
    return {};
}

}  // namespace lum
