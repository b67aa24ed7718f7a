// Running test code in the middle of a search: from the event handling between two of its slices.
#pragma once

#include "ui/Unit1.h"

#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/tag.h"

#include <QMetaObject>

#include <functional>

namespace lum::test {

// Runs `action` between two slices once the clock hand stands at `position` or beyond. An event posted
// while events are handled waits for the next round, so this looks once a slice.
inline void whenClockShows(TForm1& form, int position, std::function<void()> action)
{
    QMetaObject::invokeMethod(
        &form,
        [&form, position, action] {
            if (tagOf(form.clockbox) >= position)
                action();
            else
                whenClockShows(form, position, action);
        },
        Qt::QueuedConnection);
}

}  // namespace lum::test
