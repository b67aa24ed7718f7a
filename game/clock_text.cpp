// A player's time as the program writes it.
#include "game/clock_text.h"

#include <algorithm>

namespace lum {

std::string clockText(int seconds)
{
    seconds = std::max(seconds, 0);
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace lum
