// The libFuzzer entry point for the search engines compared on small boards.
#include <cstddef>
#include <cstdint>

#include "engines_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lum::fuzz::exerciseEngineBytes(data, size);
    return 0;
}
