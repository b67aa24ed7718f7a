// Test helpers for lum-cli: running it with string streams and writing puzzle files to a folder.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/io/file_fixtures.h"

namespace lum::test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs lum-cli with these arguments after the program's name.
CliRun runLumCli(const std::vector<std::string>& args);

// Writes an empty puzzle of that size with {cell, number} pairs to `dir`; returns its path.
std::string writePuzzle(const TempDir& dir, const std::string& name, int columns, int rows,
                        std::initializer_list<std::pair<int, int>> numbers);

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// A JSON line with the numbers after these keys set to 0: times differ from run to run, and the
// fast search's node counts follow its inner workings, not the puzzle's answer.
std::string withZeroes(std::string line, std::initializer_list<const char*> keys = {"\"microseconds\":", "\"nodes\":"});

}  // namespace lum::test
