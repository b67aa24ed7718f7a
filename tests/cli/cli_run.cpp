// Test helpers for lum-cli.
#include "tests/cli/cli_run.h"

#include <sstream>

#include "cli/cli_app.h"
#include "tests/support/puzzle_setup.h"

namespace lum::test {

// Runs the command line inside the test process and hands back its exit status and two output
// texts, so tests compare them as plain strings. Puzzle files are made by way of the board that
// all tests share.
CliRun runLumCli(const std::vector<std::string>& args)
{
    std::vector<const char*> argv = {"lum-cli"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = cli::runCli(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

std::string writePuzzle(const TempDir& dir, const std::string& name, int columns, int rows,
                        std::initializer_list<std::pair<int, int>> numbers)
{
    // Replaces the shared board, so a board the caller had set up is gone afterwards.
    numberedBoard(columns, rows, numbers);
    return dir.write(name, packedBytes());
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string withZeroes(std::string line, std::initializer_list<const char*> keys)
{
    for (const std::string key : keys) {
        for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
            const std::size_t digits = at + key.size();
            // If the digits reach the line's end, the count is oversized and replace stops at the
            // end. A value without digits gets a 0 put before it.
            line.replace(digits, line.find_first_not_of("0123456789", digits) - digits, "0");
        }
    }
    return line;
}

}  // namespace lum::test
