// JSON text for lum-cli's machine-readable output.
#pragma once

#include <string>

namespace lum::cli {

// `text` as a quoted JSON string: quotes, backslashes and control characters escaped, and any
// byte that is not part of valid UTF-8 (file names may hold such bytes) replaced by U+FFFD.
std::string jsonString(const std::string& text);

}  // namespace lum::cli
