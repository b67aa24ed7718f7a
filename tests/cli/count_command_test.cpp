// lum-cli count: none, one, or two or more solutions, as text and as JSON, and its exit status.
#include <gtest/gtest.h>


#include "tests/cli/cli_run.h"

using lum::test::CliRun;
using lum::test::linesOf;
using lum::test::runLumCli;
using lum::test::TempDir;
using lum::test::withZeroes;
using lum::test::writePuzzle;

// Checks that count tells zero, one and several solutions apart and that its exit status is 0 just
// when the named puzzles have one solution each. A puzzle with another count or with missing
// numbers gives 1, an unreadable file 2. Puzzle IDs and file names can be mixed in one call.
TEST(CountCommand, TellsNoneOneAndMoreApart)
{
    TempDir dir;
    // Cells 1 and 16 have the same checkerboard colour, but a path over 16 cells must end on the
    // other one, so no solution exists.
    const std::string none = writePuzzle(dir, "L_none", 4, 4, {{1, 1}, {16, 2}});
    // The numbers fix the place of all nine cells, which leaves a single path.
    const std::string one =
        writePuzzle(dir, "L_one", 3, 3, {{1, 1}, {2, 2}, {3, 3}, {6, 4}, {5, 5}, {4, 6}, {7, 7}, {8, 8}, {9, 9}});
    const std::string many = writePuzzle(dir, "L_many", 4, 4, {{1, 1}, {4, 2}});
    const std::string gap = writePuzzle(dir, "L_gap", 3, 3, {{1, 1}, {9, 3}});
    const struct {
        std::vector<std::string> files;
        int status;
        std::string out;
    } cases[] = {
        {{one}, 0, one + ": 1\n"},
        {{one, "3x3-1g2"}, 1, one + ": 1\n3x3-1g2: 2 or more\n"},
        {{none, many}, 1, none + ": 0\n" + many + ": 2 or more\n"},
        {{gap}, 1, gap + ": number(s) missing\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"count"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const CliRun run = runLumCli(args);
        EXPECT_EQ(run.status, c.status) << c.out;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CountCommand, JsonGivesOneObjectPerFileAndNamesABadOne)
{
    TempDir dir;
    const std::string many = writePuzzle(dir, "L_many", 4, 4, {{1, 1}, {4, 2}});
    const std::string missing = (dir.path() / "L_missing").string();
    const CliRun run = runLumCli({"count", "--json", "3x3-1.2.3.6.5.4.7.8.9", many, missing});
    EXPECT_EQ(run.status, 2);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(withZeroes(lines[0]), R"({"file":"3x3-1.2.3.6.5.4.7.8.9","solutions":1,"microseconds":0})");
    // In JSON the 2 means two or more, as the text form says for this same board.
    EXPECT_EQ(withZeroes(lines[1]), R"({"file":")" + many + R"(","solutions":2,"microseconds":0})");
    EXPECT_EQ(lines[2], R"({"file":")" + missing + R"(","solutions":null,"microseconds":0,"message":"Read error."})");
    // The bad file is reported twice: as an object with null solutions on standard output, and as
    // a message on the error stream.
    EXPECT_NE(run.err.find("L_missing: Read error."), std::string::npos) << run.err;
}

TEST(CountCommand, BadUsage)
{
    EXPECT_EQ(runLumCli({"count"}).status, 2);
    EXPECT_EQ(runLumCli({"count", "--frob", "x"}).status, 2);
}
