// The solved moment's flash: four short phases, lit, dark, lit, dark.
#include "ui/solved_flash.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace lum {

namespace {

constexpr int phases = 4;
constexpr int phaseMilliseconds = 120;
// A warm light that leaves the path and numbers readable under it.
const QColor light(255, 215, 0, 110);

}  // namespace

SolvedFlash::SolvedFlash(QWidget& board) : QObject(&board), board_(board)
{
    timer_.setInterval(phaseMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &SolvedFlash::nextPhase);
}

void SolvedFlash::start(const QRect& cells)
{
    cells_ = cells;
    phase_ = phases;
    timer_.start();
    board_.update(cells_);
}

void SolvedFlash::nextPhase()
{
    --phase_;
    if (phase_ <= 0)
        timer_.stop();
    board_.update(cells_);
}

void SolvedFlash::draw(QPainter& painter) const
{
    if (phase_ == 0 || phase_ % 2 != 0)
        return;
    painter.fillRect(cells_, light);
}

}  // namespace lum
