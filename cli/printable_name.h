// File names as lum-cli's text lines show them.
#pragma once

#include <string>

namespace lum::cli {

// `name` for a line of text: a backslash doubled and each control character escaped (\n, \t, \r,
// or \xHH), so that any name stays on its line and reads back unambiguously.
std::string printableName(const std::string& name);

}  // namespace lum::cli
