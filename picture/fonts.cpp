// Fonts by family, character height in pixels and weight.
#include "picture/fonts.h"

#include <QFontDatabase>

namespace lum {

QFont toolkitFont(const QString& family, int pixelHeight, bool bold)
{
    // Without the test, fontconfig would pick some unrelated sans serif for a missing family.
    QFont font(QFontDatabase::hasFamily(family) ? family : QString(fallbackFamily));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace lum
