// Loading and saving puzzle files by their path.
#include "io/puzzle_by_path.h"

#include <vector>

#include "core/board.h"
#include "io/file_format.h"

namespace lum {

std::string PuzzleFileLoad::text() const
{
    return openResultText(code);
}

std::string PuzzleFileLoad::detail() const
{
    // A reason is added when the read itself failed, since file then holds a failed outcome.
    if (code == openReadError && !file.ok())
        return text() + " (" + file.reason() + ")";
    return text();
}

PuzzleFileLoad loadPuzzleFile(const std::string& path, const StopAsked& stopAsked)
{
    std::vector<std::uint8_t> bytes;
    // Reading stops at maxFileBytes, so a longer file is loaded from its start alone.
    if (const FileOutcome read = readRegularFileStart(path, maxFileBytes, bytes, stopAsked); !read.ok())
        return {openReadError, read};
    return {loadPuzzle(bytes.data(), bytes.size()), {}};
}

std::string PuzzleFileSave::problem() const
{
    // Tested first, since a save refused for its numbers carries a default FileOutcome, whose
    // reason says nothing of the refusal.
    if (!numbersFit)
        return "a number above " + std::to_string(maxFileNumber) + " cannot be stored in a puzzle file";
    return file.reason();
}

PuzzleFileSave savePuzzleFile(const std::string& path)
{
    if (!numbersFitFile())
        return {false, {}};
    // packBoard must run before bufferBytes, which hands out the buffer it filled.
    packBoard();
    return {true, replaceFile(path, bufferBytes())};
}

}  // namespace lum
