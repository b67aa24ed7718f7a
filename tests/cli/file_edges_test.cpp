// lum-cli at the edges of its files: special files refused at once, a failed standard output,
// Ctrl-C while an open waits, file names with control characters, and what --save does with
// links, special files, long and empty names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_app.h"
#include "cli/json_text.h"
#include "cli/printable_name.h"
#include "cli/stop_signal.h"
#include "tests/cli/cli_run.h"
#include "tests/io/non_regular_files.h"

using namespace lum;
using lum::test::CliRun;
using lum::test::linesOf;
using lum::test::namesIn;
using lum::test::readAll;
using lum::test::runLumCli;
using lum::test::TempDir;
using lum::test::writePuzzle;

namespace fs = std::filesystem;

// Puts lum-cli before files that are not plain readable puzzles and outputs that can't be written,
// and checks that it ends promptly with one clear line on the error stream. Status 2 marks a
// failed read or write, 130 an interrupted run. The first tests are about reading and output, the
// later ones about names and saving. The saving tests also list the folder afterwards, since a
// save must leave no temporary file behind.
TEST(FileEdges, ASpecialFileIsAReadErrorAtOnceInEveryCommand)
{
    const lum::test::HangGuard guard;  // reading the FIFO would wait for a writer for ever
    TempDir dir;
    for (const auto& f : lum::test::specialFilesToRead(dir.path())) {
        for (const char* command : {"solve", "check", "show"}) {
            const CliRun run = runLumCli({command, f.path});
            EXPECT_EQ(run.status, 2) << f.what << ' ' << command;
            EXPECT_EQ(run.out, "") << f.what << ' ' << command;
            EXPECT_EQ(run.err, "lum-cli: " + f.path + ": Read error. (not a regular file)\n")
                << f.what << ' ' << command;
        }
        const CliRun json = runLumCli({"solve", "--json", f.path});
        EXPECT_NE(json.out.find("\"status\":\"error\""), std::string::npos) << json.out;
        // The JSON message is the bare text; the reason in brackets, not a regular file, appears
        // on the error stream.
        EXPECT_NE(json.out.find("\"message\":\"Read error.\""), std::string::npos) << json.out;
    }
}

TEST(FileEdges, AFailedStandardOutputIsStatusTwoWithOneLine)
{
    TempDir dir;
    const std::string puzzle = writePuzzle(dir, "L_a", 3, 3, {{1, 1}, {7, 2}});
    const std::vector<std::vector<std::string>> commands = {
        {"solve", "--json", puzzle}, {"solve", puzzle}, {"check", puzzle}, {"show", puzzle}, {"--help"},
        {"generate", "3x3", "--seed", "1", "-o", (dir.path() / "L_new").string()},
    };
    for (const auto& args : commands) {
        // The arguments are put together by hand because runLumCli collects output in string
        // streams, which can't fail in this way.
        std::vector<const char*> argv = {"lum-cli"};
        for (const std::string& a : args)
            argv.push_back(a.c_str());
        // On Linux, /dev/full opens normally but refuses what is written to it. A short output
        // stays in the stream's buffer until it is flushed, so the error may appear only then,
        // after the command's own work is done.
        std::ofstream full("/dev/full");
        ASSERT_TRUE(full.is_open());
        std::ostringstream err;
        EXPECT_EQ(cli::runCli(static_cast<int>(argv.size()), argv.data(), full, err), 2) << args[0];
        EXPECT_EQ(err.str(), "lum-cli: standard output: write error\n") << args[0];
    }
}

