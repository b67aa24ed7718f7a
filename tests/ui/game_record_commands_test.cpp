// The record of games in the program's window: opened at start (a damaged one set aside with a note,
// play going on), each ended game kept, Game > Statistics showing it, Edit > Copy Result sharing the
// last game's line.
#include "tests/ui/main_window_fixture.h"

#include "game/game_record.h"
#include "game/record_reading.h"
#include "game/result_line.h"
#include "ui/statistics_dialog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>

using namespace lum;
using lum::test::MainWindowTest;

namespace {

// Empties the data folder before the window opens the record in it.
struct EmptyDataFolder {
    EmptyDataFolder() { QDir(QFileInfo(recordFilePath()).absolutePath()).removeRecursively(); }
};

// Base classes are constructed in the order listed, so the folder is gone before MainWindowTest
// sets up its window. With the two swapped, the record would be deleted after the window had
// opened it.
class GameRecordCommandsTest : private EmptyDataFolder, public MainWindowTest {
protected:
    static FinishedGame game(const std::string& id, int seconds, int hints)
    {
        return FinishedGame{"2026-12-17", id, 8, 8, "hard", false, true, false, seconds, hints};
    }

    // The text of the Statistics dialog that the menu entry opens.
    QString statisticsShown()
    {
        action("actionStatistics")->trigger();
        auto* dialog = form.findChild<StatisticsDialog*>("StatisticsDialog");
        EXPECT_NE(dialog, nullptr);
        // ASSERT_NE needs a function returning void, so a missing dialog is reported above and
        // then gives an empty text, in which the callers' searches fail too.
        if (!dialog)
            return {};
        EXPECT_TRUE(dialog->isVisible());
        const QString text = dialog->findChild<QTextBrowser*>("statisticsText")->toPlainText();
        dialog->close();
        // A deletion posted by close() waits for the event loop. Delivering it here keeps a second
        // call in the same test from finding the old dialog by its name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return text;
    }
};

TEST_F(GameRecordCommandsTest, CopyResultWaitsForAGameThenCopiesTheLastGamesLine)
{
    EXPECT_FALSE(action("actionCopyResult")->isEnabled());
    form.recordGame(game("8x8-first", 200, 0));
    form.recordGame(game("8x8-second", 134, 1));
    ASSERT_TRUE(action("actionCopyResult")->isEnabled());
    // A known text first, so that a trigger that copies nothing cannot pass on what the clipboard
    // held before.
    QGuiApplication::clipboard()->setText("before");
    action("actionCopyResult")->trigger();
    // The two games differ in ID, time and hints, so this line can come only from the second: 134
    // seconds are 2:14, and one hint takes the singular.
    const QString line = "lum 2026-12-17 \u00b7 8 x 8 hard \u00b7 2:14 \u00b7 with 1 hint \u00b7 8x8-second";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line);
    EXPECT_EQ(barText(), "Result copied: " + line);
}

TEST_F(GameRecordCommandsTest, EachEndedGameIsKeptAndShownInStatistics)
{
    EXPECT_TRUE(statisticsShown().contains("Games played: 0"));
    form.recordGame(game("8x8-first", 200, 0));
    form.recordGame(game("8x8-second", 134, 1));
    // Read from the file while the window is still open: a game must be on disk once recordGame
    // returns, not only when the program ends.
    const RecordReading reading = readRecord(recordFilePath().toStdString());
    ASSERT_EQ(reading.outcome, RecordReadOutcome::read) << reading.problem;
    EXPECT_EQ(reading.games.size(), 2u);
    const QString shown = statisticsShown();
    EXPECT_TRUE(shown.contains("Games played: 2")) << shown.toStdString();
    // Both games are 8 x 8 hard and share one row, whose cells follow each other on lines of their
    // own in the plain text.
    EXPECT_TRUE(shown.contains("8 x 8 hard\n2\n2\n2:14\n2:14")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("8x8-second")) << shown.toStdString();
}

// A plain TEST, since the damaged file has to be in place before the window is constructed.
TEST(GameRecordWindowTest, ADamagedRecordIsSetAsideWithANoteAndPlayGoesOn)
{
    EmptyDataFolder empty;
    // The folder itself was removed above, and opening a QFile for writing does not create it.
    QDir().mkpath(QFileInfo(recordFilePath()).absolutePath());
    QFile damaged(recordFilePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(3000, 'x'));
    damaged.close();

    MainWindow window;
    const QString note = window.statusBar()->findChild<QLabel*>("statusBarText")->text();
    EXPECT_TRUE(note.contains("kept as record-damaged-1.sqlite")) << note.toStdString();
    // The size shows that the 3000 bytes written above were kept whole under the new name.
    EXPECT_EQ(QFileInfo(QFileInfo(recordFilePath()).dir().filePath("record-damaged-1.sqlite")).size(), 3000);
    window.form().recordGame(FinishedGame{"2026-12-17", "6x6-a", 6, 6, "easy", true, true, false, 65, 0});
    EXPECT_EQ(readRecord(recordFilePath().toStdString()).games.size(), 1u);
}

}  // namespace
