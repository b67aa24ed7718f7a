// Drawing a path by hand in play mode, step by step through the cells' edge strips, and judging it.
#include "Unit1.h"

namespace lum {

std::uint8_t TForm1::zoneOf(int, int) const
{
    return zoneNone;
}

void TForm1::dragPath(DragEvent, int, int) {}

void TForm1::abandonDrag() {}

bool TForm1::canStep(std::uint8_t, std::uint8_t, std::uint8_t&) const
{
    return false;
}

void TForm1::cutPathAfter(std::uint8_t) {}

void TForm1::eraseStep(std::uint8_t, std::uint8_t) {}

void TForm1::checkPath() {}

}  // namespace lum
