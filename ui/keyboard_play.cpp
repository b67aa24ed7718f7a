// Playing and entering puzzles with the keyboard. In play mode the arrows take a step from the path's
// last cell (back onto the cell before takes the last step back) and Backspace takes the last step back;
// the path is judged when it reaches the end. In new mode the arrows move a cell cursor, Space gives its
// cell the next number, Delete or Backspace takes the number away, and Shift with an arrow sets or clears
// the wall on that side. The cursor shows from the first key until the mouse is pressed.
#include "ui/Unit1.h"

#include "core/board.h"
#include "core/path.h"
#include "picture/colours.h"
#include "ui/board_geometry.h"
#include "ui/solved_flash.h"
#include "ui/toolkit/paint_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace lum {

namespace {

// Tells of every mouse press on a window or its controls.
class MousePressWatch : public QObject {
public:
    MousePressWatch(QWidget& window, std::function<void()> pressed)
        : QObject(&window), window_(window), pressed_(std::move(pressed))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &window_)
            pressed_();
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> pressed_;
};

std::uint8_t arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Right: return dirRight;
    case Qt::Key_Up: return dirUp;
    case Qt::Key_Left: return dirLeft;
    case Qt::Key_Down: return dirDown;
    default: return 0;
    }
}

std::uint8_t lastPathCell()
{
    const std::vector<int> path = pathCells();
    return path.empty() ? 0 : static_cast<std::uint8_t>(path.back());
}

// The cursor: a red ring two pixels wide inside the cell, clear of its walls and of its number's disc.
QRegion cursorRing(std::uint8_t cell)
{
    const QRect outer = cellRect(cell).adjusted(5, 5, -4, -4);
    return QRegion(outer) - QRegion(outer.adjusted(2, 2, -2, -2));
}

}  // namespace

void TForm1::setUpKeyboard()
{
    // The window takes the keys; no control takes the focus from it.
    setFocusPolicy(Qt::StrongFocus);
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    PaintBox1->setOverlay([this](QPainter& painter) {
        drawCursor(painter);
        drawDeadEnd(painter);
        solvedFlash->draw(painter);
    });
    new MousePressWatch(*this, [this] { showCursor(false); });
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (!boardKey(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

bool TForm1::boardKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys with Ctrl, Alt or Meta are left to shortcuts.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    const std::uint8_t dir = arrowDirection(key);
    if (mode == modePlay) {
        showCursor(false);
        if (dir != 0 && !shift)
            stepByKey(dir);
        else if (key == Qt::Key_Backspace && !shift)
            stepBackByKey();
        else
            return false;
        return true;
    }
    if (dir == 0 && key != Qt::Key_Space && key != Qt::Key_Delete && key != Qt::Key_Backspace)
        return false;
    cursorKey(key, shift);
    return true;
}

void TForm1::stepByKey(std::uint8_t dir)
{
    // As for the mouse: nothing while a search runs or without a passed numbering check.
    if (searching || !numberingPassed)
        return;
    abandonDrag();
    // A stopped search's hidden path is not the player's: the keys start from the start cell, and with
    // the hidden path gone only a wall or the border refuses a step from there.
    const std::uint8_t last = pathHidden ? startCell : lastPathCell();
    std::uint8_t target = 0;
    if (!canStep(last, dir, target) && !(pathHidden && target != 0))
        return;
    if (pathHidden)
        cutPathAfter(startCell);
    msglabel->setText("");
    if (cells[target].next == last) {  // onto the cell before: the last step goes
        stepBackByKey();
        return;
    }
    linkStep(last, dir);
    drawPathStep(last);
    emit pathStepped();
    warnOfDeadEnd();
    if (target == endCell || static_cast<int>(pathCells().size()) == boardCells())
        checkPath();
}

void TForm1::stepBackByKey()
{
    // A hidden path shows no step to take back.
    if (searching || !numberingPassed || pathHidden)
        return;
    abandonDrag();
    const std::uint8_t last = lastPathCell();
    const std::uint8_t before = cells[last].prev;
    if (before == 0)
        return;
    msglabel->setText("");
    eraseStep(before, last);
    unlinkStep(before);
    emit pathStepped();
}

void TForm1::cursorKey(int key, bool shift)
{
    // The first key only shows where the cursor stands.
    if (!cursorShown) {
        showCursor(true);
        return;
    }
    const std::uint8_t cell = cursorCell();
    const std::uint8_t dir = arrowDirection(key);
    if (dir != 0 && !shift) {
        moveCursor(dir);
    } else if (dir != 0) {
        // Walls lie between two cells; the border keeps its own.
        if (!innerEdge(cell, dir))
            return;
        setWall(cell, dir, !(cells[cell].walls & dir));
        drawWalls(cell);
        drawWalls(neighbour(cell, dir));
    } else {
        placeNumber(cell, key != Qt::Key_Space);
        drawNumber(cell);
    }
}

std::uint8_t TForm1::cursorCell() const
{
    const int column = std::clamp(cursorAt.x(), 0, hsize - 1);
    const int row = std::clamp(cursorAt.y(), 0, vsize - 1);
    return static_cast<std::uint8_t>(row * hsize + column + 1);
}

void TForm1::moveCursor(std::uint8_t dir)
{
    const std::uint8_t from = cursorCell();
    QPoint at((from - 1) % hsize, (from - 1) / hsize);
    switch (dir) {
    case dirRight: at.rx() += 1; break;
    case dirUp: at.ry() -= 1; break;
    case dirLeft: at.rx() -= 1; break;
    default: at.ry() += 1; break;
    }
    cursorAt = QPoint(std::clamp(at.x(), 0, hsize - 1), std::clamp(at.y(), 0, vsize - 1));
    PaintBox1->update(cellRect(from));
    PaintBox1->update(cellRect(cursorCell()));
}

void TForm1::showCursor(bool shown)
{
    if (cursorShown == shown)
        return;
    cursorShown = shown;
    PaintBox1->update(cellRect(cursorCell()));
}

void TForm1::drawCursor(QPainter& painter)
{
    if (!cursorShown || mode != modeNew)
        return;
    for (const QRect& part : cursorRing(cursorCell()))
        painter.fillRect(part, colours::red);
}

}  // namespace lum
