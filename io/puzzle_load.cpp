// Loading a puzzle file's content into the board.
#include "io/puzzle_load.h"

#include "core/board.h"
#include "io/file_format.h"

namespace lum {

const char* openResultText(OpenResult result)
{
    switch (result) {
    case openOk: return "";
    case openFormatError: return formatErrorText;
    case openWrongType: return wrongTypeText;
    default: return readErrorText;
    }
}

OpenResult loadPuzzle(const std::uint8_t* data, std::size_t size)
{
    // magicMatches and unpackBoard take no arguments: they work on the buffer filled here, so this
    // comes first.
    fillBuffer(data, size);
    if (!magicMatches())
        return openWrongType;
    if (!unpackBoard())
        return openFormatError;
    // Taken once unpackBoard has accepted the content, so a refusal above leaves the old sizes
    // standing.
    hsize = fileHsize;
    vsize = fileVsize;
    setBorderWalls();
    return openOk;
}

}  // namespace lum
