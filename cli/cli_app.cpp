// Parsing lum-cli's arguments with CLI11.
#include "cli_app.h"

#include <CLI/CLI.hpp>

#include "commands.h"

namespace lum::cli {

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool showProgress)
{
    CLI::App app{"Solves, checks and shows LUM puzzle files.", "lum-cli"};
    app.require_subcommand(1);

    SolveOptions solve;
    solve.showProgress = showProgress;
    CLI::App* solveCmd = app.add_subcommand("solve", "Search each puzzle for a solution path");
    solveCmd->add_option("files", solve.files, "Puzzle files")->required();
    solveCmd->add_flag("--json", solve.json, "One JSON object per file, one per line");
    solveCmd->add_flag("--precheck", solve.precheck, "Run the parity precheck before searching");
    solveCmd->add_option("--save", solve.saveTo, "Write the solved puzzle, path included, to this file");
    solveCmd->add_option("--engine", solve.engine, "fast: the fast search (default); step: the slice search")
        ->check(CLI::IsMember({engineFast, engineStep}));

    GenerateOptions generate;
    CLI::App* generateCmd = app.add_subcommand("generate", "Make puzzles with exactly one solution");
    generateCmd->add_option("size", generate.size, "Board size, columns x rows, such as 8x8")->required();
    generateCmd->add_option("--numbers", generate.numbers, "Numbered cells, 2 to 15 (default: as few as it takes)");
    generateCmd->add_option("--walls", generate.walls, "Inner walls (default: as few as it takes)");
    generateCmd->add_option("--seed", generate.seed, "Seed of the random choices: the same seed, the same puzzles")
        ->each([&](const std::string&) { generate.seedGiven = true; });
    generateCmd->add_option("-o,--output", generate.output, "The puzzle file; with --count, the start of the names")
        ->required();
    generateCmd->add_option("--count", generate.count, "How many puzzles, written as OUTPUT_1, OUTPUT_2, ...")
        ->check(CLI::Range(1, 9999));
    generateCmd->add_option("--grade", generate.grade, "Make a puzzle of this grade with few clues: easy, medium or hard")
        ->check(CLI::IsMember({"easy", "medium", "hard"}));

    GradeOptions grade;
    CLI::App* gradeCmd = app.add_subcommand("grade", "Grade each puzzle by the deductions that solve it");
    gradeCmd->add_option("files", grade.files, "Puzzle files")->required();
    gradeCmd->add_flag("--json", grade.json, "One JSON object per file, one per line");

    std::vector<std::string> checkFiles;
    CLI::App* checkCmd = app.add_subcommand("check", "Run the numbering check and the parity precheck");
    checkCmd->add_option("files", checkFiles, "Puzzle files")->required();

    std::vector<std::string> showFiles;
    CLI::App* showCmd = app.add_subcommand("show", "Print the board with its walls, numbers and recorded path");
    showCmd->add_option("files", showFiles, "Puzzle files")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err) == 0 ? exitOk : exitBadInput;
    }
    if (solveCmd->parsed())
        return solveCommand(solve, out, err);
    if (checkCmd->parsed())
        return checkCommand(checkFiles, out, err);
    if (generateCmd->parsed())
        return generateCommand(generate, out, err);
    if (gradeCmd->parsed())
        return gradeCommand(grade, out, err);
    return showCommand(showFiles, out, err);
}

}  // namespace lum::cli
