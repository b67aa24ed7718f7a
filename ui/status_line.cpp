// The status line: the message as far as it fits, the whole message told and in the tooltip.
#include "ui/status_line.h"

#include <QHelpEvent>
#include <QToolTip>

namespace lum {

// Keeps the board's message, shown and whole, beside the label's own text, which a run's text can
// replace for a time. Setting either ends in messageShown, with the full text and whether it was
// cut.
StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void StatusLine::setText(const QString& text)
{
    setText(text, text);
}

void StatusLine::setText(const QString& shown, const QString& whole)
{
    shown_ = shown;
    whole_ = whole;
    QLabel::setText(shown);
    emit messageShown(whole, isCut());
}

void StatusLine::showRun(const QString& text)
{
    QLabel::setText(text);
    emit messageShown(text, !holds(text));
}

bool StatusLine::isCut() const
{
    // After showRun has put another text in the label the comparison fails, so the tooltip does
    // not offer the board's message.
    return text() == shown_ && (shown_ != whole_ || !holds(shown_));
}

bool StatusLine::holds(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) <= contentsRect().width();
}

bool StatusLine::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && isCut()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole_, this);
        return true;
    }
    return QLabel::event(event);
}

}  // namespace lum
