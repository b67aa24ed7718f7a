// Fonts by family, character height in pixels and weight, with a stand-in for families that are missing.
#pragma once

#include <QFont>
#include <QString>

namespace lum {

// Metric-compatible with Arial and close to MS Sans Serif, and installed with the program's packages.
inline const char* const fallbackFamily = "Liberation Sans";

// The family when it is installed, else the fallback; the height is the characters' pixel size.
QFont toolkitFont(const QString& family, int pixelHeight, bool bold);

}  // namespace lum
