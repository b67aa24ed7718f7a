// The game the player plays, in the program's window with its own data folder: the player's clock in
// the status bar from the first step, held while the window is minimised or a dialog is open; the
// solved moment with its flash and "Solved in"; a solve by the program or another puzzle ending the
// game unsolved; and the game kept and taken up at the next start, after a quit or a kill.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "core/path.h"
#include "game/game_record.h"
#include "game/kept_game.h"
#include "io/open_save_workers.h"
#include "ui/board_history.h"
#include "ui/player_game.h"
#include "ui/solved_flash.h"
#include "ui/toolkit/paint_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace lum;
using lum::test::MainWindowTest;
using lum::test::numberedBoard;

namespace {

// A 3 x 3 board with 1 in the top left and 2 in the bottom right: the snake along the rows solves it.
const std::vector<int> snake = {1, 2, 3, 6, 5, 4, 7, 8, 9};

// The data folder the window keeps its game in, emptied; it lies in the tests' temporary folder.
void emptyDataFolder()
{
    const QString folder = KeptGame::defaultFolder();
    ASSERT_FALSE(folder.startsWith(QDir::homePath())) << "the tests keep no game in the home folder";
    QDir(folder).removeRecursively();
}

// Shows the 3 x 3 puzzle in play mode in the form.
void playSnakePuzzle(TForm1& form)
{
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    form.redrawBoard();
    form.enterPlayMode();
    ASSERT_EQ(form.mode, modePlay);
}

// Lays the path on with the arrow keys typed into the window, each toward the next cell.
void walk(MainWindow& window, std::initializer_list<int> to)
{
    window.form().setFocus();
    for (int cell : to) {
        const int step = cell - pathCells().back();
        QTest::keyClick(window.windowHandle(), step == 1    ? Qt::Key_Right
                                               : step == -1 ? Qt::Key_Left
                                               : step > 0   ? Qt::Key_Down
                                                            : Qt::Key_Up);
    }
    QCoreApplication::processEvents();
}

QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Empties the data folder before the window opens the record and looks for a kept game in it.
struct EmptyDataFolder {
    EmptyDataFolder() { emptyDataFolder(); }
};

class PlayerGameTest : private EmptyDataFolder, public MainWindowTest {
protected:
    PlayerGameTest()
    {
        // The puzzle's name as at the program's start; an earlier test may have opened one.
        gameName.clear();
        proposedSaveFile.clear();
        QObject::connect(&game.session(), &GameSession::finished,
                         [this](const FinishedGame& finished) { ended.push_back(finished); });
    }

    QString clock() const { return game.clockLabel()->text(); }
    QString note() { return barText(); }
    const PlayerClock& playerClock() { return game.session().clock(); }

    PlayerGame& game = window.game();
    std::vector<FinishedGame> ended;
};

}  // namespace

TEST_F(PlayerGameTest, TheClockStartsAtTheFirstStepAndTheSolvedMomentFlashesAndTellsTheTime)
{
    window.startGame(false);
    playSnakePuzzle(form);
    EXPECT_EQ(clock(), "0:00");
    EXPECT_FALSE(playerClock().started());
    walk(window, {2});
    EXPECT_TRUE(playerClock().running());
    walk(window, {3, 6, 5, 4, 7, 8, 9});
    EXPECT_EQ(form.msglabel->text(), "Solution found. Congratulations!");
    EXPECT_TRUE(note().startsWith("Solved in 0:0")) << note().toStdString();
    EXPECT_TRUE(playerClock().stopped());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].solved);
    EXPECT_EQ(ended[0].columns, 3);
    EXPECT_EQ(ended[0].puzzleId, "3x3-1g2");
    EXPECT_EQ(ended[0].hints, 0);
    // The game is in the record, and the first of its size says so.
    EXPECT_TRUE(note().endsWith(" \u00b7 a new best")) << note().toStdString();
    ASSERT_TRUE(form.gameRecord);
    const std::vector<FinishedGame> recorded = form.gameRecord->games();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].puzzleId, "3x3-1g2");
    EXPECT_TRUE(recorded[0].solved);
    // The flash lights the board over its picture, and then the board shows exactly as it is.
    ASSERT_TRUE(form.solvedFlash->running());
    const QImage picture = rgb(form.PaintBox1->screen().image());
    EXPECT_NE(rgb(form.PaintBox1->grab().toImage()), picture);
    QTRY_VERIFY(!form.solvedFlash->running());
    EXPECT_EQ(rgb(form.PaintBox1->grab().toImage()), picture);
    // Judged again, the solved path makes no second game, and the clock stays where it stopped.
    form.checkPath();
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(form.solvedFlash->running());
}

