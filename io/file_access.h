// Reading and replacing files for both front ends, in plain POSIX: only a regular file is ever read,
// and a file is replaced as a whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lum {

// Why reading or replacing a file failed.
enum class FileProblem : std::uint8_t {
    none,
    system,          // the system refused; FileOutcome::systemError says why
    notRegularFile,  // a FIFO, socket or device: never read from, never replaced
    stopped,         // a signal interrupted a waiting open or read and the caller asked to stop
    noName,          // the file name is empty
    readOnly,        // the file to replace is one its owner may not write: left as it is
};

struct FileOutcome {
    FileProblem problem = FileProblem::none;
    int systemError = 0;  // the system's error number, for FileProblem::system

    bool ok() const { return problem == FileProblem::none; }
    // Why it failed, for an error line: the system's text, "not a regular file", "stopped",
    // "no file name" or "read-only"; empty when it did not fail.
    std::string reason() const;
};

// Asked when a signal interrupts an open or a read that waits (a file server's lease, a slow file
// system): true gives up with FileProblem::stopped, false or no function tries the call again.
using StopAsked = std::function<bool()>;

// Reads at most maxBytes bytes from the start of a regular file into `bytes`; a shorter file is no
// error. Anything else is refused at once, unread: a folder with the system's EISDIR, a FIFO, a socket
// or a device with notRegularFile. No open ever waits for a FIFO's writer.
FileOutcome readRegularFileStart(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                                 const StopAsked& stopAsked = {});

// Replaces the file at `path` with `bytes` as a whole. A symbolic link is followed: the link stays
// and its target gets the new content. An existing target that is not a regular file is refused
// (a folder with EISDIR, anything else with notRegularFile), and so is one whose owner may not write
// it (readOnly, by its mode bits, so that root is refused too); an existing file keeps its permissions.
// The bytes go to a temporary file with a short name (".lum-" and six characters) in the target's
// folder, which is written, synced to the disk and renamed over the target, and then the folder is
// synced. On any failure before the rename the temporary file is removed and a file that was there
// stays as it was; a failure to sync the folder is reported too, with the new content in place. In
// the calling thread SIGINT, SIGTERM and SIGHUP wait until the temporary file is renamed or removed.
FileOutcome replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace lum
