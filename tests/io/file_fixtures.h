// Test helpers for puzzle files: the packed bytes of the board, a recorded path, temporary folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lum::test {

// The bytes a save of the current board writes.
std::vector<std::uint8_t> packedBytes();

// Records a path that runs along row 0 to the right, row 1 to the left, and so on, from cell 1.
void recordSnakePath();

// A fresh empty folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return dir_; }

    // Writes `bytes` to a file of that name in the folder and returns its path.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

private:
    std::filesystem::path dir_;
};

// The whole content of a file.
std::vector<std::uint8_t> readAll(const std::string& path);

// The pages of a PDF file: its page objects, not the tree above them.
int pdfPagesIn(const std::string& path);

// The names in a folder, hidden ones too, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

// Stops every file this program writes at `bytes` while it lives, even for root, with SIGXFSZ
// ignored: a write past the limit fails with EFBIG instead of ending the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    std::uint64_t before_;
    void (*oldHandler_)(int);
};

}  // namespace lum::test
