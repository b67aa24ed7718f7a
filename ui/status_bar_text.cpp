// The status bar's text: notes and cut messages whole, wrapped to the bar's width.
#include "ui/status_bar_text.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace lum {

StatusBarText::StatusBarText(QStatusBar& bar) : QObject(&bar), label_(new QLabel(&bar))
{
    label_->setObjectName("statusBarText");
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    // In line with the status line's text above it.
    label_->setContentsMargins(14, 2, 14, 2);
    bar.addWidget(label_, 1);
    // The window cannot be resized: no grip.
    bar.setSizeGripEnabled(false);
    label_->installEventFilter(this);
}

void StatusBarText::showNote(const QString& text)
{
    if (!text.isEmpty())
        show(text, true);
    else if (note_)
        show({}, false);
}

void StatusBarText::showMessage(const QString& whole, bool cut)
{
    if (cut)
        show(whole, false);
    else if (!note_)
        show({}, false);
}

QString StatusBarText::text() const
{
    return label_->text();
}

void StatusBarText::show(const QString& text, bool note)
{
    note_ = note && !text.isEmpty();
    label_->setText(text);
    fitHeight();
}

bool StatusBarText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && event->type() == QEvent::Resize)
        fitHeight();
    return false;
}

void StatusBarText::fitHeight()
{
    // The window takes its height from its parts: the bar grows to the lines the text needs at the
    // label's width and shrinks back with it.
    const int height = label_->text().isEmpty() ? 0 : label_->heightForWidth(label_->width());
    if (label_->minimumHeight() != height)
        label_->setMinimumHeight(height);
}

}  // namespace lum
