// Loading and saving puzzle files for lum-cli.
#include "board_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "board.h"
#include "puzzle_file.h"
#include "puzzle_load.h"

namespace lum::cli {

bool LoadOutcome::ok() const
{
    // openOk is the only code that counts as success, so a caller must not read a nonzero code as
    // a count or a system error.
    return code == openOk;
}

std::string LoadOutcome::text() const
{
    return openResultText(code);
}

std::string LoadOutcome::detail() const
{
    // A read error whose systemError is 0 falls through to the plain text, so the line never
    // carries a meaningless system reason.
    if (code == openReadError && systemError != 0)
        return text() + " (" + std::strerror(systemError) + ")";
    return text();
}

LoadOutcome loadBoardFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (const int error = readFileHead(path, bytes))
        return {openReadError, error};
    const std::uint8_t code = loadPuzzle(bytes.data(), bytes.size());
    // The walls go in only after the format checks have passed; a failed load returns with its
    // code and leaves them alone.
    if (code == openOk)
        setBorderWalls();
    return {code, 0};
}

namespace {

// The mode a new file would get, or the mode of the file it replaces.
mode_t modeFor(const std::string& path)
{
    // stat follows a symbolic link, so the mode comes from the file behind it; anything but a
    // regular file counts as a new one.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    // The mask can be read only by setting it, hence the second call that puts it back. With a
    // mask of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the bytes, so each round goes on from `done`; a signal that
        // interrupts it costs just another try.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string saveBoardFile(const std::string& path)
{
    if (!numbersFitFile())
        return "a number above " + std::to_string(maxFileNumber) + " cannot be stored in a puzzle file";
    packBoard();
    const std::vector<std::uint8_t> bytes = bufferBytes();

    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // For "a/b" the pattern is "a/.b.XXXXXX", whose last six characters mkstemp replaces in place.
    // Sharing the target's folder keeps the rename within one file system.
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return std::strerror(errno);
    // mkstemp creates the file readable by its owner alone, so the mode is set first. fsync comes
    // before the rename, so the new name never stands for data not yet written out.
    const bool written = ::fchmod(fd, modeFor(path)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // The error is taken before close can overwrite errno; EIO stands in when a failed step left
    // errno at 0.
    int error = written ? 0 : (errno ? errno : EIO);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return std::strerror(error);
    }
    return {};
}

}  // namespace lum::cli
