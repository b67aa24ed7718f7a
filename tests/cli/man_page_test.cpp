// The manual page of lum-cli keeps up with the program: every command and every option that its help
// lists is described there.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/cli/cli_run.h"

using lum::test::linesOf;
using lum::test::runLumCli;

namespace {

std::string manPage()
{
    std::ifstream file(LUM_CLI_MAN_PAGE);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The first word of each line of a section of the help, such as "Subcommands:" or "Options:".
std::vector<std::string> firstWordsUnder(const std::string& help, const std::string& heading)
{
    std::vector<std::string> words;
    bool inSection = false;
    for (const std::string& line : linesOf(help)) {
        if (line.empty() || line[0] != ' ') {
            inSection = line == heading;
            continue;
        }
        std::istringstream fields(line);
        std::string word;
        if (inSection && fields >> word)
            words.push_back(word);
    }
    return words;
}

// Whether the page names an option such as "-o" or "--json" as groff source writes it, every hyphen
// escaped, and not merely as part of a longer name ("\-o" within "\-\-output").
bool namesOption(const std::string& page, const std::string& option)
{
    std::string escaped;
    for (char c : option)
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    const auto partOfAName = [](char c) { return (c >= 'a' && c <= 'z') || c == '-' || c == '\\'; };
    for (std::size_t at = page.find(escaped); at != std::string::npos; at = page.find(escaped, at + 1)) {
        const std::size_t end = at + escaped.size();
        if ((at == 0 || page[at - 1] != '-') && (end == page.size() || !partOfAName(page[end])))
            return true;
    }
    return false;
}

}  // namespace

TEST(ManPage, DescribesEveryCommandAndOptionOfTheHelp)
{
    const std::string page = manPage();
    ASSERT_FALSE(page.empty()) << LUM_CLI_MAN_PAGE;

    const std::vector<std::string> commands = firstWordsUnder(runLumCli({"--help"}).out, "Subcommands:");
    ASSERT_GE(commands.size(), 5u);  // the help was read: every command is there
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        EXPECT_NE(page.find(".B lum-cli " + command + "\n"), std::string::npos) << "synopsis";
        EXPECT_NE(page.find(".BI " + command + " "), std::string::npos) << "description";
        // Options are listed as "-o,--output TEXT": each name is looked for on its own.
        for (const std::string& names : firstWordsUnder(runLumCli({command, "--help"}).out, "Options:")) {
            if (names[0] != '-')
                continue;  // a description running on to the next line
            std::istringstream split(names);
            for (std::string option; std::getline(split, option, ',');)
                EXPECT_TRUE(namesOption(page, option)) << option;
        }
    }
}
