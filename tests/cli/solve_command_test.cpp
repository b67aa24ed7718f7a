// lum-cli solve: the reported outcomes, exit statuses, saving, stopping and progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/stop_signal.h"
#include "core/board.h"
#include "core/checks.h"
#include "core/path.h"
#include "io/file_format.h"
#include "io/puzzle_load.h"
#include "tests/cli/cli_run.h"
#include "tests/support/puzzle_setup.h"

using namespace lum;
using lum::test::addWall;
using lum::test::CliRun;
using lum::test::linesOf;
using lum::test::numberedBoard;
using lum::test::runLumCli;
using lum::test::TempDir;
using lum::test::WallSides;
using lum::test::withZeroes;
using lum::test::writePuzzle;

namespace {

// The line for an engine: the slice search reports its tries (in one slice here), the fast search
// its nodes.
std::string expectedJson(const std::string& file, const std::string& status, const std::string& engine, int tries,
                         const std::string& path, const std::string& message)
{
    // Tries count for the step engine alone. With 14 tries this gives "tries":14,"slices":1; with
    // 0, for a puzzle refused before the search, it gives 0 slices. For the fast engine the
    // argument is ignored.
    const std::string work = engine == cli::engineStep
                                 ? "\"tries\":" + std::to_string(tries) + ",\"slices\":" + (tries ? "1" : "0")
                                 : std::string("\"nodes\":0");
    // Microseconds and nodes are fixed at 0, so the real line has to go through withZeroes before
    // it is compared. The file name is escaped by jsonString, while path and message are inserted
    // as they are.
    return "{\"file\":" + cli::jsonString(file) + ",\"status\":\"" + status + "\",\"engine\":\"" + engine + "\","
        + work + ",\"path\":[" + path + "],\"microseconds\":0,\"message\":\"" + message + "\"}";
}

}  // namespace

TEST(SolveCommand, JsonReportsTheOutcomeTriesAndPathOfEachPuzzle)
{
    TempDir dir;
    // On a chequered 3x3 board a full path must start and end among the odd cells, the colour with
    // 5 cells. From 2 to 8 is thus impossible, and without --precheck the step engine needs 31
    // tries to say so. With --precheck, 1 to 2 is refused before a single try.
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> numbers;
        std::vector<std::string> options;
        const char* status;
        int tries;
        const char* path;
        const char* message;
        int exit;
    } cases[] = {
        {"1, 2, 3 in cells 1, 3, 9", {{1, 1}, {3, 2}, {9, 3}}, {}, "solved", 14, "1,2,3,6,5,4,7,8,9", "Game solved.", 0},
        {"1 in 5, 2 in 1", {{5, 1}, {1, 2}}, {}, "solved", 20, "5,2,3,6,9,8,7,4,1", "Game solved.", 0},
        {"1 in 1, 2 in 7", {{1, 1}, {7, 2}}, {}, "solved", 16, "1,2,3,6,9,8,5,4,7", "Game solved.", 0},
        {"1 in 2, 2 in 8", {{2, 1}, {8, 2}}, {}, "no solution", 31, "", "No solution.", 1},
        {"2 missing", {{1, 1}, {9, 3}}, {}, "numbering", 0, "", "number(s) missing", 1},
        {"only a 1", {{1, 1}}, {"--precheck"}, "numbering", 0, "", "number(s) missing", 1},
        {"parity refused", {{1, 1}, {2, 2}}, {"--precheck"}, "precheck", 0, "", "Check: No solution possible.", 1},
        {"parity passed", {{1, 1}, {7, 2}}, {"--precheck"}, "solved", 16, "1,2,3,6,9,8,5,4,7", "Game solved.", 0},
    };
    for (const auto& c : cases) {
        // L_case is rewritten for each row, and both engines then solve the same file.
        const std::string file = writePuzzle(dir, "L_case", 3, 3, c.numbers);
        for (const char* engine : {cli::engineStep, cli::engineFast}) {
            std::vector<std::string> args = {"solve", "--json", file, "--engine", engine};
            args.insert(args.end(), c.options.begin(), c.options.end());
            const CliRun run = runLumCli(args);
            EXPECT_EQ(run.status, c.exit) << c.what << ' ' << engine;
            EXPECT_EQ(run.err, "") << c.what << ' ' << engine;
            ASSERT_EQ(linesOf(run.out).size(), 1u) << c.what << ' ' << engine;
            EXPECT_EQ(withZeroes(linesOf(run.out)[0]), expectedJson(file, c.status, engine, c.tries, c.path, c.message))
                << c.what << ' ' << engine;
        }
    }
}

