// Escaping file names for lum-cli's text lines.
#include "cli/printable_name.h"

#include <cstdio>

namespace lum::cli {

std::string printableName(const std::string& name)
{
    std::string shown;
    for (const char ch : name) {
        // With a signed char, bytes from 0x80 up would be negative and count as control characters
        // below. As unsigned values they pass unchanged, which keeps UTF-8 names readable.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': shown += "\\\\"; break;
        case '\n': shown += "\\n"; break;
        case '\r': shown += "\\r"; break;
        case '\t': shown += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                // Backslash, x, two hex digits and the closing null fill this exactly.
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
                shown += escaped;
            } else {
                shown += ch;
            }
        }
    }
    return shown;
}

}  // namespace lum::cli