TEST_F(PlayerGameTest, TheClockIsHeldWhileTheWindowIsMinimisedOrADialogIsOpen)
{
    window.startGame(false);
    playSnakePuzzle(form);
    walk(window, {2});
    ASSERT_TRUE(playerClock().running());
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    EXPECT_FALSE(playerClock().running());
    window.showNormal();
    QTRY_VERIFY(playerClock().running());

    bool heldWhileOpen = false;
    QMessageBox box(QMessageBox::Information, "lum", "A message", QMessageBox::Ok, &window);
    QTimer::singleShot(0, &box, [&] {
        heldWhileOpen = !playerClock().running();
        box.accept();
    });
    box.exec();
    EXPECT_TRUE(heldWhileOpen);
    QTRY_VERIFY(playerClock().running());
    // New mode is no play either.
    action("actionNewMode")->trigger();
    EXPECT_FALSE(playerClock().running());
}

TEST_F(PlayerGameTest, ASolveByTheProgramEndsTheGameUnsolvedWithoutTheSolvedMoment)
{
    window.startGame(false);
    playSnakePuzzle(form);
    walk(window, {2});
    action("actionSolveAtOnce")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].solved);
    EXPECT_TRUE(ended[0].solvedByProgram);
    EXPECT_FALSE(form.solvedFlash->running());
    EXPECT_FALSE(note().startsWith("Solved"));
    EXPECT_TRUE(playerClock().stopped());
}

TEST_F(PlayerGameTest, HintsAreCountedInTheSolvedMoment)
{
    window.startGame(false);
    playSnakePuzzle(form);
    walk(window, {2, 3, 6, 5, 4, 7});
    for (int hint = 0; hint < 2; ++hint) {
        action("actionHint")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
    }
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].solved);
    EXPECT_EQ(ended[0].hints, 2);
    EXPECT_TRUE(note().contains(" with 2 hints \u00b7 ")) << note().toStdString();
}

