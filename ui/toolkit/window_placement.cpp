// Placing a top-level window on its screen.
#include "ui/toolkit/window_placement.h"

#include <QScreen>
#include <QWidget>

namespace lum {

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    window.move(free.center() - window.rect().center());
}

}  // namespace lum
