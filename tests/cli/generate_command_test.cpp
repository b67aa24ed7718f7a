// lum-cli generate: the files it writes, their one solution, seeds, series, refusals and stopping.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/stop_signal.h"
#include "core/board.h"
#include "core/checks.h"
#include "core/generate.h"
#include "io/puzzle_by_path.h"
#include "tests/cli/cli_run.h"
#include "tests/support/board_search.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::countBoard;
using lum::test::CliRun;
using lum::test::linesOf;
using lum::test::readAll;
using lum::test::runLumCli;
using lum::test::TempDir;

namespace {

// Counts the direct entries of the folder by walking from its first entry to the
// default-constructed end iterator. A subfolder counts as one entry, so a stray folder shows up as
// well as a stray file. The cast lets the signed distance be compared with unsigned literals such
// as 10u.
std::size_t filesIn(const TempDir& dir)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
}

}  // namespace

TEST(GenerateCommand, WritesAPuzzleWithExactlyOneSolution)
{
    TempDir dir;
    const std::string file = (dir.path() / "L_new").string();
    const CliRun run = runLumCli({"generate", "7x5", "--numbers", "9", "--walls", "3", "--seed", "42", "-o", file});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, file + ": 7 x 5, 9 numbers, 3 walls (seed 42)\n");

    // Loading fills the global board that hsize, vsize, maxNumber and the checks below read. A
    // failed load must therefore end the test, or they would describe some other board.
    ASSERT_TRUE(loadPuzzleFile(file).ok());
    EXPECT_EQ(hsize, 7);
    EXPECT_EQ(vsize, 5);
    ASSERT_TRUE(checkNumbering());
    EXPECT_EQ(maxNumber, 9);
    EXPECT_EQ(innerWalls(), 3);
    EXPECT_TRUE(lum::test::noPathFields());
    // Exactly 1 is needed: 0 would mean a board without a solution, 2 a board whose solution is
    // not unique.
    EXPECT_EQ(countBoard(2).found, 1);

    // The search finds it, and both engines find the same path.
    const CliRun fast = runLumCli({"solve", "--json", file});
    const CliRun step = runLumCli({"solve", "--json", "--engine", "step", file});
    EXPECT_EQ(fast.status, 0);
    EXPECT_EQ(step.status, 0);
    // Cuts from the "path" key up to, but without, the first closing bracket, giving text like
    // "path":[1,2,3. Whole lines cannot be compared, because the two engines report different work
    // fields.
    const std::string path = step.out.substr(step.out.find("\"path\""), step.out.find(']') - step.out.find("\"path\""));
    EXPECT_NE(fast.out.find(path), std::string::npos) << fast.out << step.out;
}

TEST(GenerateCommand, TheSameSeedWritesTheSameFiles)
{
    TempDir dir;
    const std::string a = (dir.path() / "L_a").string(), b = (dir.path() / "L_b").string();
    ASSERT_EQ(runLumCli({"generate", "6x6", "--seed", "7", "-o", a}).status, 0);
    ASSERT_EQ(runLumCli({"generate", "6x6", "--seed", "7", "-o", b}).status, 0);
    EXPECT_EQ(readAll(a), readAll(b));
    // Seed 8 overwrites b while a keeps the bytes of seed 7, so this also shows that -o replaces
    // an existing file.
    ASSERT_EQ(runLumCli({"generate", "6x6", "--seed", "8", "-o", b}).status, 0);
    EXPECT_NE(readAll(a), readAll(b));
}

TEST(GenerateCommand, CountWritesANumberedSeries)
{
    TempDir dir;
    const std::string stem = (dir.path() / "L_set").string();
    // The suffix is as wide as the count: 10 puzzles run from _01 to _10, while the count of 3 in
    // the next test gives _1 to _3.
    const CliRun run = runLumCli({"generate", "4x4", "--seed", "3", "--count", "10", "-o", stem});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].rfind(stem + "_01: 4 x 4, ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("(seed 3, puzzle 1)"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[9].rfind(stem + "_10: 4 x 4, ", 0), 0u) << lines[9];
    // Ten entries for ten puzzles also means that no file is left under the bare stem.
    EXPECT_EQ(filesIn(dir), 10u);
    for (const char* name : {"L_set_01", "L_set_05", "L_set_10"}) {
        ASSERT_TRUE(loadPuzzleFile((dir.path() / name).string()).ok()) << name;
        ASSERT_TRUE(checkNumbering()) << name;
        EXPECT_EQ(countBoard(2).found, 1) << name;
    }
}

TEST(GenerateCommand, IdPrintsEachPuzzlesIdWhichReadsBackAsItsFile)
{
    TempDir dir;
    const std::string stem = (dir.path() / "L_id").string();
    // The first element spells out its type so that the list's type can be deduced from it. Both
    // rounds use the same stem, so the graded series replaces the ungraded one.
    for (const std::vector<std::string>& extra : {std::vector<std::string>{}, {"--grade", "easy"}}) {
        std::vector<std::string> args = {"generate", "5x4", "--seed", "11", "--count", "3", "--id", "-o", stem};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun run = runLumCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 6u) << run.out;
        for (int k = 0; k < 3; ++k) {
            const std::string file = stem + "_" + std::to_string(k + 1);
            EXPECT_EQ(lines[2 * k].rfind(file + ": 5 x 4, ", 0), 0u) << lines[2 * k];
            const CliRun id = runLumCli({"id", file});
            EXPECT_EQ(id.out, lines[2 * k + 1] + "\n");
            EXPECT_EQ(lines[2 * k + 1].rfind("5x4-", 0), 0u) << lines[2 * k + 1];
        }
    }
}

