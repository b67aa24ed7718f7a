// Undo and redo of every change of the board. The window's commands run through runCommand and make
// one entry each; any other input on the window (a press on the board, a key, a shortcut made for the
// window) opens a gesture that makes one entry when it ends and the board differs, so new input
// handlers are covered without calling anything here.
#pragma once

#include "ui/window_snapshot.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <optional>

namespace lum {

class TForm1;

class BoardHistory : public QObject {
    Q_OBJECT
public:
    // Watches the input of the form and of every control on it.
    explicit BoardHistory(TForm1& form);
    ~BoardHistory() override;

    // Runs a command of the window; a change of the board it makes is one entry called `name`. A
    // command run inside another (stop while solve searches) is part of the outer one, and so is
    // everything a running search does: its slices make no entries, its outcome makes one.
    void runCommand(const QString& name, const std::function<void()>& command);

    // Whether there is an entry to undo (redo) and no search runs; the stack's index and the form's
    // commandsChanged tell when they change.
    bool canUndo() const;
    bool canRedo() const;
    // Nothing while a command or a search is under way. A gesture under way is first made an entry.
    void undo();
    void redo();

    // The board as it stands is the one last opened, saved or made: the stack's clean state, to which
    // undo and redo may come back. Inside a command it marks the board the command began with when
    // that is still there, else the board the command leaves.
    void markSaved();
    // The board as it stands is not the one last opened, saved or made: a board taken up at the start
    // that had changes no file holds.
    void markUnsaved();
    // Whether the board differs from the one last marked saved; a gesture under way is first made an
    // entry. The stack's cleanChanged tells when it changes.
    bool boardChanged();

    // The entries, the newest last.
    const QUndoStack& stack() const { return stack_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void travel(void (QUndoStack::*step)());  // an undo or a redo
    bool onForm(QObject* object) const;
    void beginGesture();
    void queueSettle();
    void settleGesture();
    // Makes an entry of what the open gesture changed so far; a gesture whose button is still held
    // goes on from the board as it is now, any other ends.
    void recordGesture();
    void restartGesture();
    void push(const WindowSnapshot& before, const WindowSnapshot& after, const QString& name);

    TForm1& form_;
    QUndoStack stack_;
    std::optional<WindowSnapshot> gestureStart_;  // the board when the open gesture began
    Qt::MouseButtons held_;                       // the buttons held on the form
    bool settleQueued_ = false;                   // the input that may end the gesture has come
    int commandDepth_ = 0;                        // commands under way, one inside the other
    BoardState commandStart_{};                   // the board the outermost command under way began with
    bool savedByCommand_ = false;                 // the board that command leaves is marked saved
};

// The name of an entry made by a gesture, from what it changed: "Place number", "Draw wall", ...
QString changeName(const WindowSnapshot& before, const WindowSnapshot& after);

}  // namespace lum
