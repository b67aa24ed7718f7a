// Feeds every file of a fuzz corpus to its target, in any build; linked once with each target.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "tests/fuzz/corpus_replay.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << argv[0] << ": no files in " << argv[1] << '\n';
        return 1;
    }
    for (const auto& file : files) {
        std::cout << "replaying " << file.filename().string() << std::endl;  // names the file before a failure
        lum::fuzz::replayCorpusFile(file.string());
    }
    std::cout << "replayed " << files.size() << " corpus files\n";
    return 0;
}
