// Unsaved changes: the caption's mark while the board differs from the one last opened, saved or made,
// and the question "Save changes to the puzzle?" before each command that sets a changed board aside,
// answered every way, with real keys and clicks on the program's window.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "io/open_save_workers.h"
#include "tests/io/file_fixtures.h"
#include "tests/ui/between_slices.h"
#include "ui/board_history.h"
#include "ui/command_keys.h"
#include "ui/random_puzzle_dialog.h"
#include "ui/recent_files_menu.h"
#include "ui/settings.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QSemaphore>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>

using namespace lum;
using lum::test::MainWindowTest;
using lum::test::numberedBoard;
using lum::test::packedBytes;
using lum::test::TempDir;

using Bytes = std::vector<std::uint8_t>;

namespace {

const QString saveQuestion = "Save changes to the puzzle?";

// Gives the tests two saved puzzles, L_start and L_other, and a form whose file and random puzzle
// dialogs are replaced by functions. These note each call in `dialogs` and return what the test
// has prepared, so no dialog waits for a user.
class UnsavedChangesTest : public MainWindowTest {
protected:
    UnsavedChangesTest()
    {
        // These two names are kept outside the form, so what an earlier test left in them has to
        // go before anything is opened or saved.
        gameName.clear();
        proposedSaveFile.clear();
        // packedBytes() packs the board that is set at the moment, so each numberedBoard() call
        // must come right before the write that uses it. The pairs are cell and number: on this 5
        // x 5 board, 1 stands in cell 1 and 2 in cell 25, the last one.
        numberedBoard(5, 5, {{1, 1}, {25, 2}});
        other = QString::fromStdString(dir.write("L_other", packedBytes()));
        numberedBoard(4, 4, {{1, 1}, {16, 2}});
        start = QString::fromStdString(dir.write("L_start", packedBytes()));
        lum::test::emptyBoard(6, 6);
        // The board was changed behind the form's back, so the form has to draw the empty 6 x 6
        // board again before a test clicks on it.
        form.redrawBoard();
        // A dialog other than SaveDialog1 gets openChoice. Both choices start empty, so a test
        // that sets neither of them cancels whichever file dialog comes up.
        form.runFileDialog = [this](QFileDialog& dialog) {
            dialogs << dialog.objectName();
            return &dialog == form.SaveDialog1 ? saveChoice : openChoice;
        };
        // Accepts the dialog without touching it, so the puzzle is made from the values the dialog
        // came up with.
        form.runRandomPuzzleDialog = [this](RandomPuzzleDialog&) {
            dialogs << "random";
            return true;
        };
    }

    // Opens L_start with the open command's key: the board last opened.
    void openStart()
    {
        openChoice = start;
        type(commandKeys(Command::open).value(0));
        // The caption drops the L_ of the file name. A failing ASSERT_ macro returns from the
        // function it stands in, which is why helpers that use one must return void.
        ASSERT_EQ(shownCaption(), "lum: start");
        ASSERT_TRUE(questions.asked.isEmpty());
        // Forgets the open dialog just used, so that a test later sees only the dialogs of the
        // command it is about.
        dialogs.clear();
    }

    // The window pixel of a board pixel.
    QPoint onBoard(int x, int y) { return form.PaintBox1->mapTo(&window, QPoint(x, y)); }

    // Draws the path's first step with the mouse, from the cell of 1 (the first) to its right
    // neighbour, or with `down` to the one below.
    void drawStep(bool down = false)
    {
        const QPoint to = down ? QPoint(25, 75) : QPoint(75, 25);
        // The drag goes through the midpoint: to the right from (25, 25) by (50, 25) to (75, 25),
        // downwards by (25, 50) to (25, 75). Cells are 50 pixels wide, so it starts and ends on
        // cell centres and crosses their common edge on the way.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, onBoard(25, 25));
        QTest::mouseMove(window.windowHandle(), onBoard((25 + to.x()) / 2, (25 + to.y()) / 2));
        QTest::mouseMove(window.windowHandle(), onBoard(to.x(), to.y()));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, onBoard(to.x(), to.y()));
        QCoreApplication::processEvents();
        // Cells are numbered row by row from 1, so the cell below is one row's length further on:
        // 1 + 7 = 8 on a 7 x 7 board, while the right neighbour is 2 on any board.
        ASSERT_EQ(cells[1].next, down ? 1 + hsize : 2);
    }

