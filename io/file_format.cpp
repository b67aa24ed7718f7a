// The file buffer and the packing of the board into its words and out of them.
#include "io/file_format.h"

#include "core/board.h"

namespace lum {

std::uint32_t fileBuffer[bufferWords];
std::uint8_t wordCount = 0;
std::uint8_t fileHsize = 0;
std::uint8_t fileVsize = 0;

namespace {

constexpr std::uint32_t magicWord = static_cast<std::uint32_t>(fileMagic[0])
    | static_cast<std::uint32_t>(fileMagic[1]) << 8 | static_cast<std::uint32_t>(fileMagic[2]) << 16
    | static_cast<std::uint32_t>(fileMagic[3]) << 24;

static_assert(maxFileNumber == 0x0F, "a cell word's number field is 4 bits wide");

std::uint32_t cellWord(const TCell& c)
{
    return (c.number & 0x0Fu) | (c.walls & 0x0Fu) << 4 | (c.inDir & 0x0Fu) << 8 | (c.outDir & 0x0Fu) << 12
        | static_cast<std::uint32_t>(c.next) << 16 | static_cast<std::uint32_t>(c.prev) << 24;
}

TCell cellFromWord(std::uint32_t w)
{
    auto field = [w](int shift, std::uint32_t mask) { return static_cast<std::uint8_t>(w >> shift & mask); };
    return TCell{field(0, 0x0F), field(4, 0x0F), field(8, 0x0F), field(12, 0x0F), field(16, 0xFF), field(24, 0xFF)};
}

bool sizeInRange(int size)
{
    return size >= minSize && size <= maxSize;
}

}  // namespace

void clearBuffer()
{
    for (std::uint32_t& w : fileBuffer)
        w = 0;
}

void packBoard()
{
    clearBuffer();
    fileBuffer[0] = magicWord;
    fileBuffer[1] = hsize | static_cast<std::uint32_t>(vsize) << 8 | static_cast<std::uint32_t>(fileVersion) << 24;
    wordCount = 2;
    for (int i = 1; i <= boardCells(); ++i)
        fileBuffer[wordCount++] = cellWord(cells[i]);
    fileBuffer[wordCount++] = endMarker;
}

bool numbersFitFile()
{
    for (int i = 1; i <= boardCells(); ++i)
        if (cells[i].number > maxFileNumber)
            return false;
    return true;
}

bool unpackBoard()
{
    fileHsize = static_cast<std::uint8_t>(fileBuffer[1] & 0x0F);
    fileVsize = static_cast<std::uint8_t>(fileBuffer[1] >> 8 & 0x0F);
    // The rest of the program relies on 3..10 (at most 100 cells), so other sizes are refused.
    if (!sizeInRange(fileHsize) || !sizeInRange(fileVsize))
        return false;
    // The end marker is tested before any cell is written, so a refused file leaves the board whole.
    const int n = fileHsize * fileVsize;
    if (fileBuffer[n + 2] != endMarker)
        return false;
    for (int i = 1; i <= n; ++i)
        cells[i] = cellFromWord(fileBuffer[i + 1]);
    // A loop or a stray link would send the path drawing, the path check or a walk along the links
    // astray; such a recorded path is dropped and the puzzle itself kept.
    if (!pathLinksSound(fileHsize, fileVsize))
        for (int i = 1; i <= n; ++i)
            cells[i].inDir = cells[i].outDir = cells[i].next = cells[i].prev = 0;
    return true;
}

bool magicMatches()
{
    return fileBuffer[0] == magicWord;
}

void fillBuffer(const std::uint8_t* data, std::size_t size)
{
    clearBuffer();
    const std::size_t count = size < static_cast<std::size_t>(maxFileBytes) ? size : maxFileBytes;
    for (std::size_t k = 0; k < count; ++k)
        fileBuffer[k / 4] |= static_cast<std::uint32_t>(data[k]) << (8 * (k % 4));
}

std::vector<std::uint8_t> bufferBytes()
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4u * wordCount);
    for (int k = 0; k < wordCount; ++k)
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<std::uint8_t>(fileBuffer[k] >> (8 * b)));
    return bytes;
}

}  // namespace lum
