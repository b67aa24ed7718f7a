// The standard colours that the controls and the board are drawn in.
#pragma once

#include <QColor>

namespace lum::colours {

inline const QColor black(0, 0, 0);
inline const QColor white(255, 255, 255);
inline const QColor red(255, 0, 0);
inline const QColor blue(0, 0, 255);
inline const QColor maroon(128, 0, 0);
inline const QColor navy(0, 0, 128);
inline const QColor purple(128, 0, 128);
inline const QColor teal(0, 128, 128);
inline const QColor silver(192, 192, 192);

}  // namespace lum::colours