    // Waits for a puzzle being made, if any.
    void settle()
    {
        // Runs the event loop while it waits, so that the end of a search can reach the form.
        // Without a search the condition holds at once.
        QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
        QCoreApplication::processEvents();
    }

    QString status() const { return form.msglabel->text(); }
    Bytes fileBytes(const char* name) const { return lum::test::readAll((dir.path() / name).string()); }

    TempDir dir;
    QString start;        // L_start: a 4 x 4 puzzle
    QString other;        // L_other: a 5 x 5 puzzle
    QString openChoice;   // what the open dialog returns
    QString saveChoice;   // what the save dialog returns; empty cancels
    QStringList dialogs;  // the dialogs shown, by name
};

// How the question is answered; `unchanged` is a board without changes, where nothing is asked.
enum class Answer { unchanged, cancel, discard, save, saveCancelled };

// Declared ahead because the two types need each other: the functions in BoardCommand take an
// EachCommandTest, and EachCommandTest returns a table of BoardCommand.
class EachCommandTest;

// A command that sets the board aside: how the test gives it, and whether it went on.
struct BoardCommand {
    // Becomes part of the test's name, where gtest allows only letters, digits and underscores.
    const char* name;
    std::function<void(EachCommandTest&)> give;
    std::function<bool(EachCommandTest&)> wentOn;
};

// The parameter is an index into commands() and an answer. The public functions are what the
// table's entries work with, and commands() itself must be public because caseName, a free
// function, reads it too.
class EachCommandTest : public UnsavedChangesTest,
                        public testing::WithParamInterface<std::tuple<int, Answer>> {
public:
    static const std::vector<BoardCommand>& commands();

    void typeKey(const QKeySequence& key) { type(key); }
    void closeWindow() { window.close(); }
    bool closed() const { return !window.isVisible(); }
    QString caption() { return shownCaption(); }
    void openRecentOther()
    {
        // Added after L_start was opened, so L_other is the newest entry and the one that
        // actionRecent1 opens.
        Settings().addRecentFile(other);
        auto* menu = window.findChild<RecentFilesMenu*>("menuOpenRecent");
        ASSERT_NE(menu, nullptr);
        // The entry went straight into the settings, so the menu has to read the list again before
        // its first action stands for L_other.
        menu->refresh();
        action("actionRecent1")->trigger();
    }
};

const std::vector<BoardCommand>& EachCommandTest::commands()
{
    // Builds a function that types the first key of a command. `command` is captured by value
    // because the function is called long after this one has returned.
    const auto key = [](Command command) {
        return [command](EachCommandTest& t) { t.typeKey(commandKeys(command).value(0)); };
    };
    const auto closed = [](EachCommandTest& t) { return t.closed(); };
    // Compares the whole caption, so a mark at its end fails too: the board a command brings in
    // must count as unchanged. The captured pointer stays valid because the callers pass string
    // literals.
    const auto captionIs = [](const char* caption) {
        return [caption](EachCommandTest& t) { return t.caption() == caption; };
    };
    // The seed is not known beforehand, so only the text in front of it is compared.
    const auto randomPuzzle = [](EachCommandTest& t) { return t.caption().startsWith("lum: random medium puzzle, seed "); };
    // Static, so the references that the tests and caseName take into the table stay valid. The
    // position of a row is its index in the test parameter, and the range given to
    // INSTANTIATE_TEST_SUITE_P must cover the rows.
    static const std::vector<BoardCommand> table = {
        {"Quit", key(Command::quit), closed},
        {"Close", [](EachCommandTest& t) { t.closeWindow(); }, closed},
        {"Open", key(Command::open), captionIs("lum: other")},
        {"OpenRecent", [](EachCommandTest& t) { t.openRecentOther(); }, captionIs("lum: other")},
        {"PastePuzzleId",
         [](EachCommandTest& t) {
             QGuiApplication::clipboard()->setText("4x3-1c2f3-dh");
             t.typeKey(commandKeys(Command::pasteId).value(0));
         },
         captionIs("lum: 4x3-1c2f3-dh")},
        {"NewRandomPuzzle", key(Command::newRandom), randomPuzzle},
        {"NextRandomPuzzle", key(Command::nextRandom), randomPuzzle},
    };
    return table;
}

