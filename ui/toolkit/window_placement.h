// Placing a top-level window on its screen.
#pragma once

class QWidget;

namespace lum {

// Moves the window so that it stands in the middle of its screen's free area.
void centreOnScreen(QWidget& window);

}  // namespace lum
