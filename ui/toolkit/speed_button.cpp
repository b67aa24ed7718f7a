// Speed buttons and their radio groups.
#include "ui/toolkit/speed_button.h"

namespace lum {

// The buttons leave keyboard focus where it is, and a group gets its radio behaviour from an
// exclusive QButtonGroup, which unchecks the previous button when another is checked.
SpeedButton::SpeedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

SpeedButtonGroup::SpeedButtonGroup(QObject* parent) : QObject(parent)
{
    group_.setExclusive(true);
}

void SpeedButtonGroup::add(SpeedButton* button)
{
    button->setCheckable(true);
    group_.addButton(button);
}

void SpeedButtonGroup::setDown(SpeedButton* button)
{
    button->setChecked(true);
}

SpeedButton* SpeedButtonGroup::down() const
{
    // Null while no button is checked; the cast holds because add() accepts nothing but a
    // SpeedButton.
    return static_cast<SpeedButton*>(group_.checkedButton());
}

}  // namespace lum
