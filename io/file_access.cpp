// Reading a regular file's first bytes and replacing a file atomically, with POSIX calls.
#include "io/file_access.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lum {

namespace {

namespace fs = std::filesystem;

FileOutcome systemFailure(int error)
{
    return {FileProblem::system, error ? error : EIO};
}

// The refusal for a file that is not regular; ok for a regular one.
FileOutcome unlessRegular(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return systemFailure(EISDIR);
    return {FileProblem::notRegularFile, 0};
}

// Runs a system call that returns -1 and sets errno on failure, again while a signal interrupts it,
// unless the caller asks to stop; then `stopped` is set and -1 returned.
template <typename Call>
auto retryInterrupted(Call call, const StopAsked& stopAsked, bool& stopped)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
        if (stopAsked && stopAsked()) {
            stopped = true;
            return result;
        }
    }
}

FileOutcome failureAfterCall(bool stopped)
{
    return stopped ? FileOutcome{FileProblem::stopped, 0} : systemFailure(errno);
}

// The folder a file is in, for creating a file beside it and syncing the folder.
std::string folderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// The file a save replaces: `path` with every symbolic link at its end followed. A missing file or
// a link to one is no error: the save creates it.
FileOutcome followLinks(const std::string& path, std::string& target)
{
    constexpr int mostLinks = 40;  // as many as the system follows before ELOOP
    target = path;
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0)
            return errno == ENOENT ? FileOutcome{} : systemFailure(errno);
        if (!S_ISLNK(st.st_mode))
            return {};
        if (links == mostLinks)
            return systemFailure(ELOOP);
        char text[PATH_MAX];
        const ssize_t size = ::readlink(target.c_str(), text, sizeof text);
        if (size < 0)
            return systemFailure(errno);
        if (static_cast<std::size_t>(size) == sizeof text)
            return systemFailure(ENAMETOOLONG);
        const fs::path link(std::string(text, static_cast<std::size_t>(size)));
        target = link.is_absolute() ? link.string() : (fs::path(target).parent_path() / link).string();
    }
}

// Holds back SIGINT, SIGTERM and SIGHUP in this thread while it lives; one that came meanwhile is
// delivered when it goes.
class TerminationHeld {
public:
    TerminationHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~TerminationHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

private:
    sigset_t before_;
};

// Creates a new file with a name no file has yet, ".lum-" and six random letters and digits, in
// `folder`; the file mode is 0666 less the umask, as for any new file. -1 with errno on failure.
int createTemporaryFile(const std::string& folder, std::string& name)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 rng(seed());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string leaf = ".lum-";
        for (int k = 0; k < 6; ++k)
            leaf += letters[pick(rng)];
        name = (fs::path(folder) / leaf).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// 0, or the system's error number.
int writeAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    bool stopped = false;
    while (done < bytes.size()) {
        const ssize_t n =
            retryInterrupted([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); }, {}, stopped);
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// 0, or the system's error number. A file system that cannot sync a folder (EINVAL) has nothing
// to sync.
int syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

std::string FileOutcome::reason() const
{
    switch (problem) {
    case FileProblem::none: return "";
    case FileProblem::system: return std::strerror(systemError);
    case FileProblem::notRegularFile: return "not a regular file";
    case FileProblem::stopped: return "stopped";
    case FileProblem::noName: return "no file name";
    case FileProblem::readOnly: return "read-only";
    }
    return "";
}

FileOutcome readRegularFileStart(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                                 const StopAsked& stopAsked)
{
    bytes.clear();
    // Looked at before opening, as opening a device can do things of its own.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return systemFailure(errno);
    if (const FileOutcome refused = unlessRegular(st.st_mode); !refused.ok())
        return refused;
    // Non-blocking, should the name have turned into a FIFO since: such an open never waits.
    bool stopped = false;
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
    int fd = retryInterrupted([&] { return ::open(path.c_str(), flags | O_NONBLOCK); }, stopAsked, stopped);
    // A lease on the file (a file server holds them) refuses a non-blocking open: a plain open waits
    // until the lease is given up, as any program's open of the file does.
    if (fd < 0 && errno == EWOULDBLOCK && !stopped)
        fd = retryInterrupted([&] { return ::open(path.c_str(), flags); }, stopAsked, stopped);
    if (fd < 0)
        return failureAfterCall(stopped);
    FileOutcome outcome = ::fstat(fd, &st) == 0 ? unlessRegular(st.st_mode) : systemFailure(errno);
    bytes.resize(maxBytes);
    std::size_t got = 0;
    while (outcome.ok() && got < maxBytes) {
        const ssize_t n = retryInterrupted([&] { return ::read(fd, bytes.data() + got, maxBytes - got); }, stopAsked,
                                           stopped);
        if (n < 0)
            outcome = failureAfterCall(stopped);
        else if (n == 0)
            break;
        else
            got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(outcome.ok() ? got : 0);
    return outcome;
}

FileOutcome replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    if (path.empty())
        return {FileProblem::noName, 0};
    std::string target;
    if (const FileOutcome followed = followLinks(path, target); !followed.ok())
        return followed;
    struct stat old;
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT)
        return systemFailure(errno);
    if (replacing) {
        if (const FileOutcome refused = unlessRegular(old.st_mode); !refused.ok())
            return refused;
        // The rename would replace it all the same, as the folder may be written.
        if ((old.st_mode & S_IWUSR) == 0)
            return {FileProblem::readOnly, 0};
    }

    const std::string folder = folderOf(target);
    const TerminationHeld held;
    std::string temporary;
    const int fd = createTemporaryFile(folder, temporary);
    if (fd < 0)
        return systemFailure(errno);
    int error = replacing && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
    if (error == 0)
        error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return systemFailure(error);
    }
    // The new file is in place; syncing the folder makes the rename itself last through a crash.
    if (const int syncError = syncFolder(folder))
        return systemFailure(syncError);
    return {};
}

}  // namespace lum
