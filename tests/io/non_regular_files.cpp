// Special files and timers for tests.
#include "tests/io/non_regular_files.h"

#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace lum::test {

namespace {

// Makes files that an ordinary read should not touch, and uses signals to end or interrupt a test
// that waits. The make functions report failure as an empty path, which madeSpecialFiles turns
// into an exception, except for the device node. The classes change signal actions for the whole
// process, so their lifetimes matter. The handler reaches its callback through this one pointer,
// so only one InterruptAfter may live at a time, just as a process has only one alarm for
// HangGuard.
void (*volatile signalAction)() = nullptr;

void onInterrupt(int)
{
    if (signalAction)
        signalAction();
}

}  // namespace

std::string makeFifo(const std::filesystem::path& folder, const std::string& name)
{
    const std::string path = (folder / name).string();
    return ::mkfifo(path.c_str(), 0644) == 0 ? path : "";
}

std::string makeSocket(const std::filesystem::path& folder, const std::string& name)
{
    const std::string path = (folder / name).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, because strcpy also needs room for the closing
    // zero.
    if (path.size() >= sizeof address.sun_path)
        return "";
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);  // the socket file stays
    return bound ? path : "";
}

std::string makeNullDevice(const std::filesystem::path& folder, const std::string& name)
{
    const std::string path = (folder / name).string();
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : "";
}

std::vector<SpecialFile> madeSpecialFiles(const std::filesystem::path& folder)
{
    std::vector<SpecialFile> files = {{"FIFO", makeFifo(folder, "L_fifo")}, {"socket", makeSocket(folder, "L_socket")}};
    // Added only when it could be made, so a missing right shortens the list instead of throwing
    // below.
    if (const std::string device = makeNullDevice(folder, "L_device"); !device.empty())
        files.push_back({"device node", device});
    for (const SpecialFile& f : files)
        if (f.path.empty())
            throw std::runtime_error(std::string("cannot make a ") + f.what);
    return files;
}

std::vector<SpecialFile> specialFilesToRead(const std::filesystem::path& folder)
{
    std::vector<SpecialFile> files = madeSpecialFiles(folder);
    files.push_back({"/dev/null", "/dev/null"});
    files.push_back({"/dev/zero", "/dev/zero"});
    return files;
}

HangGuard::HangGuard(unsigned seconds)
{
    // The default action ends the program, so an earlier handler or an ignored SIGALRM cannot
    // defeat the alarm.
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(seconds);
}

HangGuard::~HangGuard()
{
    ::alarm(0);
}

LeasedFile::LeasedFile(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
      held_(false),
      oldSigio_(std::signal(SIGIO, SIG_IGN))  // the notice of a lease break would end the program
{
    // The system grants a write lease only while nobody else has the file open. SIGIO is already
    // ignored by now.
    held_ = fd_ >= 0 && ::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0;
}

LeasedFile::~LeasedFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    std::signal(SIGIO, oldSigio_);
}

// Drops only the lease. The descriptor stays open for the destructor, and held() still tells
// whether the lease was granted.
void LeasedFile::release() const
{
    ::fcntl(fd_, F_SETLEASE, F_UNLCK);
}

InterruptAfter::InterruptAfter(std::chrono::milliseconds delay, void (*onSignal)())
{
    // Set before the handler is installed and the timer starts, so the first signal already finds
    // it.
    signalAction = onSignal;
    struct sigaction action = {};
    action.sa_handler = onInterrupt;  // no SA_RESTART: a waiting call returns EINTR
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGUSR1, &action, &old_);
    // Taken here because inside the lambda pthread_self would name the timer thread.
    const pthread_t target = ::pthread_self();
    timer_ = std::thread([this, delay, target] {
        std::unique_lock<std::mutex> lock(mutex_);
        // wait_for returns false when the delay runs out with done_ unset, so a delay of 50 ms
        // sends a signal about every 50 ms. Setting done_ ends the loop without another.
        while (!cancel_.wait_for(lock, delay, [this] { return done_; })) {
            fired_ = true;
            ::pthread_kill(target, SIGUSR1);
        }
    });
}

InterruptAfter::~InterruptAfter()
{
    {
        // Under the lock, done_ cannot change between the timer's check and its wait, which would
        // lose the wake-up. The block ends before join because the timer needs the mutex to
        // finish.
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    cancel_.notify_one();
    timer_.join();
    std::signal(SIGUSR1, SIG_IGN);  // drops a signal still pending, which the old action could not take
    ::sigaction(SIGUSR1, &old_, nullptr);
    signalAction = nullptr;
}

bool InterruptAfter::fired() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return fired_;
}

}  // namespace lum::test