TEST_F(PlayerGameTest, AnotherPuzzleAfterAStepEndsTheGameAbandonedAndTheClockBeginsAgain)
{
    window.startGame(false);
    playSnakePuzzle(form);
    walk(window, {2, 3});
    questions.script = {QMessageBox::Discard};
    form.pastePuzzleId("4x3-1c2f3-dh");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].solved);
    EXPECT_FALSE(ended[0].solvedByProgram);
    EXPECT_EQ(ended[0].puzzleId, "3x3-1g2");
    EXPECT_EQ(clock(), "0:00");
    EXPECT_FALSE(playerClock().started());
    // Without a step, the next puzzle replaces this one with nothing to tell.
    form.pastePuzzleId("3x3-1g2");
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(PlayerGameTest, AFirstStartShowsTheFirstPuzzleAndAKeptGameDoesNot)
{
    int shown = 0;
    window.showFirstPuzzle = [&] { ++shown; };
    window.startGame(true);
    EXPECT_EQ(shown, 1);
    playSnakePuzzle(form);
    window.close();

    MainWindow next;
    next.showFirstPuzzle = [&] { ++shown; };
    next.startGame(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(next.form().mode, modePlay);
}

TEST_F(PlayerGameTest, APuzzleEnteredByHandIsKeptAtQuitAndTakenUpInNewMode)
{
    window.startGame(false);
    form.setFocus();
    // The first key shows the cursor; Space numbers its cell, the arrow moves it on.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(window.windowHandle(), key);
    ASSERT_EQ(cells[2].number, 2);
    window.close();
    lum::test::emptyBoard(6, 6);

    MainWindow next;
    next.startGame(true);
    EXPECT_EQ(next.form().mode, modeNew);
    EXPECT_EQ(cells[1].number, 1);
    EXPECT_EQ(cells[2].number, 2);
    EXPECT_EQ(next.form().windowTitle(), "lum:");
    // It is in no file: the caption marks it, and a file named at the start (or a recent one, or an
    // example) is opened only once the player lets the puzzle go.
    EXPECT_TRUE(next.isWindowModified());
    next.form().runQuestion = questions.runner();
    questions.script = {QMessageBox::Cancel};
    EXPECT_FALSE(next.form().openNamedFile(QDir(LUM_EXAMPLES_DIR).filePath("L_example")));
    EXPECT_EQ(questions.asked, QStringList{"Save changes to the puzzle?"});
    EXPECT_EQ(cells[2].number, 2);
    EXPECT_EQ(next.form().mode, modeNew);
}

TEST_F(PlayerGameTest, ADamagedKeptGameIsMovedAsideWithANoteAndStartsAsAFirstStart)
{
    ASSERT_TRUE(QDir().mkpath(KeptGame::defaultFolder()));
    {
        QFile file(game.keptGame().filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"lum kept game\", \"vers");
    }
    int shown = 0;
    window.showFirstPuzzle = [&] { ++shown; };
    window.startGame(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(note(), "The kept game could not be read; it was moved aside.");
    EXPECT_FALSE(QFile::exists(game.keptGame().filePath()));
    EXPECT_EQ(QDir(KeptGame::defaultFolder()).entryList({"game.json.damaged*"}, QDir::Files).size(), 1);
    // Play goes on, and is kept.
    playSnakePuzzle(form);
    walk(window, {2});
    QTRY_VERIFY(QFile::exists(game.keptGame().filePath()));
}

namespace {

// Restarts of the program: a first run that leaves a half-drawn path, and the run after it.
class RestartTest : public PlayerGameTest,
                    public testing::WithParamInterface<bool> {
protected:
    // Plays the first run in a window of its own, which ends with a quit or a kill.
    void firstRun(bool quit)
    {
        auto first = std::make_unique<MainWindow>();
        first->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(first.get()));
        first->startGame(false);
        playSnakePuzzle(first->form());
        walk(*first, {2, 3, 6});
        // Past one second on the player's clock, which the status bar shows.
        QTest::qWait(1100);
        EXPECT_EQ(first->game().clockLabel()->text(), "0:01");
        walk(*first, {5});
        keptSeconds = first->game().session().clock().seconds();
        if (quit) {
            first->close();
        } else {
            // A kill: no close, nothing written but what was written along the way.
            QTest::qWait(400);
        }
        first.reset();
        lum::test::emptyBoard(6, 6);
    }

    int keptSeconds = 0;
};

}  // namespace

TEST_P(RestartTest, TheNextStartTakesUpThePathModeAndClockAsTheyWereLeft)
{
    window.close();
    firstRun(GetParam());
    ASSERT_GE(keptSeconds, 1);
    MainWindow next;
    next.show();
    next.startGame(true);
    EXPECT_EQ(next.form().mode, modePlay);
    ASSERT_EQ(pathCells(), (std::vector<int>{1, 2, 3, 6, 5}));
    EXPECT_EQ(hsize, 3);
    const PlayerClock& resumed = next.game().session().clock();
    EXPECT_GE(resumed.seconds(), keptSeconds);
    EXPECT_LT(resumed.seconds(), keptSeconds + 2);
    EXPECT_TRUE(resumed.running());
    EXPECT_EQ(next.game().clockLabel()->text(), QString("0:0%1").arg(resumed.seconds()));
    // The path drawn on the board is the one taken up, and it goes on to the solution.
    walk(next, {4, 7, 8, 9});
    EXPECT_EQ(next.form().msglabel->text(), "Solution found. Congratulations!");
    EXPECT_TRUE(next.statusBar()->findChild<QLabel*>("statusBarText")->text().startsWith("Solved in 0:0"));
}

INSTANTIATE_TEST_SUITE_P(AfterAQuitAndAfterAKill, RestartTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "quit" : "kill"; });

TEST_F(PlayerGameTest, AGradedRandomPuzzleGivesItsGradeToTheGame)
{
    window.startGame(false);
    PuzzleRequest request;
    request.columns = 5;
    request.rows = 5;
    request.grade = Grade::easy;
    form.makeRandomPuzzle(request, 7);
    QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
    ASSERT_EQ(form.mode, modePlay);
    action("actionHint")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
    action("actionSolveAtOnce")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].grade, "easy");
    EXPECT_EQ(ended[0].columns, 5);
    EXPECT_EQ(ended[0].hints, 1);
}
