// The open and save workers.
#include "io/open_save_workers.h"

#include <filesystem>

#include "core/board.h"
#include "io/file_format.h"
#include "io/puzzle_load.h"

namespace lum {

std::string gameName;
std::string proposedSaveFile;

namespace {

namespace fs = std::filesystem;

// The name without its first `count` characters; a character of a UTF-8 name may take several bytes.
std::string withoutFirstCharacters(const std::string& name, int count)
{
    std::size_t k = 0;
    for (int c = 0; c < count && k < name.size(); ++c)
        do
            ++k;
        while (k < name.size() && (static_cast<unsigned char>(name[k]) & 0xC0) == 0x80);
    return name.substr(k);
}

bool hasFilePrefix(const std::string& name)
{
    return name.compare(0, sizeof filePrefix - 1, filePrefix) == 0;
}

}  // namespace

OpenResult openPuzzle(PuzzleFiles& files)
{
    clearBuffer();
    const std::string path = files.chooseOpenFile();
    if (path.empty())
        return openCancelled;
    std::vector<std::uint8_t> bytes;
    if (!files.readStart(path, maxFileBytes, bytes))
        return openReadError;
    const OpenResult result = loadPuzzle(bytes.data(), bytes.size());
    if (result == openOk)
        gameName = withoutFirstCharacters(fs::u8path(path).filename().u8string(), 2);
    return result;
}

SaveResult savePuzzle(PuzzleFiles& files)
{
    // Refused before the dialog: such a board would not come back as it was saved.
    if (!numbersFitFile())
        return saveNumbersTooLarge;
    packBoard();
    std::string offered = proposedSaveFile;
    for (;;) {
        const std::string chosen = files.chooseSaveFile(offered);
        if (chosen.empty())
            return saveCancelled;
        const fs::path path = fs::u8path(chosen);
        const std::string name = path.filename().u8string();
        const std::string fileName = hasFilePrefix(name) ? name : filePrefix + name;
        const std::string file = (path.parent_path() / fs::u8path(fileName)).make_preferred().u8string();
        // The question names the file written, which the dialog did not see.
        if (!files.mayWrite(file)) {
            offered = chosen;
            continue;
        }
        gameName = name;
        proposedSaveFile = file;
        return files.writeFile(proposedSaveFile, bufferBytes()) ? saveOk : saveWriteError;
    }
}

}  // namespace lum
