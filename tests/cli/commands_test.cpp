// lum-cli check and show, the command line itself, and the JSON strings of its output.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/json_text.h"
#include "core/board.h"
#include "tests/cli/cli_run.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::CliRun;
using lum::test::runLumCli;
using lum::test::TempDir;
using lum::test::writePuzzle;

// Runs lum-cli with real arguments and compares whole outputs, so a change of wording or layout
// shows up here as well as a wrong result. Puzzles are first set up on the shared board, packed to
// bytes and written to a temporary folder, then named on the command line. Exit status 0 stands
// for success, 1 for a puzzle that fails a check and 2 for bad usage or a file that can't be read.
// The last two tests cover the JSON strings, first directly and then through solve.
TEST(CheckCommand, ReportsTheCellsTheChecksFoundAndFailsOnEitherCheck)
{
    TempDir dir;
    // Cells count from 1, row by row. A path over 9 cells has to start and end on the same
    // checkerboard colour: corners 1 and 9 share one, while 1 and 2 are neighbours and differ, so
    // parity fails. When a number is missing, the report stops there and says nothing of parity.
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> numbers;
        const char* report;
        int status;
    } cases[] = {
        {"both pass", {{1, 1}, {9, 2}}, "start cell 1, end cell 9, highest number 2; numbering passed; parity precheck passed", 0},
        {"parity fails", {{1, 1}, {2, 2}}, "start cell 1, end cell 2, highest number 2; numbering passed; Check: No solution possible.", 1},
        {"3 missing", {{4, 1}, {5, 2}, {6, 4}}, "start cell 4, end cell 6, highest number 4; number(s) missing", 1},
        {"no numbers", {}, "start cell 0, end cell 0, highest number 0; number(s) missing", 1},
    };
    for (const auto& c : cases) {
        const std::string file = writePuzzle(dir, "L_c", 3, 3, c.numbers);
        const CliRun run = runLumCli({"check", file});
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.out, file + ": " + c.report + "\n") << c.what;
        EXPECT_EQ(run.err, "");
    }
    const std::string passes = writePuzzle(dir, "L_p", 3, 3, {{1, 1}, {9, 2}});
    // The unreadable second file decides the status: 2, although the first file passes.
    EXPECT_EQ(runLumCli({"check", passes, (dir.path() / "L_gone").string()}).status, 2);
}

TEST(ShowCommand, DrawsWallsNumbersAndThePlacesOnTheRecordedPath)
{
    TempDir dir;
    lum::test::numberedBoard(3, 3, {{1, 1}, {3, 2}, {9, 3}});
    // The wall lies between cells 5 and 8. The snake runs 1 2 3, 6 5 4, 7 8 9, going down at the
    // left from cell 4 to cell 7, so the wall doesn't cut it.
    lum::test::addWall(5, dirDown);
    lum::test::recordSnakePath();
    const std::string withPath = dir.write("L_path", lum::test::packedBytes());
    EXPECT_EQ(runLumCli({"show", withPath}).out,
              withPath + ": 3 x 3, highest number 3, recorded path of 9 cells (second line of a cell: its place on the path)\n"
              "+------+------+------+\n"
              "|  [1]           [2] |\n"
              "|   1      2      3  |\n"
              "+      +      +      +\n"
              "|                    |\n"
              "|   6      5      4  |\n"
              "+      +------+      +\n"
              "|                [3] |\n"
              "|   7      8      9  |\n"
              "+------+------+------+\n");

    // The numbers between 1 and 12 are missing, yet show draws the board with status 0; complete
    // numbering is a matter for check.
    lum::test::numberedBoard(4, 3, {{1, 1}, {12, 12}});
    // The index is the cell's number, so the wall stands after the second column of the first row.
    cells[2].walls |= dirRight;  // a wall on one side only is shown too
    const std::string noPath = dir.write("L_bare", lum::test::packedBytes());
    const CliRun run = runLumCli({"show", noPath});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              noPath + ": 4 x 3, highest number 12, no recorded path\n"
              "+------+------+------+------+\n"
              "|  [1]        |             |\n"
              "+      +      +      +      +\n"
              "|                           |\n"
              "+      +      +      +      +\n"
              "|                      [12] |\n"
              "+------+------+------+------+\n");
}

