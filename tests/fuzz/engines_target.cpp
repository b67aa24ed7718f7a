// The libFuzzer entry point for the search engines compared on small boards.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/engines_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lum::fuzz::exerciseEngineBytes(data, size);
    return 0;
}

void lum::fuzz::replayCorpusFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    exerciseEngineBytes(bytes.data(), bytes.size());
}
