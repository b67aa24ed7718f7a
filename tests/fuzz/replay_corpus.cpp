// Feeds every file of the fuzz corpus, loaded by its path as lum-cli loads it, through the same run
// as the fuzz target, in any build.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "puzzle_exercise.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: replay_corpus FOLDER\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "replay_corpus: no files in " << argv[1] << '\n';
        return 1;
    }
    for (const auto& file : files)
        lum::fuzz::exercisePuzzleFile(file.string());
    std::cout << "replayed " << files.size() << " corpus files\n";
    return 0;
}
