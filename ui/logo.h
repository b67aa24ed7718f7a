// The program's logo: a 79 x 19 picture on a transparent background, drawn in code.
#pragma once

#include <QImage>

namespace lum {

QImage logoPicture();

}  // namespace lum
