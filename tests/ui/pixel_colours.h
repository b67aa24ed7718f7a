// The colours that the window's pixel tests look for, written out as the tests expect them.
#pragma once

#include <QColor>

namespace lum::test::pixelColours {

inline const QRgb white = qRgb(255, 255, 255);
inline const QRgb grey = qRgb(160, 160, 160);
inline const QRgb black = qRgb(0, 0, 0);
inline const QRgb silver = qRgb(192, 192, 192);
inline const QRgb blue = qRgb(0, 0, 255);
inline const QRgb red = qRgb(255, 0, 0);

}  // namespace lum::test::pixelColours
