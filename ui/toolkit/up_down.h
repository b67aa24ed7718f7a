// An up-down: two arrow buttons that step a value within a range and show it in a static text.
#pragma once

#include <QLabel>
#include <QWidget>

class QToolButton;

namespace lum {

// Static text: a label with a sunken border and centred text.
class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(const QString& caption, QWidget* parent);
};

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent);

    // The text that shows the position.
    void setAssociate(StaticText* associate);
    void setRange(int min, int max);
    // Kept within the range; shown in the associate. Emits nothing.
    void setPosition(int position);
    int position() const { return position_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // An arrow moved the position; at the end of the range an arrow does nothing.
    void clicked();

private:
    void step(int by);

    QToolButton* up_;
    QToolButton* down_;
    StaticText* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

}  // namespace lum
