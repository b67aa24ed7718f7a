// Files that are not regular files, and timers for tests that could wait: FIFOs, sockets, device
// nodes, a leased file whose open waits, a signal that interrupts a wait, and an alarm that ends a
// test that hangs.
#pragma once

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

namespace lum::test {

// Makes a FIFO, a socket or a character device node of that name in `folder` and returns its path;
// empty when the system refuses (a device node needs the right to make one).
std::string makeFifo(const std::filesystem::path& folder, const std::string& name);
std::string makeSocket(const std::filesystem::path& folder, const std::string& name);
std::string makeNullDevice(const std::filesystem::path& folder, const std::string& name);

struct SpecialFile {
    const char* what;
    std::string path;
};

// A FIFO, a socket and a device node made in `folder` as L_fifo, L_socket and L_device (the node
// when the system lets us): files that must never be read or replaced, and safe to hand to a save
// even if it went wrong.
std::vector<SpecialFile> madeSpecialFiles(const std::filesystem::path& folder);

// The made ones, /dev/null and /dev/zero: files that must never be read (and an open of the FIFO
// would wait for ever for a writer). Never hand the system's nodes to a save.
std::vector<SpecialFile> specialFilesToRead(const std::filesystem::path& folder);

// Ends the whole test program with SIGALRM when it is still alive after `seconds`: a test that
// would wait for ever fails instead.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 20);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// A file held by a write lease, as a file server holds one: a non-blocking open of it fails at once,
// a plain open waits until the lease is given up (up to the system's lease-break-time, 45 s by
// default). held() is false when the system grants no lease here.
class LeasedFile {
public:
    explicit LeasedFile(const std::string& path);
    ~LeasedFile();
    LeasedFile(const LeasedFile&) = delete;
    LeasedFile& operator=(const LeasedFile&) = delete;

    bool held() const { return held_; }
    // Gives the lease up; safe in a signal handler.
    void release() const;

private:
    int fd_;
    bool held_;
    void (*oldSigio_)(int);
};

// Sends SIGUSR1 to the thread that made it every `delay` until it goes (a signal that comes before
// the call it should interrupt has begun is followed by another). The handler,
// installed without SA_RESTART so that a waiting system call returns EINTR, runs `onSignal` (which
// must be safe in a signal handler; may be null).
class InterruptAfter {
public:
    InterruptAfter(std::chrono::milliseconds delay, void (*onSignal)());
    ~InterruptAfter();
    InterruptAfter(const InterruptAfter&) = delete;
    InterruptAfter& operator=(const InterruptAfter&) = delete;

    // Whether a signal was sent.
    bool fired() const;

private:
    struct sigaction old_;
    mutable std::mutex mutex_;
    std::condition_variable cancel_;
    bool done_ = false;
    bool fired_ = false;
    std::thread timer_;
};

}  // namespace lum::test
