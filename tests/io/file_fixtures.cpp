// Test helpers for puzzle files.
#include "tests/io/file_fixtures.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/resource.h>

#include "core/board.h"
#include "io/file_format.h"

namespace lum::test {

// Moves the board in and out of test files and sets up the disk conditions a test needs. The two
// board functions work on the global cells, so a test sets the board size before calling them, and
// packedBytes also overwrites the shared file buffer. TempDir and FileSizeLimit hold system state
// for as long as they live, and their destructors put it back.
std::vector<std::uint8_t> packedBytes()
{
    packBoard();
    return bufferBytes();
}

void recordSnakePath()
{
    std::uint8_t prev = 0;
    for (int y = 0; y < vsize; ++y) {
        for (int k = 0; k < hsize; ++k) {
            // Odd rows run backwards: with 3 columns, row 1 starts at x = 2, so cell 6 follows
            // cell 3 directly above it.
            const int x = y % 2 == 0 ? k : hsize - 1 - k;
            const auto c = static_cast<std::uint8_t>(y * hsize + x + 1);
            if (prev != 0) {
                // The difference between the numbers gives the direction: 2 to 3 is right, 6 to 5
                // is left, and 3 to 6 is down.
                const std::uint8_t dir = c == prev + 1 ? dirRight : c + 1 == prev ? dirLeft : dirDown;
                cells[prev].outDir = dir;
                cells[prev].next = c;
                // Both ends store the direction of travel, so cell 6 entered from cell 3 gets
                // dirDown, not the side it was entered from.
                cells[c].inDir = dir;
                cells[c].prev = prev;
            }
            prev = c;
        }
    }
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lum-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
}

TempDir::~TempDir()
{
    // The overload with an error code does not throw, and an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string TempDir::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    const std::filesystem::path p = dir_ / name;
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

std::vector<std::uint8_t> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int pdfPagesIn(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = readAll(path);
    const std::string pdf(bytes.begin(), bytes.end());
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN))
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot read the file size limit");
    before_ = limit.rlim_cur;
    // Only the soft limit drops. The hard limit stays, so the destructor may raise the soft one
    // again without special rights.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot set the file size limit");
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = before_;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Comes after the limit is back, so no write meets the lowered limit with the old signal
    // action.
    std::signal(SIGXFSZ, oldHandler_);
}

}  // namespace lum::test