// Opens L_start, changes it unless the case is `unchanged`, keeps a copy of everything a refused
// command must leave alone, gives the command and compares.
TEST_P(EachCommandTest, AsksAboutAChangedBoardOnlyAndDoesAsAnswered)
{
    const auto [index, answer] = GetParam();
    const BoardCommand& command = commands()[static_cast<std::size_t>(index)];
    openStart();
    if (answer != Answer::unchanged) {
        drawStep();
        ASSERT_EQ(shownCaption(), "lum: start*");
    }
    // Taken after the step is drawn and before the command is given. `drawn` is what a save has to
    // write; it cannot be packed later, when the command may already have put another board in
    // place.
    const BoardState board = boardState();
    const Bytes drawn = packedBytes();
    const QString caption = shownCaption();
    const QString line = status();
    const int entries = form.history->stack().count();
    const int at = form.history->stack().index();

    // `save` and `saveCancelled` give the same answer to the question. They differ in saveChoice,
    // which stays empty for `saveCancelled` and so cancels the save dialog that follows.
    switch (answer) {
    case Answer::unchanged: break;
    case Answer::cancel: questions.script = {QMessageBox::Cancel}; break;
    case Answer::discard: questions.script = {QMessageBox::Discard}; break;
    case Answer::save:
        questions.script = {QMessageBox::Save};
        saveChoice = QString::fromStdString((dir.path() / "saved").string());
        break;
    case Answer::saveCancelled: questions.script = {QMessageBox::Save}; break;
    }
    // Set only now, because openStart() has just used openChoice for L_start. Commands that show
    // no open dialog are not affected by it.
    openChoice = other;
    command.give(*this);
    settle();

    EXPECT_EQ(questions.asked, answer == Answer::unchanged ? QStringList() : QStringList{saveQuestion});
    // An answer left over would mean that a question the case prepared for never came.
    EXPECT_TRUE(questions.script.empty());
    const bool saveAsked = answer == Answer::save || answer == Answer::saveCancelled;
    EXPECT_EQ(dialogs.contains("SaveDialog1"), saveAsked) << dialogs.join(' ').toStdString();
    if (answer == Answer::save) {
        // The dialog returned "saved" and the file is L_saved: the program puts the L_ in front
        // itself.
        EXPECT_EQ(fileBytes("L_saved"), drawn);
    }
    if (answer == Answer::cancel || answer == Answer::saveCancelled) {
        // Nothing changes: the board with its path, the caption with its mark, the history.
        EXPECT_FALSE(command.wentOn(*this));
        const BoardState now = boardState();
        EXPECT_EQ(std::memcmp(&board, &now, sizeof board), 0);
        EXPECT_EQ(shownCaption(), caption);
        EXPECT_EQ(form.history->stack().count(), entries);
        // The count alone would miss a move by undo, which keeps the entries and changes only the
        // index.
        EXPECT_EQ(form.history->stack().index(), at);
        EXPECT_EQ(status(), answer == Answer::cancel ? line : QString("Cancelled."));
        EXPECT_TRUE(window.isVisible());
        // After Cancel the list is empty even for the commands that have a dialog of their own, so
        // the question has to come before that dialog.
        EXPECT_EQ(dialogs, answer == Answer::cancel ? QStringList() : QStringList{"SaveDialog1"});
    } else {
        EXPECT_TRUE(command.wentOn(*this)) << shownCaption().toStdString();
    }
}

// Joins the command's name and the answer's: index 2 with Answer::save gives "Open_Save".
std::string caseName(const testing::TestParamInfo<std::tuple<int, Answer>>& info)
{
    // Indexed by the value of the enum, so the order must be that of Answer.
    static const char* const answers[] = {"Unchanged", "Cancel", "Discard", "Save", "SaveCancelled"};
    const auto [index, answer] = info.param;
    return std::string(EachCommandTest::commands()[static_cast<std::size_t>(index)].name) + "_"
           + answers[static_cast<int>(answer)];
}

