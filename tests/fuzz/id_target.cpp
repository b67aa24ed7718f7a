// The libFuzzer entry point for the puzzle ID reader; the replay hands it each file's text.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/id_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lum::fuzz::exerciseIdText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

void lum::fuzz::replayCorpusFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    exerciseIdText(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}
