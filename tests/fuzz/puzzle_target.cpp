// The libFuzzer entry point for the puzzle file reader; the replay loads each file by its path, as
// lum-cli loads it.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/puzzle_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lum::fuzz::exercisePuzzleBytes(data, size);
    return 0;
}

void lum::fuzz::replayCorpusFile(const std::string& path)
{
    exercisePuzzleFile(path);
}