// Range leaves out its end, so the indexes are 0 to 6, one for each row of commands(). With five
// answers that makes 35 tests.
INSTANTIATE_TEST_SUITE_P(UnsavedChanges, EachCommandTest,
                         testing::Combine(testing::Range(0, 7),
                                          testing::Values(Answer::unchanged, Answer::cancel, Answer::discard,
                                                          Answer::save, Answer::saveCancelled)),
                         caseName);

TEST_F(UnsavedChangesTest, UndoBackToTheOpenedBoardIsUnchangedAndRedoByEitherKeyChangesItAgain)
{
    openStart();
    drawStep();
    const QKeySequence undo = QKeySequence::keyBindings(QKeySequence::Undo).value(0);
    // Each pass starts and ends with the step drawn, since redo puts back what undo took away.
    // That lets the second key start from the same state as the first.
    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        SCOPED_TRACE(redo.toString().toStdString());
        ASSERT_EQ(shownCaption(), "lum: start*");
        type(undo);
        EXPECT_EQ(cells[1].next, 0);
        EXPECT_EQ(shownCaption(), "lum: start");
        type(redo);
        EXPECT_EQ(cells[1].next, 2);
        EXPECT_EQ(shownCaption(), "lum: start*");
    }
    type(undo);
    type(commandKeys(Command::quit).value(0));
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_FALSE(window.isVisible());
}

// Saving moves the point of comparison from the opened board to the saved one. After the undo the
// board is as it was opened, yet it counts as changed because the saved file has the step.
TEST_F(UnsavedChangesTest, ASaveMarksTheBoardUnchangedAndUndoPastItChanged)
{
    openStart();
    drawStep();
    saveChoice = QString::fromStdString((dir.path() / "saved").string());
    type(commandKeys(Command::save).value(0));
    ASSERT_EQ(status(), "Game saved.");
    EXPECT_EQ(shownCaption(), "lum: saved");
    // Undo and redo bring back the caption of their board; the mark is the saved board's.
    action("actionUndo")->trigger();
    EXPECT_TRUE(shownCaption().endsWith("*")) << shownCaption().toStdString();
    action("actionRedo")->trigger();
    EXPECT_FALSE(shownCaption().endsWith("*")) << shownCaption().toStdString();
    type(commandKeys(Command::quit).value(0));
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(UnsavedChangesTest, AMadeOrPastedPuzzleIsUnchangedAndAnEnteredOneChanged)
{
    // A number placed by hand in new mode is a change.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onBoard(25, 25));
    ASSERT_EQ(cells[1].number, 1);
    EXPECT_EQ(shownCaption(), "lum:*");
    questions.script = {QMessageBox::Discard};
    type(commandKeys(Command::nextRandom).value(0));
    settle();
    // `asked` is not cleared after this, so the same comparison at the end of the test shows that
    // neither of the two pastes added a question.
    EXPECT_EQ(questions.asked, QStringList{saveQuestion});
    EXPECT_TRUE(shownCaption().startsWith("lum: random medium puzzle, seed ")) << shownCaption().toStdString();
    EXPECT_FALSE(shownCaption().endsWith("*"));

    QGuiApplication::clipboard()->setText("4x3-1c2f3-dh");
    type(commandKeys(Command::pasteId).value(0));
    EXPECT_EQ(shownCaption(), "lum: 4x3-1c2f3-dh");
    // A bad ID sets nothing aside: no question.
    drawStep();
    QGuiApplication::clipboard()->setText("4x3-1c");
    type(commandKeys(Command::pasteId).value(0));
    EXPECT_EQ(questions.asked, QStringList{saveQuestion});
    EXPECT_EQ(shownCaption(), "lum: 4x3-1c2f3-dh*");
}

// A save that cannot be made holds the command back as Cancel does: the window stays open, and the
// status line gives the reason.
TEST_F(UnsavedChangesTest, SaveInNewModeSaysSoAndTheCommandDoesNotGoOn)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onBoard(25, 25));
    questions.script = {QMessageBox::Save};
    type(commandKeys(Command::quit).value(0));
    EXPECT_EQ(questions.asked, QStringList{saveQuestion});
    EXPECT_EQ(status(), "Select GAME mode before saving game.");
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(UnsavedChangesTest, ABoardChangedWhileARandomPuzzleIsMadeIsAskedAboutAgain)
{
    const struct {
        QMessageBox::StandardButton answer;
        int cell;  // entered in new mode while the puzzle is made
    } cases[] = {{QMessageBox::Cancel, 1}, {QMessageBox::Discard, 2}};
    // The order of the cases matters. The first starts from an unchanged board and keeps the
    // entered number, so the second starts from a changed one: it is asked about before the
    // search, answered by the Discard put in front, and again after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const bool changedBefore = form.history->boardChanged();
        questions.asked.clear();
        questions.script = {c.answer};
        if (changedBefore)
            questions.script.push_front(QMessageBox::Discard);
        // Starts at zero, so the worker waits in acquire() until the click has changed the board.
        // The callback refers to this local object and is therefore taken out of the form again
        // before the pass ends.
        QSemaphore held;
        form.fastTask->workerStarted = [&held] { held.acquire(); };
        type(commandKeys(Command::nextRandom).value(0));
        ASSERT_TRUE(form.searching);
        // The centre of the cell in the top row: cell 2 gives (2 - 1) * 50 + 25 = 75.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onBoard((c.cell - 1) * 50 + 25, 25));
        ASSERT_NE(cells[c.cell].number, 0);
        held.release();
        settle();
        form.fastTask->workerStarted = {};
        EXPECT_EQ(questions.asked.size(), changedBefore ? 2 : 1);
        EXPECT_TRUE(questions.script.empty());
        if (c.answer == QMessageBox::Cancel) {
            EXPECT_EQ(status(), "Cancelled.");
            EXPECT_NE(cells[c.cell].number, 0);
            EXPECT_EQ(shownCaption(), "lum:*");
        } else {
            EXPECT_TRUE(shownCaption().startsWith("lum: random medium puzzle, seed ")) << shownCaption().toStdString();
        }
    }
}

