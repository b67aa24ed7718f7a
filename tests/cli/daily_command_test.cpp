// lum-cli daily: the board or the ID of a date's puzzle, the file it writes, and bad dates.
#include <gtest/gtest.h>

#include "core/board.h"
#include "core/checks.h"
#include "io/puzzle_by_path.h"
#include "io/puzzle_id.h"
#include "tests/cli/cli_run.h"
#include "tests/support/board_search.h"

using namespace lum;
using lum::test::CliRun;
using lum::test::linesOf;
using lum::test::runLumCli;
using lum::test::TempDir;

// Asks for one fixed date twice, first as an ID with a file written, then as a drawn board. The
// written file is loaded back into the shared board, whose ID must equal the printed one, so the
// two outputs are held against each other.
TEST(DailyCommand, PrintsTheDatesPuzzleAsABoardOrItsIdAndWritesIt)
{
    TempDir dir;
    const std::string file = (dir.path() / "L_daily").string();
    const CliRun id = runLumCli({"daily", "--date", "2026-12-23", "--id", "-o", file});
    EXPECT_EQ(id.status, 0) << id.err;
    ASSERT_EQ(linesOf(id.out).size(), 1u) << id.out;
    ASSERT_TRUE(loadPuzzleFile(file).ok());
    // The ID, the size and the checks below read the shared board, so they depend on the load just
    // before.
    EXPECT_EQ(puzzleId().value_or(""), linesOf(id.out)[0]);
    EXPECT_EQ(hsize, 7);  // a Wednesday: 7 x 7 medium
    ASSERT_TRUE(checkNumbering());
    EXPECT_EQ(lum::test::countBoard(2).found, 1);

    const CliRun board = runLumCli({"daily", "--date", "2026-12-23"});
    EXPECT_EQ(board.status, 0) << board.err;
    EXPECT_EQ(linesOf(board.out)[0].rfind("puzzle of the day, 2026-12-23: 7 x 7 medium, ", 0), 0u) << board.out;
    // One title line, two lines for each of the 7 rows (border and cells) and the closing border
    // make 16.
    EXPECT_EQ(linesOf(board.out).size(), 1u + 2 * 7 + 1);
}

TEST(DailyCommand, ABadDateOrOptionIsTurnedDownWithExitTwo)
{
    // Both the form and the calendar count: 2026-12-1 lacks a digit, while 2026-02-30 is well
    // formed but no such day exists.
    for (const char* bad : {"2026-02-30", "2026-12-1", "tomorrow", "2026-13-01", ""}) {
        const CliRun run = runLumCli({"daily", "--date", bad});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.err, std::string("lum-cli: daily: ") + bad + ": give a date as YYYY-MM-DD, such as 2026-12-17\n");
        EXPECT_EQ(run.out, "");
    }
    const CliRun option = runLumCli({"daily", "--dates", "2026-12-23"});
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.err, "lum-cli: daily: unknown option --dates\n");
}
