// Loading a puzzle file into the board.
#include "puzzle_load.h"

#include <cerrno>
#include <cstdio>

#include "board.h"
#include "puzzle_file.h"

namespace lum {

const char* openResultText(std::uint8_t code)
{
    switch (code) {
    case openOk: return "";
    case openFormatError: return formatErrorText;
    case openWrongType: return wrongTypeText;
    default: return readErrorText;
    }
}

int readFileHead(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return errno ? errno : EIO;
    // A folder opens on some systems and fails only when read.
    bytes.resize(maxFileBytes);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    const int error = std::ferror(f) ? (errno ? errno : EIO) : 0;
    std::fclose(f);
    bytes.resize(error ? 0 : got);
    return error;
}

std::uint8_t loadPuzzle(const std::uint8_t* data, std::size_t size)
{
    fillBuffer(data, size);
    if (!magicMatches())
        return openWrongType;
    if (!unpackBoard())
        return openFormatError;
    hsize = fileHsize;
    vsize = fileVsize;
    return openOk;
}

}  // namespace lum