TEST(GenerateCommand, ImpossibleRequestsWriteNothing)
{
    TempDir dir;
    const std::string file = (dir.path() / "L_x").string();
    // Status 2 marks a refused request or a failed save, status 1 a search that found nothing. The
    // limit of 4 walls on 3x3 follows from its 12 inner edges, of which a path through 9 cells
    // needs 8.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* error;
    } cases[] = {
        {{"generate", "8", "-o", file}, 2, "lum-cli: generate: 8: give the size as columns x rows, such as 8x8\n"},
        {{"generate", "8x8x", "-o", file}, 2, "lum-cli: generate: 8x8x: give the size as columns x rows, such as 8x8\n"},
        {{"generate", "2x8", "-o", file}, 2, "lum-cli: generate: the board must be 3 to 10 cells each way\n"},
        {{"generate", "8x8", "--numbers", "16", "-o", file}, 2, "lum-cli: generate: a puzzle holds 2 to 15 numbers\n"},
        {{"generate", "3x3", "--walls", "9", "-o", file}, 2,
         "lum-cli: generate: a path through every cell leaves room for at most 4 walls\n"},
        {{"generate", "8x8", "--numbers", "2", "--walls", "0", "--seed", "1", "-o", file}, 1,
         "no puzzle with exactly one solution turned up; allow more numbers or walls\n"},
        {{"generate", "5x5", "-o", (dir.path() / "missing" / "L_x").string()}, 2, "not saved"},
    };
    for (const auto& c : cases) {
        const CliRun run = runLumCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[1];
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // An entry would also appear here if the command created the folder "missing" to save
        // into.
        EXPECT_EQ(filesIn(dir), 0u) << c.args[1];
    }
    EXPECT_EQ(runLumCli({"generate", "5x5"}).status, 2);  // no output file
    EXPECT_EQ(runLumCli({"solve", "--engine", "quick", file}).status, 2);
}

TEST(GenerateCommand, ANegativeOrAbsurdCountIsOutOfRange)
{
    TempDir dir;
    const std::string file = (dir.path() / "L_x").string();
    // Values stay text so that they can exceed the integer types: 99999999999 does not fit in 32
    // bits, and the 23-digit one not in 64. The others sit on or just past a limit, such as
    // 4294967296 after the largest seed.
    const struct {
        const char* option;
        const char* value;
        const char* error;
    } cases[] = {
        {"--walls", "-5", "--walls -5 is out of range"},
        {"--walls", "-1", "--walls -1 is out of range"},
        {"--walls", "99999999999", "--walls 99999999999 is out of range"},
        {"--walls", "99999999999999999999999", "--walls 99999999999999999999999 is out of range"},
        {"--numbers", "0", "--numbers 0 is out of range"},
        {"--numbers", "-3", "--numbers -3 is out of range"},
        {"--count", "0", "--count 0 is out of range (1 to 9999)"},
        {"--count", "10000", "--count 10000 is out of range (1 to 9999)"},
        {"--seed", "-1", "--seed -1 is out of range (0 to 4294967295)"},
        {"--seed", "4294967296", "--seed 4294967296 is out of range (0 to 4294967295)"},
        {"--walls", "abc", "--walls abc is not a whole number"},
        {"--numbers", "3.5", "--numbers 3.5 is not a whole number"},
    };
    for (const auto& c : cases) {
        const CliRun run = runLumCli({"generate", "3x3", c.option, c.value, "-o", file});
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_EQ(run.err, std::string("lum-cli: generate: ") + c.error + "\n");
        EXPECT_EQ(filesIn(dir), 0u) << c.error;
    }
    // The largest seed and count get through here, since the complaint is about the numbers: 3x3
    // has 9 cells, fewer than the usual limit of 15. That refusal also spares the test from making
    // 9999 puzzles.
    EXPECT_EQ(runLumCli({"generate", "3x3", "--seed", "4294967295", "--count", "9999", "-o", file, "--walls", "0",
                         "--numbers", "10"})
                  .err,
              "lum-cli: generate: a puzzle holds 2 to 9 numbers\n");
}

TEST(GenerateCommand, CtrlCStopsIt)
{
    TempDir dir;
    // The flag is raised before the run, so the command finds the stop already requested. It is
    // global and must be cleared straight afterwards, or later tests in this process would stop
    // too. Status 130 is the shell's 128 plus SIGINT's 2.
    cli::stopRequested = 1;
    const CliRun run = runLumCli({"generate", "8x8", "--count", "3", "-o", (dir.path() / "L_s").string()});
    cli::stopRequested = 0;
    EXPECT_EQ(run.status, 130);
    EXPECT_EQ(filesIn(dir), 0u);
}
