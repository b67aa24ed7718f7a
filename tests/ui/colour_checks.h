// Checks on colours smoothed between two others.
#pragma once

#include <QRgb>

#include <algorithm>

namespace lum::test {

// Whether every channel of the colour lies between those of a and b, as a blend of the two does.
inline bool between(QRgb colour, QRgb a, QRgb b)
{
    const auto within = [](int v, int p, int q) { return v >= std::min(p, q) && v <= std::max(p, q); };
    return within(qRed(colour), qRed(a), qRed(b)) && within(qGreen(colour), qGreen(a), qGreen(b))
           && within(qBlue(colour), qBlue(a), qBlue(b));
}

}  // namespace lum::test
