// The settings kept between runs: each typed setting read back as written, and the window taking them
// up: the precheck box, the window's place, the file dialogs' folder and Open Recent.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "io/open_save_workers.h"
#include "tests/io/file_fixtures.h"
#include "ui/board_history.h"
#include "ui/recent_files_menu.h"
#include "ui/settings.h"
#include "ui/toolkit/speed_button.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <filesystem>

#include <sys/stat.h>

using namespace lum;
using lum::test::MainWindowTest;
using lum::test::numberedBoard;
using lum::test::packedBytes;
using lum::test::TempDir;

namespace {

class SettingsTest : public MainWindowTest {
protected:
    SettingsTest()
    {
        gameName.clear();
        proposedSaveFile.clear();
        form.runFileDialog = [this](QFileDialog& dialog) {
            shownIn = dialog.directory().absolutePath();
            return choice;
        };
    }

    // A puzzle file in the folder: a 3 x 3 board with 1 and 2 in its corners.
    QString puzzleFile(const std::string& name)
    {
        numberedBoard(3, 3, {{1, 1}, {9, 2}});
        return QString::fromStdString(dir.write(name, packedBytes()));
    }

    RecentFilesMenu& recentMenu()
    {
        auto* menu = window.findChild<RecentFilesMenu*>("menuOpenRecent");
        EXPECT_NE(menu, nullptr);
        menu->refresh();
        return *menu;
    }

    // The entries of Open Recent that name files.
    QStringList recentEntries()
    {
        QStringList texts;
        for (QAction* entry : recentMenu().actions())
            if (entry->objectName().startsWith("actionRecent"))
                texts << entry->text();
        return texts;
    }

    QString status() const { return form.msglabel->text(); }