TEST(SolveCommand, PlainTextGivesTheOutcomeAndThePath)
{
    TempDir dir;
    const std::string file = writePuzzle(dir, "L_a", 3, 3, {{1, 1}, {3, 2}, {9, 3}});
    // Without --engine the fast search runs, which is why the plain command must mention nodes and
    // the step run must not.
    for (const bool step : {true, false}) {
        const CliRun run = runLumCli(step ? std::vector<std::string>{"solve", file, "--engine", "step"}
                                          : std::vector<std::string>{"solve", file});
        EXPECT_EQ(run.status, 0);
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 2u);
        // Searching backwards from position 0 can match at the very start alone, so this tests a
        // prefix and leaves the varying rest of the line open.
        EXPECT_EQ(lines[0].rfind(file + (step ? ": solved, 14 tries in 1 slice, " : ": solved, "), 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].find(" nodes, ") != std::string::npos, !step) << lines[0];
        EXPECT_EQ(lines[1], "path: 1 2 3 6 5 4 7 8 9");
    }
}

TEST(SolveCommand, BadFilesGetOneLineNamingTheFileAndStatusTwo)
{
    TempDir dir;
    // The board has to pack into more than 150 bytes, since the truncated case below keeps the
    // first 150 of them. A 3x3 puzzle, at 48 bytes, would be too small.
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    const auto valid = lum::test::packedBytes();
    std::vector<std::uint8_t> absurd = valid;
    absurd[4] = 0x0F;  // 15 columns
    std::vector<std::uint8_t> wrongMagic = valid;
    wrongMagic[0] = 'l';
    // The two messages separate two stages. A file that is too short to hold the magic, or holds a
    // wrong one, is of the wrong type; one that starts correctly but is cut off or has an
    // impossible size has a format error.
    const struct {
        const char* what;
        std::string path;
        std::string text;
    } cases[] = {
        {"missing", (dir.path() / "L_missing").string(), "Read error. (No such file or directory)"},
        {"folder", dir.path().string(), "Read error. (Is a directory)"},
        {"empty", dir.write("L_empty", {}), "Wrong file type."},
        {"three bytes", dir.write("L_three", {'L', 'U', 'M'}), "Wrong file type."},
        {"truncated", dir.write("L_cut", {valid.begin(), valid.begin() + 150}), "Format error."},
        {"wrong magic", dir.write("L_magic", wrongMagic), "Wrong file type."},
        {"absurd header", dir.write("L_absurd", absurd), "Format error."},
    };
    for (const auto& c : cases) {
        for (const char* command : {"solve", "check", "show"}) {
            const CliRun run = runLumCli({command, c.path});
            EXPECT_EQ(run.status, 2) << c.what << ' ' << command;
            EXPECT_EQ(run.out, "") << c.what << ' ' << command;
            EXPECT_EQ(run.err, "lum-cli: " + c.path + ": " + c.text + "\n") << c.what << ' ' << command;
        }
        const CliRun json = runLumCli({"solve", "--json", c.path});
        EXPECT_EQ(json.status, 2);
        // The JSON message leaves out the system's reason: "Read error. (Is a directory)" becomes
        // "Read error.". A text without " (" stays whole, because find then returns npos and
        // substr takes everything.
        const std::string program = c.text.substr(0, c.text.find(" ("));
        // No engine was asked for, yet the error line still names the default one, with no work
        // done and an empty path.
        EXPECT_EQ(withZeroes(json.out), expectedJson(c.path, "error", cli::engineFast, 0, "", program) + "\n") << c.what;
    }
}

