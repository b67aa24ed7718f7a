// What a widget shows: a bitmap that handlers may draw on at any time and that paint events copy to the screen,
// at the screen's pixel ratio.
#pragma once

#include "ui/toolkit/bitmap.h"

#include <functional>

class QPaintEvent;
class QWidget;

namespace lum {

class Surface {
public:
    Surface(QWidget& widget, const QColor& background);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Drawing here shows on the widget: every change schedules a repaint of its rectangle.
    Canvas& canvas();
    // The widget's picture, always the widget's size and at its pixel ratio. When the ratio changes, the
    // picture is resampled until the paint handler draws it anew.
    const Bitmap& bitmap();

    // Runs the paint handler, which may draw on the canvas, then copies the exposed part to the screen.
    void paint(QPaintEvent& event, const std::function<void()>& handler);

private:
    void fitWidget();

    QWidget& widget_;
    QColor background_;  // of the pixels the widget gains when it grows
    Bitmap bitmap_;
    bool painting_ = false;  // the paint event copies everything the handler draws
};

}  // namespace lum
