// Undo and redo of every change of the board: the entries, the gestures and commands that make them,
// and their names.
#include "ui/board_history.h"

#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QUndoCommand>

#include <utility>

namespace lum {

namespace {

// One entry: the board and the window before and after a change, which undo and redo put back.
class BoardChange : public QUndoCommand {
public:
    BoardChange(TForm1& form, WindowSnapshot before, WindowSnapshot after, const QString& name)
        : QUndoCommand(name), form_(form), before_(std::move(before)), after_(std::move(after))
    {
    }

    void undo() override { form_.restoreSnapshot(before_); }

    void redo() override
    {
        // The stack redoes an entry as it is pushed, when the change is on the board already.
        if (pushing_) {
            pushing_ = false;
            return;
        }
        form_.restoreSnapshot(after_);
    }

private:
    TForm1& form_;
    WindowSnapshot before_;
    WindowSnapshot after_;
    bool pushing_ = true;
};

int bitCount(unsigned bits)
{
    int count = 0;
    for (; bits != 0; bits &= bits - 1)
        ++count;
    return count;
}

bool samePathLinks(const TCell& a, const TCell& b)
{
    return a.inDir == b.inDir && a.outDir == b.outDir && a.next == b.next && a.prev == b.prev;
}

}  // namespace

BoardHistory::BoardHistory(TForm1& form) : QObject(&form), form_(form)
{
    // The application sees every event before the control it is for; controls added later are covered.
    QCoreApplication::instance()->installEventFilter(this);
}

BoardHistory::~BoardHistory()
{
    // The entries go with the window, whose other parts may be gone already: no one is told.
    stack_.blockSignals(true);
}

void BoardHistory::runCommand(const QString& name, const std::function<void()>& command)
{
    if (commandDepth_ > 0) {
        command();
        return;
    }
    recordGesture();
    const WindowSnapshot before = form_.takeSnapshot();
    commandStart_ = before.board;
    ++commandDepth_;
    command();
    --commandDepth_;
    push(before, form_.takeSnapshot(), name);
    if (savedByCommand_) {
        savedByCommand_ = false;
        stack_.setClean();
    }
    restartGesture();
}

void BoardHistory::markSaved()
{
    if (commandDepth_ == 0) {
        recordGesture();
        stack_.setClean();
    } else if (sameBoard(commandStart_, boardState())) {
        // The stack still stands where the command began.
        stack_.setClean();
    } else {
        savedByCommand_ = true;
    }
}

void BoardHistory::markUnsaved()
{
    stack_.resetClean();
}

bool BoardHistory::boardChanged()
{
    if (commandDepth_ == 0)
        recordGesture();
    return !stack_.isClean();
}

bool BoardHistory::canUndo() const
{
    return stack_.canUndo() && !form_.searching;
}

bool BoardHistory::canRedo() const
{
    return stack_.canRedo() && !form_.searching;
}

void BoardHistory::undo()
{
    travel(&QUndoStack::undo);
}

void BoardHistory::redo()
{
    travel(&QUndoStack::redo);
}

void BoardHistory::travel(void (QUndoStack::*step)())
{
    if (commandDepth_ > 0 || form_.searching)
        return;
    recordGesture();
    (stack_.*step)();
    restartGesture();
}

bool BoardHistory::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool release = type == QEvent::MouseButtonRelease;
    const bool key = type == QEvent::KeyPress || type == QEvent::Shortcut;
    // While a command runs (a file dialog, a search between its slices) the command records the change.
    if (!(press || release || key) || commandDepth_ > 0 || !onForm(watched))
        return false;
    // The input that ended the gesture before has been handled in full; its queued settle may not have run.
    if ((press || key) && settleQueued_)
        settleGesture();
    if (press || release)
        held_ = static_cast<QMouseEvent*>(event)->buttons();
    beginGesture();
    if (release || key)
        queueSettle();
    return false;
}

bool BoardHistory::onForm(QObject* object) const
{
    // A shortcut belongs to the widget it was made for.
    while (object && !object->isWidgetType())
        object = object->parent();
    auto* widget = static_cast<QWidget*>(object);
    return widget && (widget == &form_ || form_.isAncestorOf(widget));
}

void BoardHistory::beginGesture()
{
    if (!gestureStart_)
        gestureStart_ = form_.takeSnapshot();
}

void BoardHistory::queueSettle()
{
    if (settleQueued_)
        return;
    settleQueued_ = true;
    // Runs once the handlers of the input under way have made their change.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (settleQueued_)
                settleGesture();
        },
        Qt::QueuedConnection);
}

void BoardHistory::settleGesture()
{
    settleQueued_ = false;
    // A command ends the gesture itself; a held button's release settles it again.
    if (commandDepth_ > 0 || held_ != Qt::NoButton)
        return;
    recordGesture();
}

void BoardHistory::recordGesture()
{
    if (!gestureStart_)
        return;
    const WindowSnapshot now = form_.takeSnapshot();
    if (!sameBoard(gestureStart_->board, now.board))
        push(*gestureStart_, now, changeName(*gestureStart_, now));
    restartGesture();
}

void BoardHistory::restartGesture()
{
    if (held_ != Qt::NoButton)
        gestureStart_ = form_.takeSnapshot();
    else
        gestureStart_.reset();
}

void BoardHistory::push(const WindowSnapshot& before, const WindowSnapshot& after, const QString& name)
{
    if (!sameBoard(before.board, after.board))
        stack_.push(new BoardChange(form_, before, after, name));
}

QString changeName(const WindowSnapshot& before, const WindowSnapshot& after)
{
    if (before.board.hsize != after.board.hsize || before.board.vsize != after.board.vsize)
        return "Change size";
    int numbersPlaced = 0;
    int numbersRemoved = 0;
    int wallsDrawn = 0;
    int wallsErased = 0;
    int stepsBefore = 0;
    int stepsAfter = 0;
    bool pathChanged = false;
    for (int i = 1; i <= maxCells; ++i) {
        const TCell& b = before.board.cells[i];
        const TCell& a = after.board.cells[i];
        if (a.number != b.number)
            ++(a.number != 0 ? numbersPlaced : numbersRemoved);
        wallsDrawn += bitCount(a.walls & ~b.walls & 0xffu);
        wallsErased += bitCount(b.walls & ~a.walls & 0xffu);
        stepsBefore += b.outDir != 0;
        stepsAfter += a.outDir != 0;
        pathChanged = pathChanged || !samePathLinks(a, b);
    }
    if (numbersPlaced > 0 && numbersRemoved == 0)
        return "Place number";
    if (numbersRemoved > 0 && numbersPlaced == 0)
        return "Remove number";
    if (wallsDrawn > 0 && wallsErased == 0)
        return "Draw wall";
    if (wallsErased > 0 && wallsDrawn == 0)
        return "Erase wall";
    if (stepsAfter < stepsBefore)
        return "Take back path";
    if (pathChanged)
        return "Draw path";
    return "Change board";
}

}  // namespace lum
