// lum-cli at its edges: an ID longer than any file name, a count that has no answer, a read-only
// file to save onto, a character beyond ASCII in an ID, and the version.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "tests/cli/cli_run.h"

using lum::test::CliRun;
using lum::test::readAll;
using lum::test::runLumCli;
using lum::test::TempDir;
using lum::test::withZeroes;
using lum::test::writePuzzle;

TEST(CliEdges, LongIdsCountsWithoutAnAnswerReadOnlyFilesAndTheVersion)
{
    TempDir dir;
    const std::string solvable = writePuzzle(dir, "L_solvable", 3, 3, {{1, 1}, {7, 2}});
    const std::string gap = writePuzzle(dir, "L_gap", 3, 3, {{1, 1}, {9, 3}});
    const std::string readOnly = dir.write("L_read_only", {7, 7, 7});
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string missing = (dir.path() / "L_missing").string();
    // 10 x 10 cells numbered 1 to 100 along a snake, row by row: an ID of 297 characters, longer than
    // any file name, with one solution.
    std::string longId = "10x10-";
    for (int cell = 0; cell < 100; ++cell) {
        const int row = cell / 10, column = cell % 10;
        longId += (cell > 0 ? "." : "") + std::to_string(row * 10 + (row % 2 == 0 ? column : 9 - column) + 1);
    }
    ASSERT_EQ(longId.size(), 297u);
    const std::string hugeId = "3x3-1g2-" + std::string(100000, 'a');

    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;  // with times set to 0
        std::string err;
    } cases[] = {
        {{"id", longId}, 0, longId + "\n", ""},
        {{"count", longId}, 0, longId + ": 1\n", ""},
        {{"check", hugeId}, 2, "",
         "lum-cli: " + hugeId + ": Bad puzzle ID: it is longer than any puzzle ID can be (586 characters).\n"},
        {{"id", "3x3-1g2-\xc3\xa9"}, 2, "",
         "lum-cli: 3x3-1g2-\xc3\xa9: Bad puzzle ID: unexpected character '\xc3\xa9' at position 9.\n"},
        {{"id", "3x3-1g\xf0\x9f\x98\x80"}, 2, "",
         "lum-cli: 3x3-1g\xf0\x9f\x98\x80: Bad puzzle ID: unexpected character '\xf0\x9f\x98\x80' at position 7.\n"},
        // No count is null, never 0, which would read as "no solution".
        {{"count", "--json", missing}, 2,
         R"({"file":")" + missing + R"(","solutions":null,"microseconds":0,"message":"Read error."})" "\n",
         "lum-cli: " + missing + ": Read error. (No such file or directory)\n"},
        {{"count", "--json", gap}, 1,
         R"({"file":")" + gap + R"(","solutions":null,"microseconds":0,"message":"number(s) missing"})" "\n", ""},
        {{"count", "--json", "3x3-1g2"}, 1, R"({"file":"3x3-1g2","solutions":2,"microseconds":0})" "\n", ""},
        {{"solve", solvable, "--save", readOnly}, 2, "", "lum-cli: " + readOnly + " is read-only.\n"},
        {{"generate", "3x3", "--seed", "1", "-o", readOnly}, 2, "", "lum-cli: " + readOnly + " is read-only.\n"},
        {{"--version"}, 0, "lum-cli 1\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back().substr(0, 60));
        const CliRun run = runLumCli(c.args);
        EXPECT_EQ(run.status, c.status);
        std::string out = withZeroes(run.out);
        if (c.args.front() == "solve")
            out.clear();  // the solution itself is not what is looked at here
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(readAll(readOnly), (std::vector<std::uint8_t>{7, 7, 7}));
    EXPECT_EQ(std::filesystem::status(readOnly).permissions(), std::filesystem::perms(0444));
}
