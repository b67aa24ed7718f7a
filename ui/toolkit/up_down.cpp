// Up-downs and the static text that shows their value.
#include "ui/toolkit/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lum {

// Arrow clicks, range changes and a new associate all go through setPosition(), which clamps the
// value and rewrites the associate's text. Only step() emits clicked(), so a position set by code
// stays silent.
StaticText::StaticText(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        // A held arrow keeps emitting clicked(), so the value goes on stepping.
        arrow->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    auto* arrows = new QVBoxLayout(this);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
}

void UpDown::setAssociate(StaticText* associate)
{
    associate_ = associate;
    setPosition(position_);
}

void UpDown::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
    // Pulls the old position into the new range: 0 becomes 3 when the range becomes 3 to 10.
    setPosition(position_);
}

void UpDown::setPosition(int position)
{
    // std::clamp requires min_ to be no greater than max_, so setRange() must be called with them
    // in that order.
    position_ = std::clamp(position, min_, max_);
    if (associate_)
        associate_->setText(QString::number(position_));
}

void UpDown::step(int by)
{
    // Compared after clamping: at 10 in a range of 3 to 10, step(1) asks for 11, gets 10 and emits
    // nothing.
    const int before = position_;
    setPosition(position_ + by);
    if (position_ != before)
        emit clicked();
}

}  // namespace lum
