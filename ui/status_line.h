// The window's status line: a label of fixed width that shows a message as far as it fits. It tells
// each message it shows, and whether it cut it, so that the window can show the message whole
// elsewhere; its tooltip shows a cut message whole.
#pragma once

#include <QLabel>
#include <QString>

namespace lum {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);

    // Shows the message, cut at the line's end when it is wider.
    void setText(const QString& text);
    // Shows `shown`, a shortened form of the message `whole`.
    void setText(const QString& shown, const QString& whole);
    // Shows what a run under way is doing ("searching..."); the message of the board stays the one
    // before, which message() and wholeMessage() still give and which the run's outcome replaces.
    void showRun(const QString& text);

    // The board's message as shown, and whole.
    const QString& message() const { return shown_; }
    const QString& wholeMessage() const { return whole_; }
    // Whether the line shows less than the whole message.
    bool isCut() const;

signals:
    // A message or a run's text was shown; `cut` when the line does not hold the whole of it.
    void messageShown(const QString& whole, bool cut);

protected:
    bool event(QEvent* event) override;  // the tooltip of a cut message is the message

private:
    bool holds(const QString& text) const;

    QString shown_;
    QString whole_;
};

}  // namespace lum
