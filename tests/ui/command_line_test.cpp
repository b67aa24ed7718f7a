// lum's command line: what the arguments ask for, and a puzzle file given there opened into a new
// window as main does it, relative to the current folder, with the open command's messages.
#include "tests/ui/window_fixture.h"

#include "core/board.h"
#include "tests/io/file_fixtures.h"
#include "ui/command_line.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/up_down.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>

#include <filesystem>

#include <sys/stat.h>

using namespace lum;
using lum::test::readAll;
using lum::test::TempDir;
using lum::test::WindowTest;

// The cases go through readCommandLine alone, without a window or a child process. They also fix
// which argument wins: "-h L_example" asks for the help and leaves file empty, and an unknown
// option is refused even with a good name after it. After "--" a leading dash belongs to the name,
// so "-L_dash" is a file.
TEST(CommandLine, ReadsAnOptionalFileHelpAndVersionAndRefusesTheRest)
{
    const struct {
        QStringList arguments;
        LaunchAction action;
        QString file;
        QString text;  // for the help only its start, as it names the program as it was started
    } cases[] = {
        {{"lum"}, LaunchAction::openWindow, "", ""},
        {{"lum", "L_example"}, LaunchAction::openWindow, "L_example", ""},
        {{"lum", "../puzzles/L_a b"}, LaunchAction::openWindow, "../puzzles/L_a b", ""},
        {{"lum", "--", "-L_dash"}, LaunchAction::openWindow, "-L_dash", ""},
        {{"lum", "--version"}, LaunchAction::printText, "", "lum 1\n"},
        {{"lum", "-v"}, LaunchAction::printText, "", "lum 1\n"},
        {{"lum", "--help"}, LaunchAction::printText, "", "Usage: "},
        {{"lum", "-h", "L_example"}, LaunchAction::printText, "", "Usage: "},
        {{"lum", "--bogus", "L_example"}, LaunchAction::usageError, "", "lum: Unknown option 'bogus'.\n"},
        {{"lum", "--help-all"}, LaunchAction::usageError, "", "lum: Unknown option 'help-all'.\n"},
        {{"lum", "L_a", "L_b"}, LaunchAction::usageError, "", "lum: one puzzle file at most.\n"},
        {{"lum", ""}, LaunchAction::usageError, "", "lum: the file name is empty.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Launch launch = readCommandLine(c.arguments);
        EXPECT_EQ(launch.action, c.action);
        EXPECT_EQ(launch.file, c.file);
        // The usage line holds the program's name as it was started, so the help is checked by its
        // start and by the part after that name. Other texts must match whole, down to the line
        // break.
        if (c.text == "Usage: ") {
            EXPECT_TRUE(launch.text.startsWith(c.text)) << launch.text.toStdString();
            EXPECT_TRUE(launch.text.contains(" [options] [file]\n")) << launch.text.toStdString();
        } else {
            EXPECT_EQ(launch.text, c.text);
        }
    }
}

// The built program runs as a child process, since a display missing at start-up cannot be shown
// inside a test that already has its own Qt application.
TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    const struct {
        const char* option;
        QString out;  // for the help only its start
    } cases[] = {
        {"--help", "Usage: "}, {"-h", "Usage: "}, {"--version", "lum 1\n"}, {"-v", "lum 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QProcess lum;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these gone, the child inherits neither a display nor a choice of platform such as
        // offscreen, so a start that needed a window system would fail here.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        lum.setProcessEnvironment(environment);
        lum.start(LUM_PROGRAM_DIR "/lum", {c.option});
        // The output and exit code mean something only once the child has ended, so a timeout
        // after 30 seconds stops the test here.
        ASSERT_TRUE(lum.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(lum.readAllStandardOutput());
        // The exit code is valid only after a normal exit, so a crash is ruled out first.
        EXPECT_EQ(lum.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(lum.exitCode(), 0);
        EXPECT_EQ(QString::fromLocal8Bit(lum.readAllStandardError()), "");
        if (c.out == "Usage: ")
            EXPECT_TRUE(out.startsWith(c.out) && out.contains(" [options] [file]\n")) << out.toStdString();
        else
            EXPECT_EQ(out, c.out);
    }
}

// Opening a FIFO for reading normally blocks until a writer comes, and none comes here. A start
// that opened the settings file that way would hang before its window came up.
TEST(CommandLine, ASettingsFileThatIsAFifoIsLeftAloneWithOneLineAndTheWindowStarts)
{
    TempDir config;
    std::filesystem::create_directory(config.path() / "lum");
    const std::filesystem::path fifo = config.path() / "lum" / "lum.conf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    QProcess lum;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Settings are looked up under this folder, so the child meets the FIFO and the user's own
    // settings stay out of the test.
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.path().string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    lum.setProcessEnvironment(environment);
    // waitForReadyRead watches the current read channel only. Left on standard output, it would
    // not wake for the message awaited below.
    lum.setReadChannel(QProcess::StandardError);
    lum.start(LUM_PROGRAM_DIR "/lum", {});
    const QString line = "lum: " + QString::fromStdString(fifo.string()) + " is not a regular file; settings are not kept.\n";
    QString err;
    // The message may arrive in pieces or among other lines, so the output is gathered until it
    // holds the whole line. The loop also ends when 20 seconds bring nothing new or the child
    // exits, and the check below then shows what did arrive.
    while (!err.contains(line) && lum.waitForReadyRead(20000))
        err += QString::fromLocal8Bit(lum.readAllStandardError());
    EXPECT_TRUE(err.contains(line)) << err.toStdString();
    // The window runs on; an end by the test's hand, not by a failed start.
    EXPECT_FALSE(lum.waitForFinished(500));
    EXPECT_EQ(lum.state(), QProcess::Running);
    // The child would run on without end. Waiting after the kill lets it end before the QProcess
    // is destroyed.
    lum.kill();
    lum.waitForFinished();
    // symlink_status looks at the entry itself without opening it, so this check cannot block.
    // Together with the list of names it shows that the FIFO was neither replaced nor joined by
    // another file.
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
    EXPECT_EQ(lum::test::namesIn(config.path() / "lum"), std::vector<std::string>{"lum.conf"});
}

namespace {

// The window as main builds it, with the current folder set to a fresh one while the test runs.
class CommandLineOpenTest : public WindowTest {
protected:
    // The old folder is read in the initializer, before the body changes it. The current folder
    // belongs to the whole process, so later tests would otherwise start in this one's.
    CommandLineOpenTest() : previousDir_(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(dir.path().string()));
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time dir goes.
    ~CommandLineOpenTest() override { QDir::setCurrent(previousDir_); }

    // Runs main's part of the start-up for `lum FILE`.
    void start(const QString& file)
    {
        // A failed ASSERT returns from start alone, not from the test that called it; the file is
        // then not opened and the caller's checks go on.
        const Launch launch = readCommandLine({"lum", file});
        ASSERT_EQ(launch.action, LaunchAction::openWindow);
        form.openFile(launch.file);
    }

    void copyExample(const char* name, const char* as) const
    {
        std::filesystem::copy_file(std::string(LUM_EXAMPLES_DIR "/") + name, dir.path() / as);
    }

    QString message() const { return form.msglabel->text(); }

    TempDir dir;

private:
    QString previousDir_;
};

}  // namespace

TEST_F(CommandLineOpenTest, AGoodFileOpensAsTheOpenCommandOpensIt)
{
    copyExample("L_3x3_three_numbers", "L_three");
    // Taken before the file is opened, as the picture to differ from afterwards.
    const QImage emptyPicture = form.PaintBox1->screen().image();
    start("L_three");

    EXPECT_EQ(form.windowTitle(), "lum: three");
    EXPECT_EQ(message(), "Find solution");
    EXPECT_EQ(form.mode, modePlay);
    // The board is rebuilt at the file's size, with its numbers.
    EXPECT_EQ(hsize, 3);
    EXPECT_EQ(vsize, 3);
    EXPECT_EQ(form.Hupdown->position(), 3);
    // Three cells of 50 pixels and one pixel more, 151 in all.
    EXPECT_EQ(form.PaintBox1->width(), 3 * 50 + 1);
    EXPECT_EQ(cells[1].number, 1);
    EXPECT_NE(form.PaintBox1->screen().image(), emptyPicture);
    // The open dialog starts in the file's folder.
    EXPECT_EQ(QFileInfo(form.OpenDialog1->directory().path()).canonicalFilePath(),
              QFileInfo(QString::fromStdString(dir.path().string())).canonicalFilePath());
}

// The cases share one window, so each also shows that the failure before it left nothing behind.
// The kinds of failure differ: a file of another type, a puzzle file with a broken end, a missing
// file and a folder in a file's place.
TEST_F(CommandLineOpenTest, ABadFileGetsTheOpenCommandsMessageAndTheEmptyBoard)
{
    std::vector<std::uint8_t> damaged = readAll(LUM_EXAMPLES_DIR "/L_example");
    // One changed byte at the end leaves the start of the file intact, so it is still taken for a
    // puzzle file and fails later, with "Format error." and not "Wrong file type."
    damaged.back() = 0;  // the end marker's last byte
    dir.write("L_damaged", damaged);
    dir.write("L_text", {'h', 'e', 'l', 'l', 'o', '\n'});
    std::filesystem::create_directory(dir.path() / "L_folder");

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"L_text", "Wrong file type."},
        {"L_damaged", "Format error."},
        {"L_missing", "Read error."},
        {"L_folder", "Read error."},
    };
    const QImage emptyPicture = form.PaintBox1->screen().image();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        start(c.file);
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(form.windowTitle(), "lum:");
        EXPECT_EQ(form.mode, modeNew);
        EXPECT_EQ(hsize, 6);
        EXPECT_EQ(vsize, 6);
        // Cells count from 1, so a 6 x 6 board uses 1 to 36. The ASSERT stops at the first cell
        // that still holds a number.
        for (int i = 1; i <= 36; ++i)
            ASSERT_EQ(cells[i].number, 0) << "cell " << i;
        EXPECT_EQ(form.PaintBox1->screen().image(), emptyPicture);
    }
}
