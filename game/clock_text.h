// A player's time as the program writes it: minutes and seconds.
#pragma once

#include <string>

namespace lum {

// "0:07", "12:34", "1:02:03" from an hour on; a time below zero reads as "0:00".
std::string clockText(int seconds);

}  // namespace lum