TEST(CommandLine, UsageErrorsGiveStatusTwoAndHelpGivesZero)
{
    const struct {
        std::vector<std::string> args;
        int status;
        bool helpOnOut;
    } cases[] = {
        {{}, 2, false},
        {{"frobnicate"}, 2, false},
        {{"solve"}, 2, false},
        {{"solve", "--no-such-option", "L_x"}, 2, false},
        {{"show"}, 2, false},
        {{"--help"}, 0, true},
        {{"solve", "--help"}, 0, true},
    };
    for (const auto& c : cases) {
        const CliRun run = runLumCli(c.args);
        EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.args);
        // Help and errors exclude each other: with help, the usage text is on standard output and
        // the error stream is empty; with an error it is the other way round.
        EXPECT_EQ(run.out.find("Usage") != std::string::npos, c.helpOnOut) << testing::PrintToString(c.args);
        EXPECT_EQ(run.err.empty(), c.helpOnOut) << testing::PrintToString(c.args);
    }
}

TEST(CommandLine, AnUnknownOptionNamesItselfAndAFileNameBeginningWithADashFollowsTwoDashes)
{
    // The hint belongs to show, check and solve, which take file names as plain arguments;
    // generate and a missing command give the bare message.
    const std::string dash = " (put -- before a file name that begins with '-')";
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"show", "-x"}, "lum-cli: show: unknown option -x" + dash},
        {{"check", "--frob", "L_x"}, "lum-cli: check: unknown option --frob" + dash},
        {{"solve", "--json", "-x"}, "lum-cli: solve: unknown option -x" + dash},
        {{"solve", "L_x", "--save=out", "--quick"}, "lum-cli: solve: unknown option --quick" + dash},
        {{"generate", "3x3", "-q", "-o", "L_x"}, "lum-cli: generate: unknown option -q"},
        {{"--frob"}, "lum-cli: unknown option --frob"},
    };
    for (const auto& c : cases) {
        const CliRun run = runLumCli(c.args);
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_EQ(run.out, "") << c.error;
        EXPECT_EQ(run.err, c.error + "\n");
    }

    TempDir dir;
    writePuzzle(dir, "-x", 3, 3, {{1, 1}, {9, 2}});
    const std::filesystem::path before = std::filesystem::current_path();
    // The name has to begin with the dash itself, which a full path would not. The working folder
    // belongs to the whole process, so it is put back before the results are checked.
    std::filesystem::current_path(dir.path());
    const CliRun run = runLumCli({"check", "--", "-x"});
    std::filesystem::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind with position 0 tests for a beginning: it can match at the start of the text and
    // nowhere else.
    EXPECT_EQ(run.out.rfind("-x: start cell 1", 0), 0u) << run.out;
}

TEST(JsonText, EscapesWhatJsonRequiresAndReplacesBrokenUtf8)
{
    // The length is passed where a text holds a zero byte, which would otherwise end it. For
    // broken UTF-8, the overlong, surrogate and too large sequences give one replacement per byte:
    // C0 AF becomes two, F4 90 80 80 four.
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"L_plain", "\"L_plain\""},
        {"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {std::string("x\0y", 3), "\"x\\u0000y\""},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"\xff", "\"\\ufffd\""},
        {"\xc3", "\"\\ufffd\""},                      // cut short
        {"\xc3(", "\"\\ufffd(\""},                    // continuation byte missing
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},           // overlong
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // surrogate
        {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // above U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(cli::jsonString(c.text), c.json) << c.text;
}

TEST(JsonText, AFileNameWithQuotesAndLineBreaksStaysOneJsonLine)
{
    TempDir dir;
    const std::string file = writePuzzle(dir, "L_\"odd\\name\n", 3, 3, {{1, 1}, {7, 2}});
    const CliRun run = runLumCli({"solve", "--json", file});
    EXPECT_EQ(run.status, 0);
    // The first line break is also the last character, so the one in the file's name was escaped.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
    EXPECT_EQ(run.out.rfind("{\"file\":\"" + dir.path().string() + "/L_\\\"odd\\\\name\\n\",\"status\":\"solved\"", 0), 0u)
        << run.out;
}
