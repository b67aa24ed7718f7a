// What the status bar below the form shows: the form's notes, and the whole of a message that the
// status line cuts, wrapped over as many lines as it needs. The latest of them stands: a note replaces
// a cut message and a cut message a note; a message that the line holds takes away a cut one but
// leaves a note, and a note goes when the form takes it back.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace lum {

class StatusBarText : public QObject {
    Q_OBJECT
public:
    // Takes its place in the bar, for the bar's life.
    explicit StatusBarText(QStatusBar& bar);

    // A note from the form; empty when the note goes.
    void showNote(const QString& text);
    // A message of the status line; `cut` when the line does not hold the whole of it.
    void showMessage(const QString& whole, bool cut);

    // What the bar shows, empty when nothing.
    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // keeps the height fitting the width

private:
    void show(const QString& text, bool note);
    void fitHeight();

    QLabel* label_;
    bool note_ = false;  // whether the text shown is a note
};

}  // namespace lum
