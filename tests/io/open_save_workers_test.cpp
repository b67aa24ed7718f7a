// The open and save workers over an in-memory seam: result codes, the puzzle's name, the "L_" prefix,
// the proposed name, and what a cancelled, refused or failed command leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>

#include "core/board.h"
#include "io/file_format.h"
#include "io/open_save_workers.h"
#include "io/puzzle_load.h"
#include "tests/io/file_fixtures.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::emptyBoard;
using lum::test::numberedBoard;
using lum::test::packedBytes;
using lum::test::recordSnakePath;

using Bytes = std::vector<std::uint8_t>;

namespace {

// Dialogs that answer from a script and files kept in memory.
class FakeFiles : public PuzzleFiles {
public:
    std::string choice;                  // what the next dialog returns; empty cancels
    std::deque<std::string> choices;     // what the next dialogs return, one each, before `choice`
    std::map<std::string, Bytes> files;  // path to content
    bool writeFails = false;
    bool replaceAllowed = true;          // the answer to the question whether a file may be replaced

    int dialogsShown = 0;
    std::optional<std::string> proposed;  // what the last save dialog was offered
    std::size_t asked = 0;                // the bytes the last read asked for at most
    std::vector<std::string> written;
    std::vector<std::string> askedToReplace;  // the files the question named

    std::string chooseOpenFile() override
    {
        ++dialogsShown;
        return choice;
    }
    std::string chooseSaveFile(const std::string& offered) override
    {
        ++dialogsShown;
        proposed = offered;
        if (choices.empty())
            return choice;
        const std::string next = choices.front();
        choices.pop_front();
        return next;
    }
    bool readStart(const std::string& path, std::size_t maxBytes, Bytes& bytes) override
    {
        asked = maxBytes;
        const auto it = files.find(path);
        if (it == files.end())
            return false;
        bytes.assign(it->second.begin(), it->second.begin() + std::min(maxBytes, it->second.size()));
        return true;
    }
    bool mayWrite(const std::string& path) override
    {
        if (files.count(path) == 0)
            return true;
        askedToReplace.push_back(path);
        return replaceAllowed;
    }
    bool writeFile(const std::string& path, const Bytes& bytes) override
    {
        if (writeFails)
            return false;
        written.push_back(path);
        files[path] = bytes;
        return true;
    }
};

std::string inFolder(const std::string& folder, const std::string& name)
{
    return (std::filesystem::path(folder) / name).string();
}

class PuzzleFilesTest : public testing::Test {
protected:
    PuzzleFilesTest()
    {
        emptyBoard(6, 6);
        gameName.clear();
        proposedSaveFile.clear();
    }

    FakeFiles files;
};

// A board that every refused open must leave as it is, and the name that must stay.
struct Kept {
    TCell cells[maxCells + 1];
    std::uint8_t hsize, vsize;
    std::string name;

    Kept() : hsize(lum::hsize), vsize(lum::vsize), name(gameName) { std::memcpy(cells, lum::cells, sizeof cells); }
    bool same() const
    {
        return std::memcmp(cells, lum::cells, sizeof cells) == 0 && hsize == lum::hsize && vsize == lum::vsize
            && name == gameName;
    }
};

}  // namespace

TEST_F(PuzzleFilesTest, OpenTakesTheFilesSizeAndTheNameWithoutItsFirstTwoCharacters)
{
    numberedBoard(4, 3, {{1, 1}, {12, 2}});
    const Bytes puzzle = packedBytes();
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/d/L_abc", "abc"},
        {"/d/puzzle1", "zzle1"},
        {"/L_d/xyz", "z"},
        {"/d/L_", ""},
        {"/d/x", ""},
        {"/d/\xC3\xA4\xC3\xB6rt", "rt"},  // two characters of two bytes each
        {"L_rel", "rel"},
    };
    for (const auto& c : cases) {
        emptyBoard(6, 6);
        files.files[c.path] = puzzle;
        files.choice = c.path;
        EXPECT_EQ(openPuzzle(files), openOk) << c.path;
        EXPECT_EQ(gameName, c.name) << c.path;
        EXPECT_EQ(hsize, 4);
        EXPECT_EQ(vsize, 3);
        EXPECT_EQ(cells[12].number, 2);
    }
    EXPECT_EQ(files.asked, static_cast<std::size_t>(maxFileBytes));
}

TEST_F(PuzzleFilesTest, AFailedOrCancelledOpenLeavesBoardSizeAndNameAsTheyWere)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    Bytes damagedEnd = packedBytes();
    damagedEnd.back() = 0;
    Bytes tooWide = packedBytes();
    tooWide[4] = 11;
    Bytes lowercase = packedBytes();
    std::memcpy(lowercase.data(), "lumx", 4);
    files.files = {{"/d/L_end", damagedEnd}, {"/d/L_wide", tooWide}, {"/d/L_type", lowercase}, {"/d/L_empty", {}}};

    numberedBoard(5, 4, {{1, 1}, {7, 2}, {20, 3}});
    recordSnakePath();
    gameName = "before";
    const Kept kept;
    const struct {
        const char* choice;
        OpenResult result;
    } cases[] = {
        {"", openCancelled},
        {"/d/L_missing", openReadError},
        {"/d/L_type", openWrongType},
        {"/d/L_empty", openWrongType},
        {"/d/L_end", openFormatError},
        {"/d/L_wide", openFormatError},
    };
    for (const auto& c : cases) {
        fileBuffer[7] = 0x1234;
        files.choice = c.choice;
        EXPECT_EQ(openPuzzle(files), c.result) << c.choice;
        EXPECT_TRUE(kept.same()) << c.choice;
        if (c.result == openCancelled || c.result == openReadError) {
            EXPECT_EQ(fileBuffer[7], 0u) << "every open starts from a cleared buffer";
        }
    }
}

