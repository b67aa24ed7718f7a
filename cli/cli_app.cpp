// Parsing lum-cli's arguments with CLI11.
#include "cli/cli_app.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>

#include "cli/commands.h"
#include "cli/loaded_commands.h"
#include "core/board.h"
#include "core/deduction.h"

namespace lum::cli {

namespace {

// The first argument that CLI11 left over in `command` and that looks like an option, such as
// "-x" or "--frob" (a number such as "-5" is taken as a value); empty when there is none.
std::string unknownOption(const CLI::App& command)
{
    // remaining() still holds the unmatched arguments after a parse that threw, which is when this
    // is called. A lone "-" is too short to count as an option.
    for (const std::string& arg : command.remaining())
        if (arg.size() > 1 && arg[0] == '-')
            return arg;
    return "";
}

// A whole-number option of generate, given as `text`, into `value` when it lies in least..most;
// otherwise the problem for the error line. The range is named when it does not depend on the
// board (the generator itself names the board's limits).
std::string readCount(const char* option, const std::string& text, long long least, long long most,
                      bool rangeFixed, long long& value)
{
    // from_chars takes no leading space or plus sign and stops at the first character that is no
    // digit, so "12x" leaves `stop` short of `end` and is refused as not a whole number.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end)
        return std::string(option) + ' ' + text + " is not a whole number";
    // On overflow from_chars leaves `value` untouched, so the error code has to be tested as well
    // as the bounds. For example, "--count 0" gives "--count 0 is out of range (1 to 9999)".
    if (error == std::errc::result_out_of_range || value < least || value > most)
        return std::string(option) + ' ' + text + " is out of range"
            + (rangeFixed ? " (" + std::to_string(least) + " to " + std::to_string(most) + ")" : "");
    return "";
}

// The counts of generate as given on the command line; unset for the defaults.
struct GenerateCounts {
    // Kept as text so that readCounts can word the errors itself, and optional so that a count not
    // given differs from any value that was.
    std::optional<std::string> numbers, walls, seed, count;
};

// Takes the given counts into `options`; the first problem, or an empty string.
std::string readCounts(const GenerateCounts& given, GenerateOptions& options)
{
    // One row for each option: its bounds and where its value goes. `text` is a reference into
    // `given`, so a row must not outlive this call.
    struct Count {
        const char* option;
        const std::optional<std::string>& text;
        long long least, most;
        bool rangeFixed;
        std::function<void(long long)> take;
    };
    // The rows are read in this order, which decides the problem reported when several counts are
    // bad. Each upper bound fits the type that its `take` casts to, so no cast loses digits.
    // --numbers and --walls do not name their range, since INT_MAX would tell the user nothing.
    const Count counts[] = {
        {"--numbers", given.numbers, 2, INT_MAX, false, [&](long long v) { options.numbers = static_cast<int>(v); }},
        {"--walls", given.walls, 0, INT_MAX, false, [&](long long v) { options.walls = static_cast<int>(v); }},
        {"--seed", given.seed, 0, UINT32_MAX, true, [&](long long v) {
             options.seed = static_cast<std::uint32_t>(v);
             // 0 is a seed the user may ask for, so the number alone cannot show whether one was
             // given.
             options.seedGiven = true;
         }},
        {"--count", given.count, 1, 9999, true, [&](long long v) { options.count = static_cast<int>(v); }},
    };
    for (const Count& c : counts) {
        // An option left out keeps the default in GenerateOptions: 0 numbers, -1 walls, a count of
        // 1.
        if (!c.text)
            continue;
        long long value = 0;
        if (const std::string problem = readCount(c.option, *c.text, c.least, c.most, c.rangeFixed, value);
            !problem.empty())
            return problem;
        // Rows before a bad one have already been stored, so `options` is only usable when the
        // result is an empty string.
        c.take(value);
    }
    return "";
}

// Declares every command first, binding its options to local variables, then parses once, then
// runs the command that was named. The parser writes through references to those variables, so
// they must stay alive and in place until the parse is done.
int runCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool showProgress)
{
    CLI::App app{"Solves, checks and shows LUM puzzle files and puzzle IDs.", "lum-cli"};
    // Exactly one command must be named. The chain of parsed() tests at the end relies on this.
    app.require_subcommand(1);
    app.set_version_flag("--version", "lum-cli " LUM_VERSION, "Print the version and exit");

    SolveOptions solve;
    solve.showProgress = showProgress;
    std::string saveTo;
    CLI::App* solveCmd = app.add_subcommand("solve", "Search each puzzle for a solution path");
    solveCmd->add_option("files", solve.files, "Puzzle files or IDs")->required();
    solveCmd->add_flag("--json", solve.json, "One JSON object per file, one per line");
    solveCmd->add_flag("--precheck", solve.precheck, "Run the parity precheck before searching");
    CLI::Option* saveOption =
        solveCmd->add_option("--save", saveTo, "Write the solved puzzle, path included, to this file");
    // The variable starts with the default, so it holds a valid name when --engine is absent;
    // IsMember turns away other words before engineNamed sees them.
    std::string engine = engineFast;
    solveCmd->add_option("--engine", engine, "fast: the fast search (default); step: the slice search")
        ->check(CLI::IsMember({engineFast, engineStep}));

    GenerateOptions generate;
    GenerateCounts counts;
    CLI::App* generateCmd = app.add_subcommand("generate", "Make puzzles with exactly one solution");
    generateCmd->add_option("size", generate.size, "Board size, columns x rows, such as 8x8")->required();
    generateCmd->add_option("--numbers", counts.numbers,
                            "Numbered cells, 2 to " + std::to_string(maxFileNumber) + " (default: as few as it takes)");
    generateCmd->add_option("--walls", counts.walls, "Inner walls (default: as few as it takes)");
    generateCmd->add_option("--seed", counts.seed, "Seed of the random choices: the same seed, the same puzzles");
    generateCmd->add_option("-o,--output", generate.output, "The puzzle file; with --count, the start of the names")
        ->required();
    generateCmd->add_option("--count", counts.count,
                            "How many puzzles (1 to 9999), written as OUTPUT_1, OUTPUT_2, ...");
    // Empty means no grade was asked for; the option itself accepts only the three words, so it
    // cannot leave the text empty.
    std::string gradeText;
    generateCmd->add_option("--grade", gradeText, "Make a puzzle of this grade with few clues: easy, medium or hard")
        ->check(CLI::IsMember({"easy", "medium", "hard"}));
    generateCmd->add_flag("--id", generate.printId, "Print each puzzle's ID on a line of its own after its line");

    DailyOptions daily;
    CLI::App* dailyCmd = app.add_subcommand("daily", "Print the puzzle of the day, the same for everyone on a date");
    dailyCmd->add_option("--date", daily.date, "The date, YYYY-MM-DD (default: today, the machine's local date)");
    dailyCmd->add_flag("--id", daily.printId, "Print the puzzle's ID alone instead of its board");
    dailyCmd->add_option("-o,--output", daily.output, "Also write the puzzle to this file");

    GradeOptions grade;
    CLI::App* gradeCmd = app.add_subcommand("grade", "Grade each puzzle by the deductions that solve it");
    gradeCmd->add_option("files", grade.files, "Puzzle files or IDs")->required();
    gradeCmd->add_flag("--json", grade.json, "One JSON object per file, one per line");

    std::vector<std::string> checkFiles;
    CLI::App* checkCmd = app.add_subcommand("check", "Run the numbering check and the parity precheck");
    checkCmd->add_option("files", checkFiles, "Puzzle files or IDs")->required();

    CountOptions count;
    CLI::App* countCmd = app.add_subcommand("count", "Count each puzzle's solutions: 0, 1, or 2 or more");
    countCmd->add_option("files", count.files, "Puzzle files or IDs")->required();
    countCmd->add_flag("--json", count.json, "One JSON object per file, one per line");

    std::vector<std::string> showFiles;
    CLI::App* showCmd = app.add_subcommand("show", "Print the board with its walls, numbers and recorded path");
    showCmd->add_option("files", showFiles, "Puzzle files or IDs")->required();

    std::vector<std::string> idFiles;
    CLI::App* idCmd = app.add_subcommand("id", "Print the puzzle ID of each puzzle (its size, numbers and walls)");
    idCmd->add_option("files", idFiles, "Puzzle files or IDs")->required();

    RenderOptions render;
    CLI::App* renderCmd = app.add_subcommand("render", "Draw a puzzle as the window shows it, into a PNG, SVG or PDF file");
    renderCmd->add_option("file", render.file, "Puzzle file or ID")->required();
    renderCmd->add_option("-o,--output", render.output, "The picture: a name ending in .png, .svg or .pdf")->required();
    renderCmd->add_flag("--solution", render.solution, "Draw the solution that the fast search finds");

    SheetOptions sheet;
    CLI::App* sheetCmd = app.add_subcommand("sheet", "Put puzzles on the pages of a PDF file, two a page, to print");
    sheetCmd->add_option("files", sheet.files, "Puzzle files or IDs")->required();
    sheetCmd->add_option("-o,--output", sheet.output, "The sheet: a name ending in .pdf")->required();

    StatsOptions stats;
    CLI::App* statsCmd = app.add_subcommand("stats", "Print the figures of the record of games that lum keeps");
    statsCmd->add_flag("--json", stats.json, "One JSON object instead of text");

    try {
        // Asking for help or the version also ends in a ParseError, with exit code 0; the handler
        // below has to tell these from real mistakes.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 would report what is missing ("files is required") before an unknown option, which
        // is most often a file name beginning with '-'.
        if (e.get_exit_code() != 0) {
            // These commands take file names, so their message adds the hint about "--". For
            // "solve -x" with no file, this names -x instead of the missing files.
            for (const CLI::App* command : {solveCmd, checkCmd, showCmd, idCmd, gradeCmd, renderCmd, sheetCmd, countCmd}) {
                if (const std::string option = unknownOption(*command); !option.empty()) {
                    err << "lum-cli: " << command->get_name() << ": unknown option " << option
                        << " (put -- before a file name that begins with '-')\n";
                    return exitBadInput;
                }
            }
            // These take no file names to be mistaken for options, so the hint is left out. The
            // program itself is in the list for an option given before any command, and its line
            // carries no command name.
            for (const CLI::App* command : {generateCmd, statsCmd, dailyCmd, &app}) {
                if (const std::string option = unknownOption(*command); !option.empty()) {
                    err << "lum-cli: " << (command == &app ? "" : command->get_name() + ": ") << "unknown option "
                        << option << '\n';
                    return exitBadInput;
                }
            }
        }
        // exit prints the help or version to `out` and a mistake to `err`. CLI11 has its own
        // number for each kind of mistake; all of them become exitBadInput here.
        return app.exit(e, out, err) == 0 ? exitOk : exitBadInput;
    }
    if (solveCmd->parsed()) {
        // Whether the option was given is asked of the parser, not judged from the text, so saveTo
        // stays unset unless --save was on the command line.
        if (saveOption->count() > 0)
            solve.saveTo = saveTo;
        solve.engine = engineNamed(engine);
        return solveCommand(solve, out, err);
    }
    if (checkCmd->parsed())
        return checkCommand(checkFiles, out, err);
    if (generateCmd->parsed()) {
        // The counts are checked only now, after a successful parse, and before anything is
        // generated; a problem ends the run with `generate` partly filled.
        if (const std::string problem = readCounts(counts, generate); !problem.empty()) {
            err << "lum-cli: generate: " << problem << '\n';
            return exitBadInput;
        }
        // Without a grade the optional stays unset, which gives an ungraded puzzle.
        if (!gradeText.empty())
            generate.grade = gradeNamed(gradeText);
        return generateCommand(generate, out, err);
    }
    if (dailyCmd->parsed())
        return dailyCommand(daily, out, err);
    if (idCmd->parsed())
        return idCommand(idFiles, out, err);
    if (gradeCmd->parsed())
        return gradeCommand(grade, out, err);
    if (renderCmd->parsed())
        return runLoadedCommand(render, argc, argv, out, err);
    if (sheetCmd->parsed())
        return runLoadedCommand(sheet, argc, argv, out, err);
    if (countCmd->parsed())
        return countCommand(count, out, err);
    if (statsCmd->parsed())
        return runLoadedCommand(stats, argc, argv, out, err);
    // Only show is left: one command is required and each of the others has returned above. A new
    // command needs its own test before this line, or it would run show with no files.
    return showCommand(showFiles, out, err);
}

}  // namespace

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool showProgress)
{
    // The status is held back until the output has been flushed, since the command may have
    // succeeded while its text never arrived.
    const int status = runCommand(argc, argv, out, err, showProgress);
    // A full disk or a closed output must not pass for success.
    if (!out.flush()) {
        // The stream keeps its failed state, so a write that failed midway through the command is
        // caught here too. The status then becomes 2 whatever the command returned, even 130 for a
        // stopped search.
        err << "lum-cli: standard output: write error\n";
        return exitBadInput;
    }
    return status;
}

}  // namespace lum::cli
