// The solve and stop commands, which run the search slice by slice on the window's thread, and the clock.
#include "ui/Unit1.h"

#include "core/board.h"
#include "core/search.h"
#include "picture/colours.h"
#include "timer/timer_unit.h"
#include "ui/board_history.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/tag.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include <cmath>

namespace lum {

namespace {

using namespace colours;

constexpr long double pi = 3.141592653589793238462643383279502884L;

// The clock's centre, in clock box pixels, and the radii of its marks.
constexpr int clockCentre = 36;
constexpr long double tickInner = 30;
constexpr long double tickOuter = 34;
constexpr long double handInner = 20;
constexpr long double handTip = 28;
constexpr int handPositions = 60;

// The unit words, by unit index 1 to 3; index 0 is never used.
const char* const timeUnits[4] = {"", "microsecs", "millisecs", "secs"};

// Rounds to the nearest integer, halves to even (the rounding mode the program never changes).
int roundEven(long double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// The clock's point at `radius` along the direction whose sine and cosine are given; y grows downwards.
QPoint clockPoint(long double radius, long double sine, long double cosine)
{
    return QPoint(roundEven(clockCentre + radius * sine), roundEven(clockCentre - radius * cosine));
}

// The number as "#0.###" shows it: at most three decimals, no trailing zeros, no group separators,
// and the user's decimal separator.
QString shortDecimal(double v)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(v, 'f', 3);
    const QString point = locale.decimalPoint();
    const QString zero = locale.zeroDigit();
    if (text.contains(point)) {
        while (text.endsWith(zero))
            text.chop(zero.size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

}  // namespace

void TForm1::solveBtnClick()
{
    if (searching)
        return;
    // A file opened in play mode may have failed the numbering check: there is then no start to search from.
    if (!numberingPassed) {
        msglabel->setText("number(s) missing");
        return;
    }
    runSearch();
}

void TForm1::setSearching(bool on)
{
    searching = on;
    emit commandsChanged();
    // A close that waited for the search comes back once the search's outcome is on the board.
    if (!on && closeAfterSearch_) {
        closeAfterSearch_ = false;
        QMetaObject::invokeMethod(this, [this] { window()->close(); }, Qt::QueuedConnection);
    }
}

void TForm1::stopBtnClick()
{
    // A fast search ends within a few thousand nodes, and its result turns `searching` off.
    if (fastTask->running())
        fastTask->cancel();
    else if (searching)
        setSearching(false);
}

void TForm1::runSearch()
{
    setSearching(true);
    clearPath();
    pathHidden = false;
    clearBitmap(*boardBitmap);
    showBoard();
    resetClock();
    QCoreApplication::processEvents();

    SearchStatus status = searchBegin;
    msglabel->setText("searching...");
    awaitTimerCalibration();
    const std::int64_t start = readCycles();
    // Between slices the window serves clicks and paints; the stop button and closing the window
    // clear `searching`, which ends the loop after the slice under way.
    do {
        searchStep(status);
        switch (status) {
        case searchPaused:
            QCoreApplication::processEvents();
            if (searching) {
                advanceClock();
            } else {
                // The partial path stays in the cells, as the search left it, and is not drawn.
                pathHidden = true;
                msglabel->setText("Search terminated.");
            }
            break;
        case searchSolved: {
            const std::int64_t end = readCycles();
            drawPath();
            // In 64 bits, so that a search of more than 35 minutes still shows its true time.
            msglabel->setText("Game solved. " + timeText(static_cast<double>(cyclesToMicrosecs64(end - start))));
            setSearching(false);
            emit solvedByProgram();
            break;
        }
        default:  // searchNoSolution
            msglabel->setText("No solution.");
            setSearching(false);
            break;
        }
    } while (searching);
}

void TForm1::clockboxPaint()
{
    // On a screen of another pixel density the face is drawn anew.
    if (clockBitmap->ratio() != clockbox->devicePixelRatioF())
        buildClockFace();
    drawClockHand();
}

void TForm1::buildClockFace()
{
    const int w = clockbox->width();
    const int h = clockbox->height();
    clockBitmap = std::make_unique<Bitmap>(w, h, palette().color(QPalette::Window), clockbox->devicePixelRatioF());
    Canvas& face = clockBitmap->canvas();
    face.setPen(black);
    face.setBrush(white);
    face.ellipse(QRect(2, 2, w - 4, h - 4));  // (2, 2)-(W - 2, H - 2)
    face.setBrush(black);
    face.ellipse(QRect(34, 34, 5, 5));  // (34, 34)-(39, 39)

    // Twelve ticks, clockwise from twelve o'clock; the step is 0.1666 pi, a little short of a twelfth.
    for (int i = 0; i < 12; ++i) {
        const auto a = static_cast<float>(i * 0.1666L * pi);
        const long double s = std::sin(static_cast<long double>(a));
        const long double c = std::cos(static_cast<long double>(a));
        face.line(clockPoint(tickInner, s, c), clockPoint(tickOuter, s, c));
    }
}

void TForm1::drawClockHand()
{
    Canvas& clock = clockbox->canvas();
    clock.draw(QPoint(0, 0), *clockBitmap);

    // One position is 0.03333 pi, so sixty make a little less than a full turn.
    const auto a = static_cast<float>(tagOf(clockbox) * 0.03333L * pi);
    const auto s = static_cast<float>(std::sin(static_cast<long double>(a)));
    const auto c = static_cast<float>(std::cos(static_cast<long double>(a)));
    const QPoint tip = clockPoint(handTip, s, c);
    const QPoint inner = clockPoint(handInner, s, c);
    clock.setPen(black);
    clock.line(QPoint(clockCentre, clockCentre), tip);
    clock.setPen(black, 3);
    clock.line(tip, inner);
}

void TForm1::advanceClock()
{
    setTag(clockbox, (tagOf(clockbox) + 1) % handPositions);
    drawClockHand();
}

void TForm1::resetClock()
{
    setTag(clockbox, 0);
    drawClockHand();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing stops a running search as the stop button does, so the program ends after the slice
    // under way rather than after the whole search. A changed board is offered for saving once the
    // search has ended; the search's own outcome is no work of the player's. A board kept for the next
    // start is not lost, so closing asks nothing about it.
    if (searching) {
        const bool changed = history->boardChanged();
        closeAfterSearch_ = changed;
        stopBtnClick();
        event->setAccepted(!changed);
        return;
    }
    event->setAccepted((keepGame && keepGame()) || offerToSaveChanges());
}

QString timeText(double microseconds)
{
    double v = microseconds;
    int unit = 1;
    while (v > 1000 && unit < 3) {
        v = v * 0.001;
        ++unit;
    }
    return "Time = " + shortDecimal(v) + " " + timeUnits[unit] + ".";
}

}  // namespace lum
