// JSON string escaping.
#include "cli/json_text.h"

#include <cstdio>

namespace lum::cli {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when there is none.
std::size_t utf8Length(const std::string& s, std::size_t i)
{
    // Plain char may be signed, and a byte such as 0xC3 would then compare as negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    std::size_t len;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    // A lone continuation byte, 0x80 to 0xBF, falls through to the last branch.
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0) low = 0xA0;   // no overlong forms
        if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length test comes first, so that a sequence cut off by the end of the text is refused
    // before its second byte is read.
    if (i + len > s.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    // Only the second byte has a narrowed range; the third and fourth may be any continuation
    // byte.
    for (std::size_t k = i + 2; k < i + len; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return len;
}

}  // namespace

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t len = utf8Length(text, i);
            out += len ? text.substr(i, len) : "\\ufffd";
            i += len ? len : 1;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    return out + "\"";
}

}  // namespace lum::cli