    TempDir dir;
    QString choice;   // what the next file dialog returns; empty cancels
    QString shownIn;  // the folder the last file dialog showed
};

TEST(Settings, EachSettingReadsBackAsWritten)
{
    QSettings().clear();
    const Settings fresh;
    EXPECT_EQ(fresh.lastFolder(), QString());
    EXPECT_FALSE(fresh.precheck());
    EXPECT_EQ(fresh.windowPosition(), std::nullopt);
    EXPECT_EQ(fresh.recentFiles(), QStringList());

    Settings().setLastFolder("/tmp/puzzles");
    Settings().setPrecheck(true);
    Settings().setWindowPosition(QPoint(-40, 17));
    EXPECT_EQ(Settings().lastFolder(), "/tmp/puzzles");
    EXPECT_TRUE(Settings().precheck());
    EXPECT_EQ(Settings().windowPosition(), QPoint(-40, 17));
    Settings().setPrecheck(false);
    EXPECT_FALSE(Settings().precheck());
}

TEST(Settings, RecentFilesAreNewestFirstEachOnceAndAtMostTheLimit)
{
    QSettings().clear();
    Settings settings;
    settings.addRecentFile("/p/L_a");
    settings.addRecentFile("/p/L_b");
    settings.addRecentFile("/p/L_a");
    EXPECT_EQ(settings.recentFiles(), (QStringList{"/p/L_a", "/p/L_b"}));
    // A relative name is kept by its absolute path, the same file once.
    settings.addRecentFile(QDir::current().filePath("L_c"));
    settings.addRecentFile("L_c");
    EXPECT_EQ(Settings().recentFiles(), (QStringList{QDir::current().absoluteFilePath("L_c"), "/p/L_a", "/p/L_b"}));
    for (int k = 0; k < Settings::maxRecentFiles + 3; ++k)
        settings.addRecentFile(QString("/q/L_%1").arg(k));
    const QStringList files = Settings().recentFiles();
    ASSERT_EQ(files.size(), Settings::maxRecentFiles);
    EXPECT_EQ(files.first(), QString("/q/L_%1").arg(Settings::maxRecentFiles + 2));
    settings.removeRecentFile(files.first());
    EXPECT_EQ(Settings().recentFiles(), files.mid(1));
    settings.clearRecentFiles();
    EXPECT_EQ(Settings().recentFiles(), QStringList());
}

TEST_F(SettingsTest, ThePrecheckBoxIsKeptBetweenRuns)
{
    EXPECT_FALSE(form.CheckBox1->isChecked());
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(form.CheckBox1->isChecked());
    EXPECT_TRUE(Settings().precheck());
    MainWindow next;
    EXPECT_TRUE(next.form().CheckBox1->isChecked());
}

TEST_F(SettingsTest, TheWindowOpensWhereItWasClosedWhenThatIsOnAScreen)
{
    const QPoint place = window.pos() + QPoint(7, 5);
    window.move(place);
    window.close();
    EXPECT_EQ(Settings().windowPosition(), place);
    {
        MainWindow next;
        EXPECT_EQ(next.pos(), place);
    }
    // Off every screen: centred instead.
    Settings().setWindowPosition(QPoint(-30000, -30000));
    MainWindow next;
    EXPECT_NE(next.pos(), QPoint(-30000, -30000));
    EXPECT_EQ(next.pos(), window.pos() - QPoint(7, 5));
}

TEST_F(SettingsTest, AnOpenOrASaveListsTheFileAndTheDialogsStartInItsFolderNextRun)
{
    choice = puzzleFile("L_first");
    QTest::mouseClick(form.OpenBtn, Qt::LeftButton);
    ASSERT_EQ(shownCaption(), "lum: first");
    const QString folder = QFileInfo(choice).absolutePath();
    EXPECT_EQ(Settings().lastFolder(), folder);
    EXPECT_EQ(Settings().recentFiles(), QStringList{QFileInfo(choice).absoluteFilePath()});

    choice = QDir(folder).filePath("second");
    QTest::mouseClick(form.SaveBtn, Qt::LeftButton);
    ASSERT_EQ(status(), "Game saved.");
    EXPECT_EQ(recentEntries(), (QStringList{"&1 L_second", "&2 L_first"}));

    Settings().setLastFolder(QString::fromStdString(dir.path().string()));
    MainWindow next;
    next.form().runFileDialog = form.runFileDialog;
    choice.clear();
    next.form().OpenBtn->click();
    EXPECT_EQ(QFileInfo(shownIn).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
}

TEST_F(SettingsTest, OpenRecentOpensAsOpenDoesAndDropsAFileThatIsGone)
{
    const QString first = puzzleFile("L_first");
    const QString gone = puzzleFile("L_gone");
    Settings().addRecentFile(gone);
    Settings().addRecentFile(first);
    numberedBoard(6, 6, {});
    form.redrawBoard();
    ASSERT_EQ(recentEntries(), (QStringList{"&1 L_first", "&2 L_gone"}));

    window.findChild<QAction*>("actionRecent1")->trigger();
    EXPECT_EQ(shownCaption(), "lum: first");
    EXPECT_EQ(status(), "Find solution");
    EXPECT_EQ(hsize, 3);
    // One entry of the history, which brings the board before back.
    EXPECT_EQ(form.history->stack().count(), 1);
    EXPECT_EQ(form.history->stack().undoText(), "Open");
    form.history->undo();
    EXPECT_EQ(hsize, 6);

    std::filesystem::remove(gone.toStdString());
    recentMenu();
    questions.script = {QMessageBox::Discard};  // the board before is not the one opened
    window.findChild<QAction*>("actionRecent2")->trigger();
    EXPECT_EQ(status(), "Read error.");
    EXPECT_EQ(hsize, 6);
    EXPECT_EQ(recentEntries(), QStringList{"&1 L_first"});

    window.findChild<QAction*>("actionClearRecent")->trigger();
    EXPECT_EQ(recentEntries(), QStringList());
    EXPECT_FALSE(window.findChild<QAction*>("actionClearRecent")->isEnabled());
    EXPECT_EQ(Settings().recentFiles(), QStringList());
}

}  // namespace

TEST(SettingsFile, OneThatIsNoRegularFileIsLeftAloneAndTheWindowStartsAndPlays)
{
    // The suite keeps its settings in a folder of its own, which is set back at the end.
    const QString suiteFolder = QFileInfo(QFileInfo(QSettings().fileName()).absolutePath()).absolutePath();
    TempDir config;
    const QString folder = QString::fromStdString(config.path().string());
    std::filesystem::create_directory(config.path() / "lum");
    const std::string regular = config.write("lum/lum.conf", {'[', ']', '\n'});

    // A regular file, or a link to one, is read as ever; so is a missing organisation's file.
    EXPECT_EQ(setSettingsAsideFromOddFile(folder), "");
    std::filesystem::create_symlink("lum/lum.conf", config.path() / "lum.conf");
    EXPECT_EQ(setSettingsAsideFromOddFile(folder), "");
    std::filesystem::remove(config.path() / "lum.conf");

    const struct {
        const char* file;  // made a FIFO, which would hang any read
    } cases[] = {{"lum/lum.conf"}, {"lum.conf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path fifo = config.path() / c.file;
        std::filesystem::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        EXPECT_EQ(setSettingsAsideFromOddFile(folder),
                  "lum: " + QString::fromStdString(fifo.string()) + " is not a regular file; settings are not kept.\n");
        {
            QSettings().clear();  // this run's settings, as after the case before
            lum::test::emptyBoard(6, 6);
            MainWindow window;
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // The settings work for the rest of the run.
            QTest::mouseClick(window.form().CheckBox1, Qt::LeftButton);
            EXPECT_TRUE(Settings().precheck());
            Settings().addRecentFile("/tmp/L_somewhere");
            EXPECT_EQ(Settings().recentFiles(), QStringList("/tmp/L_somewhere"));
        }
        EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
        std::filesystem::remove(fifo);
        if (std::string(c.file) == "lum/lum.conf")
            config.write(c.file, {'[', ']', '\n'});  // back to a regular file for the next case
    }
    // Nothing of the run landed beside the files.
    EXPECT_EQ(lum::test::namesIn(config.path()), std::vector<std::string>{"lum"});
    EXPECT_EQ(lum::test::namesIn(config.path() / "lum"), std::vector<std::string>{"lum.conf"});
    EXPECT_EQ(lum::test::readAll(regular), (std::vector<std::uint8_t>{'[', ']', '\n'}));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, suiteFolder);
    QSettings().clear();
}
