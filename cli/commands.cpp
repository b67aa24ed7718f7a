// What the commands of lum-cli share.
#include "cli/commands.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include <sys/stat.h>

#include "cli/printable_name.h"
#include "cli/stop_signal.h"
#include "core/board.h"
#include "io/open_save_workers.h"
#include "io/puzzle_id.h"

namespace lum::cli {

namespace {

// Whether an argument is meant as a puzzle ID: it begins like one ("6x6-") and names no file, a name
// too long for any file included.
bool meantAsId(const std::string& argument)
{
    // Counts the leading digits: for "12x8-" k ends at 2, on the "x". An argument with no leading
    // digit, an empty one included, is never an ID.
    std::size_t k = 0;
    while (k < argument.size() && std::isdigit(static_cast<unsigned char>(argument[k])))
        ++k;
    const bool idShape = k > 0 && argument.compare(k, 1, "x") == 0 && argument.find('-', k) != std::string::npos;
    struct stat info;
    // lstat does not follow links, so even a dangling link counts as a file. Other errors, such as
    // a folder that may not be searched, also leave the argument a file name, and the load then
    // reports the reason.
    return idShape && lstat(argument.c_str(), &info) != 0
        && (errno == ENOENT || errno == ENAMETOOLONG);
}

}  // namespace

const char* engineWord(Engine engine)
{
    return engine == Engine::step ? engineStep : engineFast;
}

Engine engineNamed(const std::string& name)
{
    // Any name but "step" gives the fast search, so the caller has to check the word first.
    return name == engineStep ? Engine::step : Engine::fast;
}

PuzzleFileLoad loadOrReport(const std::string& file, std::ostream& err)
{
    if (meantAsId(file)) {
        const IdReading reading = readPuzzleId(file);
        if (!reading.ok)
            err << "lum-cli: " << printableName(file) << ": Bad puzzle ID: " << reading.problem << ".\n";
        // A bad ID is returned as a format error, so callers treat it like a file that did not
        // load; its message is already written.
        return PuzzleFileLoad{reading.ok ? openOk : openFormatError, {}};
    }
    // The loader calls this function to learn whether Ctrl-C was pressed, which can end a wait.
    const PuzzleFileLoad outcome = loadPuzzleFile(file, [] { return stopRequested != 0; });
    if (!outcome.ok())
        err << "lum-cli: " << printableName(file) << ": " << (outcome.stopped() ? openStoppedText : outcome.detail())
            << '\n';
    return outcome;
}

std::string notSavedLine(const std::string& file, const PuzzleFileSave& save)
{
    const std::string shown = printableName(file);
    if (save.file.problem == FileProblem::readOnly)
        return "lum-cli: " + shown + " is read-only.\n";
    return "lum-cli: " + shown + ": not saved: " + save.problem() + '\n';
}

std::string puzzleName(const std::string& argument)
{
    if (meantAsId(argument)) {
        // An ID begins with a digit, so what the trimming removes is trailing space, such as a
        // newline.
        const std::size_t first = argument.find_first_not_of(" \t\r\n");
        const std::size_t last = argument.find_last_not_of(" \t\r\n");
        return first == std::string::npos ? std::string() : argument.substr(first, last - first + 1);
    }
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    const std::string name = argument.substr(argument.find_last_of('/') + 1);
    return name.rfind(filePrefix, 0) == 0 ? name.substr(std::char_traits<char>::length(filePrefix)) : name;
}

int forEachPuzzle(const std::vector<std::string>& files, std::ostream& err,
                  const std::function<int(const std::string& file)>& onPuzzle)
{
    int worst = exitOk;
    for (const std::string& file : files) {
        const PuzzleFileLoad load = loadOrReport(file, err);
        if (load.stopped())
            return exitStopped;
        // max picks the worst because the statuses grow with severity: 0, 1, 2, 130. A bad file
        // does not keep the later ones from running, and an empty list gives exitOk.
        worst = std::max(worst, load.ok() ? onPuzzle(file) : exitBadInput);
    }
    return worst;
}

}  // namespace lum::cli
