// lum-cli's runLoadedCommand: runs the loaded part in lum-cli's place. The part lies at a fixed place
// relative to lum-cli's own file, in the build tree as when installed.
#include "cli/loaded_commands.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/printable_name.h"

namespace lum::cli {

namespace {

// The loaded part's file: LUM_CLI_LOADED_PART from the folder of lum-cli's own file, links followed,
// or from the folder of the name it was started by when /proc is missing.
std::string loadedPartFile(const char* startedAs)
{
    std::string self(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    if (length > 0 && static_cast<std::size_t>(length) < self.size())
        self.resize(static_cast<std::size_t>(length));
    else
        self = startedAs;
    const std::filesystem::path part = self.substr(0, self.find_last_of('/') + 1) + LUM_CLI_LOADED_PART;
    return part.lexically_normal().string();
}

}  // namespace

int runLoadedCommand(const LoadedCommand&, int argc, const char* const* argv, std::ostream& out,
                     std::ostream& err)
{
    const std::string part = loadedPartFile(argv[0]);
    std::vector<char*> arguments;
    for (int k = 0; k < argc; ++k)
        arguments.push_back(const_cast<char*>(argv[k]));
    arguments.push_back(nullptr);
    out.flush();
    err.flush();
    execv(part.c_str(), arguments.data());
    err << "lum-cli: cannot run " << printableName(part) << " (" << std::strerror(errno) << ")\n";
    return exitFailed;
}

}  // namespace lum::cli
