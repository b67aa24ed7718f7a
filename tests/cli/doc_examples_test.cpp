// The examples that the README and lum-cli's manual page show: each command, run as a user runs it in
// a folder holding the example puzzles, prints what the page says it prints (times and node counts
// aside).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/cli/cli_run.h"

using lum::test::linesOf;
using lum::test::TempDir;
using lum::test::withZeroes;

namespace {

struct Example {
    std::string command;  // the arguments after the program's name
    std::string output;   // the lines the page shows, each ending in '\n'
};

// The examples of a page: a line "$ PROGRAM ARGS" and the lines after it up to the next command or
// the end of the block, a line that begins with a space going on from the one before. In groff
// source "\-" is a hyphen.
std::vector<Example> examplesIn(const std::string& path, const std::string& program)
{
    std::ifstream file(path);
    std::string text(std::istreambuf_iterator<char>(file), {});
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
        text.erase(at, 1);
    std::vector<Example> examples;
    bool inExample = false;
    for (const std::string& line : linesOf(text)) {
        if (line.rfind("$ " + program + " ", 0) == 0) {
            examples.push_back({line.substr(program.size() + 3), ""});
            inExample = true;
        } else if (!inExample || line.rfind("$ ", 0) == 0 || line.rfind("```", 0) == 0 || line.rfind(".", 0) == 0) {
            inExample = false;
        } else if (line.rfind(" ", 0) == 0 && !examples.back().output.empty()) {
            std::string& output = examples.back().output;
            output.pop_back();  // the line goes on
            output += line.substr(1) + '\n';
        } else {
            examples.back().output += line + '\n';
        }
    }
    return examples;
}

// Runs lum-cli with these arguments in `folder`; its standard output and error.
std::string runIn(const std::filesystem::path& folder, const std::string& args)
{
    const std::string command = "cd '" + folder.string() + "' && '" LUM_CLI_PROGRAM "' " + args + " 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

std::string zeroed(const std::string& text)
{
    std::string lines;
    for (const std::string& line : linesOf(text))
        lines += withZeroes(line) + '\n';
    return lines;
}

}  // namespace

TEST(DocExamples, EachExampleOfTheReadmeAndTheManualPagePrintsWhatItShows)
{
    const struct {
        const char* page;
        const char* program;  // as the page calls it
        std::size_t least;    // examples the page has at least, so that a change of form shows
    } pages[] = {
        {LUM_README, "build/cli/lum-cli", 5},
        {LUM_CLI_MAN_PAGE, "lum-cli", 4},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        // Each page in a folder of its own, with the example puzzles both beside it and in examples/.
        TempDir dir;
        std::filesystem::copy(LUM_EXAMPLES_DIR, dir.path() / "examples");
        std::filesystem::copy(LUM_EXAMPLES_DIR, dir.path());
        const std::vector<Example> examples = examplesIn(p.page, p.program);
        EXPECT_GE(examples.size(), p.least);
        for (const Example& e : examples) {
            SCOPED_TRACE(e.command);
            EXPECT_EQ(zeroed(runIn(dir.path(), e.command)), zeroed(e.output));
        }
    }
}