TEST_F(UnsavedChangesTest, ClosingDuringASearchStopsItAndThenAsksAboutAChangedBoard)
{
    for (const bool fast : {false, true}) {
        for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
            SCOPED_TRACE(std::string(fast ? "solve at once, " : "solve, ") + std::to_string(answer));
            numberedBoard(7, 7, {{1, 1}, {2, 2}});
            form.redrawBoard();
            form.enterPlayMode();
            ASSERT_EQ(form.mode, modePlay);
            // Downwards, because the right neighbour, cell 2, holds the number 2 on this board.
            drawStep(true);
            ASSERT_EQ(shownCaption(), "lum:*");
            questions.asked.clear();
            questions.script = {answer};
            // The fast search's run is held at its start until the window has been closed.
            QSemaphore held;
            if (fast) {
                form.fastTask->workerStarted = [&held] { held.acquire(); };
                type(commandKeys(Command::solveAtOnce).value(0));
                ASSERT_TRUE(form.searching);
                window.close();
                held.release();
            } else {
                // Set up before the click that starts the search, so that the window is closed
                // while the search is running.
                lum::test::whenClockShows(form, 1, [&] { window.close(); });
                QTest::mouseClick(form.solveBtn, Qt::LeftButton);
            }
            // The question comes once the search has ended.
            EXPECT_TRUE(questions.asked.isEmpty());
            EXPECT_TRUE(window.isVisible());
            // Runs the event loop until the question has been put, since closing the window only
            // asked the search to stop.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !questions.asked.isEmpty(); }));
            EXPECT_FALSE(form.searching);
            // The fast search may prove at once that there is no solution.
            if (!fast) {
                EXPECT_EQ(status(), "Search terminated.");
            }
            EXPECT_EQ(questions.asked, QStringList{saveQuestion});
            EXPECT_EQ(window.isVisible(), answer == QMessageBox::Cancel);
            form.fastTask->workerStarted = {};
            // Discard has let the window close, and the next pass needs it on the screen again for
            // its mouse events.
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
    }
}

}  // namespace
