// lum-cli id, and puzzle IDs given wherever a file is.
#include <gtest/gtest.h>

#include "tests/cli/cli_run.h"

using lum::test::CliRun;
using lum::test::runLumCli;
using lum::test::TempDir;
using lum::test::writePuzzle;

TEST(IdCommand, PrintsTheIdOfOnePuzzleOrNamesEach)
{
    TempDir dir;
    const std::string a = writePuzzle(dir, "L_a", 3, 3, {{1, 1}, {9, 2}});
    const std::string b = writePuzzle(dir, "L_b", 4, 3, {{1, 1}, {5, 2}, {12, 3}});
    const CliRun one = runLumCli({"id", a});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, "3x3-1g2\n");
    const CliRun two = runLumCli({"id", a, b});
    EXPECT_EQ(two.out, a + ": 3x3-1g2\n" + b + ": 4x3-1c2f3\n");
}

// An argument that begins like an ID and names no file is read as a puzzle ID by every command.
TEST(IdCommand, EveryCommandTakesAnIdInPlaceOfAFile)
{
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"id", "4x3-1c2f3-dh"}, 0, "4x3-1c2f3-dh\n", ""},
        {{"check", "3x3-1g2"}, 0, "3x3-1g2: start cell 1, end cell 9, highest number 2; numbering passed; parity precheck passed\n", ""},
        {{"solve", "--json", "--engine", "step", "3x3-1g2"}, 0, "\"status\":\"solved\",\"engine\":\"step\",\"tries\":14", ""},
        {{"solve", "--json", "3x3-1h2"}, 2, "\"status\":\"error\"", "lum-cli: 3x3-1h2: Bad puzzle ID: its cells add up to 10, not 9.\n"},
        {{"show", "3x3-0h1"}, 2, "", "lum-cli: 3x3-0h1: Bad puzzle ID: numbers run from 1 to 100.\n"},
        {{"check", "3x3-nothing-here"}, 2, "", "Bad puzzle ID: its cells add up to 14, not 9."},
    };
    for (const auto& c : cases) {
        const CliRun run = runLumCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

// A file whose name looks like an ID is still a file.
TEST(IdCommand, AFileNamedLikeAnIdIsReadAsAFile)
{
    TempDir dir;
    const std::string file = writePuzzle(dir, "5x5-1x2", 3, 3, {{1, 1}, {9, 2}});
    const CliRun run = runLumCli({"id", file});
    EXPECT_EQ(run.out, "3x3-1g2\n");
}
