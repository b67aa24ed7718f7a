// A new player's first game, from the program's first start with nothing kept: the puzzle of the day
// in play mode at once, its solution laid by keys, the solved moment, the game in the record, in
// Statistics and in Copy Result. (Restarts that take up a half-drawn game are player_game_test's.)
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "core/daily.h"
#include "core/fast_search.h"
#include "core/path.h"
#include "game/game_record.h"
#include "game/kept_game.h"
#include "ui/statistics_dialog.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextBrowser>

using namespace lum;
using lum::test::MainWindowTest;

namespace {

// The data folder emptied before the window opens the record and looks for a kept game in it.
struct EmptyDataFolder {
    EmptyDataFolder()
    {
        QDir(KeptGame::defaultFolder()).removeRecursively();
        QDir(QFileInfo(recordFilePath()).absolutePath()).removeRecursively();
    }
};

class FirstGameTest : private EmptyDataFolder, public MainWindowTest {};

// The arrow key that steps from one cell to its neighbour.
Qt::Key keyToward(int from, int to)
{
    const int step = to - from;
    return step == 1 ? Qt::Key_Right : step == -1 ? Qt::Key_Left : step > 0 ? Qt::Key_Down : Qt::Key_Up;
}

}  // namespace

TEST_F(FirstGameTest, TheFirstStartPlaysThePuzzleOfTheDayAndRecordsTheSolvedGame)
{
    const QDate today = QDate::currentDate();
    const CivilDate date{today.year(), today.month(), today.day()};
    const std::string dateName = dateText(date);

    window.startGame(true);
    QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 60000);
    ASSERT_EQ(form.mode, modePlay);
    EXPECT_EQ(form.windowTitle().toStdString(), "lum: puzzle of the day, " + dateName);
    FastSearch search;
    const std::optional<BoardState> daily = dailyPuzzle(date, search, {});
    ASSERT_TRUE(daily);
    ASSERT_TRUE(sameBoard(boardState(), *daily));

    // The solution, laid on by the arrow keys.
    const FastSearchResult solution = search.solve(*daily);
    ASSERT_EQ(solution.outcome, SearchOutcome::solved);
    form.setFocus();
    for (std::size_t i = 1; i < solution.path.size(); ++i)
        QTest::keyClick(window.windowHandle(), keyToward(solution.path[i - 1], solution.path[i]));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.msglabel->text(), "Solution found. Congratulations!");
    EXPECT_TRUE(barText().startsWith("Solved in ")) << barText().toStdString();
    EXPECT_TRUE(barText().endsWith(" \u00b7 a new best")) << barText().toStdString();

    // The record holds the game as the puzzle of the day, with its grade.
    ASSERT_TRUE(form.gameRecord);
    const std::vector<FinishedGame> games = form.gameRecord->games();
    ASSERT_EQ(games.size(), 1u);
    const FinishedGame& game = games[0];
    EXPECT_TRUE(game.solved);
    EXPECT_FALSE(game.solvedByProgram);
    EXPECT_TRUE(game.daily);
    EXPECT_EQ(game.date, dateName);
    EXPECT_EQ(game.grade, gradeName(*dailyRequest(date).request.grade));
    EXPECT_EQ(game.columns, hsize);
    EXPECT_EQ(game.hints, 0);

    // Statistics shows it, and the daily streak it begins.
    action("actionStatistics")->trigger();
    auto* dialog = form.findChild<StatisticsDialog*>("StatisticsDialog");
    ASSERT_NE(dialog, nullptr);
    const QString shown = dialog->findChild<QTextBrowser*>("statisticsText")->toPlainText();
    dialog->close();
    EXPECT_TRUE(shown.contains(QString::fromStdString(game.puzzleId))) << shown.toStdString();
    EXPECT_TRUE(shown.contains("streak", Qt::CaseInsensitive)) << shown.toStdString();

    // Copy Result shares it, the puzzle's ID last.
    action("actionCopyResult")->trigger();
    const QString line = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(line.startsWith(QString::fromStdString("lum " + dateName + " \u00b7 "))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QString::fromStdString(" \u00b7 " + game.puzzleId))) << line.toStdString();
}
