// lum's command line: an optional puzzle file to open at the start, --help and --version. Qt's own
// options (-platform, -style, ...) are taken out by QApplication before it is read.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lum {

// What the command line asks for.
enum class LaunchAction {
    openWindow,  // show the window, with `file` opened unless it is empty
    printText,   // print `text` on standard output and end: the help or the version
    usageError,  // print `text` on standard error and end with exitUsage
};

constexpr int exitUsage = 2;

struct Launch {
    LaunchAction action = LaunchAction::openWindow;
    QString file;  // the puzzle file as given, relative to the current folder unless absolute
    QString text;
};

// Reads the arguments as QApplication leaves them, the program's name first.
Launch readCommandLine(const QStringList& arguments);

// Answers --help and --version (-h, -v) from the raw arguments, before the window's application is
// made, so that they need no display: returns the exit status then, and nothing for any other command
// line, which is read again once QApplication has taken out its own options.
std::optional<int> answerWithoutDisplay(int argc, char** argv);

// Prints a launch's text where it belongs and returns the program's exit status; for every action
// but openWindow.
int finishWithoutWindow(const Launch& launch);

}  // namespace lum
