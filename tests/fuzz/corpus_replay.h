// How the corpus replay hands one corpus file to the target it is linked with.
#pragma once

#include <string>

namespace lum::fuzz {

// Runs the target on the file at `path`, as the fuzzer would run it on the file's bytes.
void replayCorpusFile(const std::string& path);

}  // namespace lum::fuzz
