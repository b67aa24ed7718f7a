// The libFuzzer entry point for the puzzle file reader.
#include <cstddef>
#include <cstdint>

#include "puzzle_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lum::fuzz::exercisePuzzleBytes(data, size);
    return 0;
}
