// The solved moment's flash: the board's cells lit twice, briefly, over the shown board; the board's
// own picture is never drawn on, so it shows exactly as it was once the flash is over.
#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

class QPainter;
class QWidget;

namespace lum {

class SolvedFlash : public QObject {
    Q_OBJECT
public:
    // Flashes over `board`, whose paint calls draw.
    explicit SolvedFlash(QWidget& board);

    // Lights `cells` (in the board's pixels) twice and then lets the board show again.
    void start(const QRect& cells);
    bool running() const { return phase_ > 0; }
    // The flash as it stands, over the picture just painted.
    void draw(QPainter& painter) const;

private:
    void nextPhase();

    QWidget& board_;
    QTimer timer_;
    QRect cells_;
    int phase_ = 0;  // counts down to 0, the end; the cells are lit in the even phases
};

}  // namespace lum
