// lum's command line.
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace lum {

Launch readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Enter, play and solve LUM grid path puzzles.\n"
                                     "Qt's own options, such as -platform and -style, are taken too.");
    // Not addHelpOption: its --help-all prints Qt's options only from within QCommandLineParser::process,
    // which ends the program itself.
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("file", "The puzzle file to open.", "[file]");

    const QString program = "lum";
    if (!parser.parse(arguments))
        return {LaunchAction::usageError, {}, program + ": " + parser.errorText() + "\n"};
    if (parser.isSet(help))
        return {LaunchAction::printText, {}, parser.helpText()};
    if (parser.isSet(version))
        return {LaunchAction::printText, {}, program + " " LUM_VERSION "\n"};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {LaunchAction::usageError, {}, program + ": one puzzle file at most.\n"};
    if (files.size() == 1 && files[0].isEmpty())
        return {LaunchAction::usageError, {}, program + ": the file name is empty.\n"};
    return {LaunchAction::openWindow, files.value(0), {}};
}

std::optional<int> answerWithoutDisplay(int argc, char** argv)
{
    bool asked = false;
    for (int k = 1; k < argc && std::strcmp(argv[k], "--") != 0; ++k)
        for (const char* option : {"-h", "--help", "-v", "--version"})
            asked = asked || std::strcmp(argv[k], option) == 0;
    if (!asked)
        return std::nullopt;  // no application is made for a plain start
    // The help names the program by QCoreApplication's arguments, and this one needs no display.
    int count = argc;
    const QCoreApplication application(count, argv);
    const Launch launch = readCommandLine(QCoreApplication::arguments());
    if (launch.action != LaunchAction::printText)
        return std::nullopt;  // perhaps one of Qt's options, which the window's application takes
    return finishWithoutWindow(launch);
}

int finishWithoutWindow(const Launch& launch)
{
    const bool error = launch.action == LaunchAction::usageError;
    std::fputs(launch.text.toLocal8Bit().constData(), error ? stderr : stdout);
    return error ? exitUsage : 0;
}

}  // namespace lum
