// Speed buttons: push buttons that take no keyboard focus, and groups of them that act as radio buttons.
#pragma once

#include <QButtonGroup>
#include <QPushButton>

namespace lum {

class SpeedButton : public QPushButton {
    Q_OBJECT
public:
    SpeedButton(const QString& caption, QWidget* parent);
};

// One button of the group is down. Pressing another puts that one down and the rest up; pressing the
// down one again keeps it down. Either way the pressed button's clicked() is emitted.
class SpeedButtonGroup : public QObject {
    Q_OBJECT
public:
    explicit SpeedButtonGroup(QObject* parent);

    void add(SpeedButton* button);
    // Shows the button down and the others up, without emitting clicked().
    void setDown(SpeedButton* button);
    SpeedButton* down() const;

private:
    QButtonGroup group_;
};

}  // namespace lum