TEST(SolveCommand, TheExitStatusIsThatOfTheWorstFile)
{
    TempDir dir;
    const std::string solved = writePuzzle(dir, "L_solved", 3, 3, {{1, 1}, {7, 2}});
    const std::string none = writePuzzle(dir, "L_none", 3, 3, {{2, 1}, {8, 2}});
    const std::string missing = (dir.path() / "L_missing").string();
    // Worst means the highest status: 2 for an unreadable file, then 1 for an unsolved puzzle,
    // then 0. An unreadable file does not end the run: with none, missing, solved there are still
    // 3 lines, and a later success does not lower the status.
    const struct {
        std::vector<std::string> files;
        int status;
        std::size_t reported;  // lines of JSON
    } cases[] = {
        {{solved, solved}, 0, 2},
        {{solved, none}, 1, 2},
        {{none, missing, solved}, 2, 3},
        {{missing, solved}, 2, 2},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"solve", "--json"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const CliRun run = runLumCli(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(linesOf(run.out).size(), c.reported);
    }
}

TEST(SolveCommand, AFileWithoutBorderWallsIsSolvedOnTheBoard)
{
    TempDir dir;
    numberedBoard(3, 3, {{1, 1}, {3, 2}, {9, 3}});
    // Cells are numbered from 1, so the loop includes maxCells. It must run after numberedBoard
    // and before packing for the file to lack its walls. The expected path is the one the same
    // numbers give in the first test, where the walls are left alone.
    for (int i = 1; i <= maxCells; ++i)
        cells[i].walls = 0;
    const std::string file = dir.write("L_open", lum::test::packedBytes());
    const CliRun run = runLumCli({"solve", "--json", file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(withZeroes(run.out),
              expectedJson(file, "solved", cli::engineFast, 0, "1,2,3,6,5,4,7,8,9", "Game solved.") + "\n");
}

// A hand-made file may hold a wall on one cell and not on its neighbour: here on the left of cell 9
// only, so 8 may step to 9 and 9 not back. Both engines read it by the same rules.
TEST(SolveCommand, BothEnginesAgreeOnAWallOnOneSideOnly)
{
    TempDir dir;
    numberedBoard(3, 3, {{5, 1}, {3, 2}});
    // An open board allows two paths from 5 to 3: 5 2 1 4 7 8 9 6 3 and 5 6 9 8 7 4 1 2 3. The
    // second steps from 9 to 8 and is barred by this wall, while the first steps from 8 to 9 and
    // remains. A wall that blocked both ways would leave no solution.
    addWall(9, dirLeft, WallSides::cellOnly);
    const std::string file = dir.write("L_one_sided", lum::test::packedBytes());
    for (const char* engine : {cli::engineStep, cli::engineFast}) {
        const CliRun run = runLumCli({"solve", "--json", file, "--engine", engine});
        EXPECT_EQ(run.status, 0) << engine;
        EXPECT_EQ(withZeroes(run.out),
                  expectedJson(file, "solved", engine, 19, "5,2,1,4,7,8,9,6,3", "Game solved.") + "\n");
    }
}

TEST(SolveCommand, SaveWritesTheSolvedPuzzleWithItsPath)
{
    TempDir dir;
    const std::string file = writePuzzle(dir, "L_a", 3, 3, {{5, 1}, {1, 2}});
    const std::string saved = (dir.path() / "L_solved").string();
    // Three bytes that are no puzzle stand in the way, so reading back a valid one below shows
    // that the old contents are gone.
    dir.write("L_solved", {1, 2, 3});  // replaced
    ASSERT_EQ(runLumCli({"solve", file, "--save", saved}).status, 0);

    const auto bytes = lum::test::readAll(saved);
    EXPECT_EQ(bytes.size(), 48u);
    // Loads the saved bytes into the global board, from which pathCells then reads the recorded
    // path. If the load fails, that comparison would say nothing about the file.
    ASSERT_EQ(loadPuzzle(bytes.data(), bytes.size()), openOk);
    checkNumbering();
    EXPECT_EQ(pathCells(), (std::vector<int>{5, 2, 3, 6, 9, 8, 7, 4, 1}));
    const CliRun show = runLumCli({"show", saved});
    EXPECT_NE(show.out.find("recorded path of 9 cells"), std::string::npos) << show.out;
    // Solving the saved file again clears its path first and finds the same one.
    const CliRun again = runLumCli({"solve", "--json", saved});
    EXPECT_EQ(withZeroes(again.out),
              expectedJson(saved, "solved", cli::engineFast, 0, "5,2,3,6,9,8,7,4,1", "Game solved.") + "\n");
    // Only the saved file is in the folder: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(SolveCommand, SaveNeverDestroysAnExistingFile)
{
    TempDir dir;
    const std::string solvable = writePuzzle(dir, "L_a", 3, 3, {{1, 1}, {7, 2}});
    const std::string none = writePuzzle(dir, "L_none", 3, 3, {{2, 1}, {8, 2}});
    // These three bytes act as a marker: a save that went ahead by mistake would change them, even
    // one that wrote an unsolved puzzle.
    const std::string kept = dir.write("L_kept", {7, 7, 7});
    // An unsolved puzzle gives status 1, while wrong use of --save and a failed write give 2. In
    // the second row one of the two puzzles is solvable, but --save is refused because it takes a
    // single puzzle.
    const struct {
        const char* what;
        std::vector<std::string> args;
        int status;
        const char* error;
    } cases[] = {
        {"not solved", {"solve", none, "--save", kept}, 1, "nothing saved"},
        {"two files", {"solve", solvable, none, "--save", kept}, 2, "exactly one puzzle file"},
        {"onto a folder", {"solve", solvable, "--save", dir.path().string()}, 2, "not saved"},
        {"into a missing folder", {"solve", solvable, "--save", (dir.path() / "no" / "L_x").string()}, 2, "not saved"},
    };
    for (const auto& c : cases) {
        const CliRun run = runLumCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(lum::test::readAll(kept), (std::vector<std::uint8_t>{7, 7, 7})) << c.what;
        // The three entries are L_a, L_none and L_kept. A leftover temporary file or a newly made
        // folder "no" would raise the count.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3) << c.what;
    }
}

TEST(SolveCommand, CtrlCStopsTheSearch)
{
    // The slice search stops after its first slice, the fast search before its first node.
    TempDir dir;
    // This puzzle must outlast one slice of 999999 tries; were it solved within that slice, the
    // step engine would report "solved" instead of "stopped".
    const std::string longSearch = writePuzzle(dir, "L_long", 7, 7, {{1, 1}, {3, 2}});
    const std::string other = writePuzzle(dir, "L_other", 3, 3, {{1, 1}, {7, 2}});
    for (const char* engine : {cli::engineStep, cli::engineFast}) {
        // Raised before the run, so that the stop falls at a fixed point for both engines and the
        // tries can be compared exactly. It is cleared before the checks, so the next round and
        // later tests start without it.
        cli::stopRequested = 1;
        const CliRun run = runLumCli({"solve", "--json", longSearch, other, "--engine", engine});
        cli::stopRequested = 0;
        EXPECT_EQ(run.status, 130) << engine;
        // The whole output is compared with one line, which shows that the second puzzle is not
        // reported after the stop.
        EXPECT_EQ(withZeroes(run.out),
                  expectedJson(longSearch, "stopped", engine, 999999, "", "Search terminated.") + "\n");
    }
}

TEST(SolveCommand, ALongSearchShowsProgressOnlyOnATerminal)
{
    TempDir dir;
    // Calls solveCommand directly, since whether progress is shown and how often are set here as
    // fields of the options. That lets the test play both the terminal and the redirected case.
    cli::SolveOptions options;
    options.files = {writePuzzle(dir, "L_long", 7, 7, {{1, 1}, {3, 2}})};
    // With no waiting time between reports, progress appears at the first opportunity, however
    // fast the machine is.
    options.progressEvery = std::chrono::milliseconds(0);
    for (const cli::Engine engine : {cli::Engine::step, cli::Engine::fast}) {
        options.engine = engine;
        const bool step = engine == cli::Engine::step;
        for (bool terminal : {false, true}) {
            options.showProgress = terminal;
            // New streams for each round keep the progress of a terminal run out of the next
            // engine's check for silence.
            std::ostringstream out, err;
            EXPECT_EQ(cli::solveCommand(options, out, err), 0);
            EXPECT_NE(out.str().find("solved"), std::string::npos);
            if (!terminal) {
                EXPECT_EQ(err.str(), "");
                continue;
            }
            // The step engine first reports after a full slice, hence 999999 tries, and the fast
            // one before its first node, hence 0. The search goes on from there, as the status of
            // 0 above shows.
            EXPECT_NE(err.str().find(step ? "L_long: slice 1, 999999 tries, " : "L_long: 0 nodes, "), std::string::npos)
                << err.str();
            EXPECT_NE(err.str().find(step ? "tries/s" : "nodes/s"), std::string::npos);
            // The carriage return goes back to the start of the line and the escape sequence
            // erases to its end, so no progress text stays on the terminal.
            const std::string wipe = "\r\033[K";
            EXPECT_EQ(err.str().substr(err.str().size() - wipe.size()), wipe);  // the line goes when it ends
        }
    }
}
