// lum-cli grade, as text and JSON, with the puzzles it will not grade; and generate --grade.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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
using lum::test::runLumCli;
using lum::test::TempDir;

namespace {

// Writes a puzzle with numbers ({cell, number}) and walls ({cell, dirRight or dirDown}).
std::string writeWalled(const TempDir& dir, const std::string& name, int columns, int rows,
                        std::initializer_list<std::pair<int, int>> numbers,
                        std::initializer_list<std::pair<int, std::uint8_t>> walls)
{
    // Sets up the shared global board, which addWall then changes and packedBytes turns into file
    // contents, so the three steps must keep this order. A second call replaces the board of the
    // first, whose file is already written.
    lum::test::numberedBoard(columns, rows, numbers);
    for (auto [cell, dir] : walls)
        lum::test::addWall(cell, dir);
    return dir.write(name, lum::test::packedBytes());
}

}  // namespace

TEST(GradeCommand, PrintsEachPuzzlesGradeAndItsDeductions)
{
    TempDir dir;
    // Cells count row by row from 1. L_search has several paths, such as 1 2 3 6 5 4 7 8 9 and 1 4
    // 7 8 5 2 3 6 9. L_none has none: on a chequered 3x3 board a full path must start and end on
    // the colour with 5 cells, and cell 2 has the other.
    const struct {
        std::string file;
        const char* grade;
    } cases[] = {
        {writeWalled(dir, "L_easy", 3, 3, {{3, 1}, {5, 2}}, {{2, dirDown}}), "easy"},
        {writeWalled(dir, "L_medium", 4, 4, {{16, 1}, {10, 2}}, {{6, dirRight}, {10, dirRight}}), "medium"},
        {writeWalled(dir, "L_hard", 4, 4, {{11, 1}, {13, 2}}, {{6, dirRight}}), "hard"},
        {writeWalled(dir, "L_search", 3, 3, {{1, 1}, {9, 2}}, {}), "search"},
        {writeWalled(dir, "L_none", 3, 3, {{1, 1}, {2, 2}}, {}), "none"},
    };
    std::vector<std::string> files;
    for (const auto& c : cases)
        files.push_back(c.file);
    std::vector<std::string> args = {"grade"};
    args.insert(args.end(), files.begin(), files.end());
    const CliRun run = runLumCli(args);
    // A puzzle without a solution still gets a grade, "none", so it does not raise the status.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(cases[i].file + ": " + cases[i].grade + ", ", 0), 0u) << lines[i];
    // The 3x3 board has 12 inner edges and one is walled, leaving 11 to decide. The path 3 2 1 4 7
    // 8 9 6 5 uses 8 of them and leaves out 3, which matches the two counts.
    EXPECT_EQ(lines[0], cases[0].file + ": easy, 11 deductions (only-choice 8, cell-full 3)");
    EXPECT_NE(lines[2].find("trial "), std::string::npos) << lines[2];

    // The option goes in at index 1, behind the subcommand and ahead of the files.
    args.insert(args.begin() + 1, "--json");
    const CliRun json = runLumCli(args);
    EXPECT_EQ(json.status, 0);
    const std::vector<std::string> objects = linesOf(json.out);
    ASSERT_EQ(objects.size(), 5u) << json.out;
    // JSON lists all eight kinds of deduction, zeroes included, while the text line above names
    // just the two that occurred.
    EXPECT_EQ(objects[0], "{\"file\":\"" + cases[0].file +
                              "\",\"grade\":\"easy\",\"deductions\":{\"only-choice\":8,\"cell-full\":3,\"no-loop\":0,"
                              "\"number-order\":0,\"stretch\":0,\"region\":0,\"checkerboard\":0,\"trial\":0}}");
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_NE(objects[i].find(std::string("\"grade\":\"") + cases[i].grade + "\""), std::string::npos) << objects[i];
}

TEST(GradeCommand, PuzzlesItCannotGradeFailAndBadFilesAreBadInput)
{
    TempDir dir;
    // Here 2 is missing between 1 and 3; in the next puzzle 2 stands in both cell 5 and cell 6.
    const std::string gap = lum::test::writePuzzle(dir, "L_gap", 3, 3, {{1, 1}, {9, 3}});
    const std::string twice = lum::test::writePuzzle(dir, "L_twice", 3, 3, {{1, 1}, {5, 2}, {6, 2}, {9, 3}});
    const std::string fine = lum::test::writePuzzle(dir, "L_fine", 3, 3, {{1, 1}, {9, 2}});

    CliRun run = runLumCli({"grade", gap, twice, fine});
    EXPECT_EQ(run.status, 1);
    // Refusals go to standard output in the order of the files, and the last puzzle is still
    // graded. Its 4 deductions fit corners 3 and 7: neither is an end of the path, so both edges
    // of each must be used.
    EXPECT_EQ(run.out, gap + ": number(s) missing\n" + twice +
                           ": not graded: a number stands twice or a wall on one side only\n" + fine +
                           ": search, 4 deductions (only-choice 4)\n");

    run = runLumCli({"grade", "--json", gap});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "{\"file\":\"" + gap + "\",\"grade\":\"ungraded\",\"deductions\":{},\"message\":\"number(s) missing\"}\n");

    // A file that cannot be read outweighs the gradable one before it: status 2 instead of 0.
    run = runLumCli({"grade", fine, (dir.path() / "L_gone").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("L_gone: Read error."), std::string::npos) << run.err;
    EXPECT_EQ(runLumCli({"grade"}).status, 2);
}

TEST(GenerateCommand, GradeMakesAPuzzleOfThatGradeWithOneSolution)
{
    TempDir dir;
    for (const char* grade : {"easy", "medium", "hard"}) {
        const std::string file = (dir.path() / (std::string("L_") + grade)).string();
        const CliRun run = runLumCli({"generate", "6x6", "--grade", grade, "--seed", "7", "-o", file});
        ASSERT_EQ(run.status, 0) << grade << ": " << run.err;
        EXPECT_EQ(run.err, "");
        ASSERT_TRUE(loadPuzzleFile(file).ok()) << grade;
        ASSERT_TRUE(checkNumbering()) << grade;
        // The expected counts are taken from the loaded board, because the grade picks numbers and
        // walls itself. This has to follow the load and the numbering check.
        EXPECT_EQ(run.out, file + ": 6 x 6, " + std::to_string(maxNumber) + " numbers, " + std::to_string(innerWalls()) +
                               " walls, " + grade + " (seed 7)\n");
        EXPECT_EQ(countBoard(2).found, 1) << grade;
        // Grading the saved file again ties the grade that generate claims to the one the grade
        // command works out.
        const CliRun graded = runLumCli({"grade", file});
        EXPECT_EQ(graded.out.rfind(file + ": " + grade + ", ", 0), 0u) << graded.out;
    }
    const std::string file = (dir.path() / "L_x").string();
    CliRun run = runLumCli({"generate", "6x6", "--grade", "medium", "--numbers", "6", "-o", file});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "lum-cli: generate: a grade chooses the numbers and walls itself\n");
    EXPECT_EQ(runLumCli({"generate", "6x6", "--grade", "tricky", "-o", file}).status, 2);

    // Without --grade nothing changes: the same seed gives the same file as before.
    run = runLumCli({"generate", "7x5", "--numbers", "9", "--walls", "3", "--seed", "42", "-o", file});
    EXPECT_EQ(run.out, file + ": 7 x 5, 9 numbers, 3 walls (seed 42)\n");
}
