// A player's time as the program writes it.
#include "game/clock_text.h"

#include <cstdio>

namespace lum {

std::string clockText(int seconds)
{
    const int s = seconds < 0 ? 0 : seconds;
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

}  // namespace lum
