// A player's time as the program writes it: minutes and seconds.
#pragma once

#include <string>

namespace lum {

// "2:14", "0:05", "75:03": whole minutes, then two digits of seconds.
std::string clockText(int seconds);

}  // namespace lum