TEST_F(PuzzleFilesTest, SaveAddsThePrefixUnlessTheNameHasItExactlyAndProposesTheFileWritten)
{
    const struct {
        const char* chosen;
        const char* file;
        const char* name;
    } cases[] = {
        {"abc", "L_abc", "abc"},
        {"L_abc", "L_abc", "L_abc"},
        {"xL_abc", "L_xL_abc", "xL_abc"},
        {"l_abc", "L_l_abc", "l_abc"},
        {"L-abc", "L_L-abc", "L-abc"},
    };
    std::string lastFile;
    for (const auto& c : cases) {
        files.choice = inFolder("/tmp/D", c.chosen);
        files.written.clear();
        EXPECT_EQ(savePuzzle(files), saveOk) << c.chosen;
        ASSERT_TRUE(files.proposed.has_value());
        EXPECT_EQ(*files.proposed, lastFile) << c.chosen;
        const std::string file = inFolder("/tmp/D", c.file);
        EXPECT_EQ(files.written, std::vector<std::string>{file}) << c.chosen;
        EXPECT_EQ(gameName, c.name) << c.chosen;
        EXPECT_EQ(proposedSaveFile, file) << c.chosen;
        lastFile = file;
    }
}

TEST_F(PuzzleFilesTest, SaveWritesTheWholeBoardWithItsPathAndOpenRestoresIt)
{
    numberedBoard(6, 6, {{1, 1}, {14, 2}, {31, 3}});
    lum::test::addWall(8, dirRight);
    recordSnakePath();
    const Bytes expected = packedBytes();
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);

    files.choice = "/d/L_round";
    ASSERT_EQ(savePuzzle(files), saveOk);
    EXPECT_EQ(files.files["/d/L_round"].size(), 156u);
    EXPECT_EQ(files.files["/d/L_round"], expected);

    emptyBoard(3, 3);
    ASSERT_EQ(openPuzzle(files), openOk);
    EXPECT_EQ(hsize, 6);
    EXPECT_EQ(vsize, 6);
    EXPECT_EQ(std::memcmp(before + 1, cells + 1, 36 * sizeof(TCell)), 0);
    EXPECT_EQ(gameName, "round");
}

TEST_F(PuzzleFilesTest, ACancelledOrFailedSaveWritesNothingAndKeepsTheCaptionsName)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    gameName = "before";

    files.choice = "";
    EXPECT_EQ(savePuzzle(files), saveCancelled);
    EXPECT_EQ(gameName, "before");
    EXPECT_TRUE(proposedSaveFile.empty());

    // The name as chosen is taken before the write, as a confirmed dialog always does; the window
    // shows it only after a successful save.
    files.choice = "/d/abc";
    files.writeFails = true;
    EXPECT_EQ(savePuzzle(files), saveWriteError);
    EXPECT_TRUE(files.files.empty());
    EXPECT_EQ(proposedSaveFile, inFolder("/d", "L_abc"));
}

TEST_F(PuzzleFilesTest, SaveAsksAboutTheFileItWritesAndANoBringsTheDialogBackWithTheNameChosen)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    gameName = "before";
    const Bytes victim = {1, 2, 3};
    files.files["/d/L_victim"] = victim;
    files.files["/d/link"] = victim;

    // "victim" is not there, but "L_victim" would be written: the question names it; No brings the
    // dialog back with the name as chosen, and a cancel there writes nothing and keeps the names.
    files.replaceAllowed = false;
    files.choices = {"/d/victim", ""};
    EXPECT_EQ(savePuzzle(files), saveCancelled);
    EXPECT_EQ(files.askedToReplace, std::vector<std::string>{"/d/L_victim"});
    EXPECT_EQ(files.dialogsShown, 2);
    EXPECT_EQ(files.proposed, "/d/victim");
    EXPECT_TRUE(files.written.empty());
    EXPECT_EQ(files.files["/d/L_victim"], victim);
    EXPECT_EQ(gameName, "before");
    EXPECT_TRUE(proposedSaveFile.empty());

    // "link" is there but "L_link" is written, which is not: no question.
    files.askedToReplace.clear();
    files.choice = "/d/link";
    EXPECT_EQ(savePuzzle(files), saveOk);
    EXPECT_TRUE(files.askedToReplace.empty());
    EXPECT_EQ(files.written, std::vector<std::string>{"/d/L_link"});
    EXPECT_EQ(files.files["/d/link"], victim);

    // Yes replaces it.
    files.replaceAllowed = true;
    files.written.clear();
    files.choice = "/d/victim";
    EXPECT_EQ(savePuzzle(files), saveOk);
    EXPECT_EQ(files.askedToReplace, std::vector<std::string>{"/d/L_victim"});
    EXPECT_EQ(files.written, std::vector<std::string>{"/d/L_victim"});
    EXPECT_EQ(gameName, "victim");
}

TEST_F(PuzzleFilesTest, ANumberAbove15IsRefusedBeforeAnyDialogAndNoFileIsTouched)
{
    emptyBoard(4, 4);
    for (int i = 1; i <= 16; ++i)
        cells[i].number = static_cast<std::uint8_t>(i);
    files.choice = "/d/L_big";
    EXPECT_EQ(savePuzzle(files), saveNumbersTooLarge);
    EXPECT_EQ(files.dialogsShown, 0);
    EXPECT_TRUE(files.files.empty());

    cells[16].number = maxFileNumber;
    cells[15].number = 0;
    EXPECT_EQ(savePuzzle(files), saveOk);
}