TEST(FileEdges, CtrlCWhileAnOpenWaitsStopsWithoutReadingTheFilesAfterIt)
{
    TempDir dir;
    const std::string leased = writePuzzle(dir, "L_leased", 3, 3, {{1, 1}, {7, 2}});
    const std::string other = writePuzzle(dir, "L_other", 3, 3, {{1, 1}, {7, 2}});
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"check", leased, other}, ""},
        {{"show", leased, other}, ""},
        {{"solve", leased, other}, ""},
        {{"solve", "--json", leased, other}, "stopped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.out[0] ? " --json" : ""));
        // The lease makes an open of this file wait, so the interrupt arrives while the command is
        // still inside the open. A new one is taken for each case.
        const lum::test::LeasedFile lease(leased);
        if (!lease.held())
            GTEST_SKIP() << "the system grants no lease here";
        CliRun run;
        {
            const lum::test::InterruptAfter ctrlC(std::chrono::milliseconds(100), [] { cli::stopRequested = 1; });
            run = runLumCli(c.args);
        }
        // The flag is shared by the whole process; left at 1, it would stop the next case at once.
        cli::stopRequested = 0;
        // 130 is the shell's usual status for Ctrl-C: 128 plus signal number 2.
        EXPECT_EQ(run.status, 130);
        EXPECT_EQ(run.err, "lum-cli: " + leased + ": Open stopped.\n");
        // The case's text is not compared; that it isn't empty marks the JSON case. There one
        // object appears for the leased file and none for the file after it.
        if (c.out[0]) {
            ASSERT_EQ(linesOf(run.out).size(), 1u) << run.out;
            const std::string start = "{\"file\":" + cli::jsonString(leased) + ",\"status\":\"stopped\"";
            EXPECT_EQ(run.out.rfind(start, 0), 0u) << run.out;
            EXPECT_NE(run.out.find("\"message\":\"Open stopped.\""), std::string::npos) << run.out;
        } else {
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(FileEdges, FileNamesWithControlCharactersStayOnOneLine)
{
    EXPECT_EQ(cli::printableName("L_plain name"), "L_plain name");
    // The backslash is doubled too, so a line break in a name can be told from a backslash
    // followed by the letter n.
    EXPECT_EQ(cli::printableName("a\nb\tc\rd\\e"), "a\\nb\\tc\\rd\\\\e");
    // The length 4 keeps the zero byte in the string.
    EXPECT_EQ(cli::printableName(std::string("\x01\x1b\x7f\0", 4)), "\\x01\\x1b\\x7f\\x00");
    EXPECT_EQ(cli::printableName("caf\xc3\xa9"), "caf\xc3\xa9");

    TempDir dir;
    const std::string missing = (dir.path() / "L_two\nlines").string();
    const CliRun run = runLumCli({"check", missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "lum-cli: " + dir.path().string() + "/L_two\\nlines: Read error. (No such file or directory)\n");

    const std::string odd = writePuzzle(dir, "L_odd\tname", 3, 3, {{1, 1}, {7, 2}});
    for (const char* command : {"solve", "check", "show"}) {
        const CliRun shown = runLumCli({command, odd});
        EXPECT_EQ(shown.status, 0) << command;
        EXPECT_EQ(shown.out.rfind(dir.path().string() + "/L_odd\\tname: ", 0), 0u) << shown.out;
    }
}

TEST(FileEdges, SaveReplacesALinksTargetAndKeepsTheLink)
{
    TempDir dir;
    const std::string puzzle = writePuzzle(dir, "L_a", 3, 3, {{1, 1}, {7, 2}});
    fs::create_directory(dir.path() / "kept");
    const std::string target = dir.write("kept/L_target", {7, 7, 7});
    const fs::path link = dir.path() / "L_link";
    // A relative link counts from the folder that holds it, not from the working folder, so the
    // save has to resolve it the same way.
    fs::create_symlink("kept/L_target", link);
    const CliRun run = runLumCli({"solve", puzzle, "--save", link.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(link));
    // The target held 3 bytes before; 48 is the size of a saved 3 x 3 puzzle, so the new content
    // went through the link.
    EXPECT_EQ(readAll(target).size(), 48u);
    EXPECT_NE(runLumCli({"show", link.string()}).out.find("recorded path of 9 cells"), std::string::npos);
    EXPECT_EQ(namesIn(dir.path() / "kept"), std::vector<std::string>{"L_target"});
}

TEST(FileEdges, SaveRefusesSpecialFilesAndEmptyNamesAndTakesTheLongestName)
{
    TempDir dir;
    const std::string puzzle = writePuzzle(dir, "L_a", 3, 3, {{1, 1}, {7, 2}});
    const std::vector<lum::test::SpecialFile> specialFiles = lum::test::madeSpecialFiles(dir.path());
    // Listed after the special files are made, so that the comparison below shows just what the
    // saves left behind.
    const std::vector<std::string> before = namesIn(dir.path());
    for (const auto& f : specialFiles) {
        // symlink_status looks at the entry itself without following links, so a link replaced by
        // a regular file would be noticed.
        const auto type = fs::symlink_status(f.path).type();
        const CliRun run = runLumCli({"solve", puzzle, "--save", f.path});
        EXPECT_EQ(run.status, 2) << f.what;
        EXPECT_EQ(linesOf(run.err), std::vector<std::string>{"lum-cli: " + f.path + ": not saved: not a regular file"})
            << f.what;
        EXPECT_EQ(fs::symlink_status(f.path).type(), type) << f.what;
    }
    EXPECT_EQ(namesIn(dir.path()), before);  // no temporary file left

    const CliRun empty = runLumCli({"solve", puzzle, "--save", ""});
    EXPECT_EQ(empty.status, 2);
    // The empty output shows that the name is refused before any solution is printed.
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "lum-cli: --save needs a file name\n");
    const CliRun noOutput = runLumCli({"generate", "3x3", "-o", ""});
    EXPECT_EQ(noOutput.status, 2);
    EXPECT_EQ(noOutput.err, "lum-cli: generate: --output needs a file name\n");

    // 2 + 253 gives 255 bytes, the longest file name common Linux file systems take. A temporary
    // file named by adding to this name would be too long.
    const std::string longest = (dir.path() / ("L_" + std::string(253, 'x'))).string();
    EXPECT_EQ(runLumCli({"solve", puzzle, "--save", longest}).status, 0);
    EXPECT_EQ(readAll(longest).size(), 48u);
    // This time the file exists already, so replacing one with the longest name is covered as well
    // as creating it.
    EXPECT_EQ(runLumCli({"generate", "3x3", "--seed", "1", "-o", longest}).status, 0);
    EXPECT_EQ(runLumCli({"check", longest}).status, 0);
}
