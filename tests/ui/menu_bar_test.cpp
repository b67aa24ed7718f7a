// The menu bar on the program's window: its menus and entries with their keys, entries enabled exactly
// when their buttons would act, every key and entry running its command, undo and redo named after
// what they undo, and the About box.
#include "tests/ui/main_window_fixture.h"

#include "tests/ui/between_slices.h"

#include "core/board.h"
#include "core/path.h"
#include "io/open_save_workers.h"
#include "tests/io/file_fixtures.h"
#include "ui/board_history.h"
#include "ui/command_keys.h"
#include "ui/page_links.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/tag.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <functional>
#include <vector>

using namespace lum;
using lum::test::MainWindowTest;
using lum::test::numberedBoard;

namespace {

// Both the actual and the expected lists are built by walking this array, so its order is the
// order in which they are compared. An entry of the menus that is not named here, such as
// actionHint, is not looked at by the checks of enabled entries.
const char* const allEntries[] = {"actionOpen",     "actionSave",     "actionExportPicture", "actionPrint",
                                  "actionQuit",     "actionUndo",     "actionRedo",          "actionClear",
                                  "actionCopyId",   "actionPasteId",  "actionNewRandom",     "actionNextRandom",
                                  "actionNewMode",  "actionPlayMode",
                                  "actionOriginal", "actionSolve",    "actionStop",          "actionHelp",
                                  "actionAbout"};

// The entries enabled whenever no search runs, besides those the buttons' states decide.
const QStringList idleEntries = {"actionExportPicture", "actionPrint",     "actionCopyId",
                                 "actionPasteId",       "actionNewRandom", "actionNextRandom"};

// Drives the window through its menus, keys and mouse, with pages and file dialogs replaced by
// recorders. A test sets `choice` and `questions.script` first, then triggers the command, then
// reads `opened`, `dialogs` or the board.
class MenuBarTest : public MainWindowTest {
protected:
    MenuBarTest()
    {
        // The name is a global that outlives a test, and the captions expected below, such as
        // "lum:*", count on starting without one.
        gameName.clear();
        // Records the address instead of opening it, and reports success to the form.
        form.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        // `choice` is read when the dialog would run, not now, so a test can set it at any time
        // before it triggers the command.
        form.runFileDialog = [this](QFileDialog& dialog) {
            dialogs.push_back(&dialog);
            return choice;
        };
    }

    // The entries that are enabled, in the order of the menus.
    QStringList enabledEntries()
    {
        // Collected in the order of allEntries, so it can be compared directly with a list built
        // the same way.
        QStringList names;
        for (const char* name : allEntries)
            if (action(name)->isEnabled())
                names << name;
        return names;
    }

    // A puzzle entered with the mouse on the board: numbers pressed into cells, in order.
    void enterNumbers(std::initializer_list<int> cellsInOrder)
    {
        for (int cell : cellsInOrder) {
            // Cells count from 1, row by row, in squares of 50 pixels. On a board 6 wide, cell 8
            // is column 1 of row 1 counted from 0, so its centre is (75, 75). The width comes from
            // the board as it is now.
            const QPoint centre((cell - 1) % hsize * 50 + 25, (cell - 1) / hsize * 50 + 25);
            QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, centre);
        }
        // Lets whatever the clicks have queued run before the caller looks at the board or the
        // entries.
        QCoreApplication::processEvents();
    }

    QString status() const { return form.msglabel->text(); }

    // Runs `check` between the slices of the search that `start` begins, once two slices are done.
    void duringSearch(const std::function<void()>& start, const std::function<void()>& check)
    {
        // Guards against a search that ends before its second slice: `check` would then never run,
        // and its expectations would pass unseen.
        bool ran = false;
        // The hook has to be in place before `start`, which is expected to return only when the
        // search is over; that is also why capturing locals by reference works here.
        lum::test::whenClockShows(form, 2, [&] {
            ran = true;
            check();
        });
        start();
        EXPECT_TRUE(ran);
    }

    // Each of the key's bindings shows the file dialog.
    void expectKeysShow(QKeySequence::StandardKey key, QFileDialog* dialog)
    {
        // Goes through the platform's own bindings, so where the platform has none for this key
        // nothing is checked.
        for (const QKeySequence& binding : QKeySequence::keyBindings(key)) {
            SCOPED_TRACE(binding.toString().toStdString());
            // Emptied for each binding, so the count of one below belongs to this key press alone.
            dialogs.clear();
            type(binding);
            // Must hold before dialogs[0] is read. A failure leaves this helper only; the calling
            // test goes on.
            ASSERT_EQ(dialogs.size(), 1u);
            // Compares the dialog objects themselves, so a key that shows the form's other file
            // dialog fails.
            EXPECT_EQ(dialogs[0], dialog);
        }
    }

    std::vector<QUrl> opened;
    std::vector<QFileDialog*> dialogs;
    QString choice;  // what the next file dialog returns; empty cancels
};

// Seven by seven with 1 in cell 1 and 2 in cell 2: no solution, after nine slices of search.
void nineSlicesNoSolution()
{
    // A path over all 49 cells takes 48 steps, an even number, so on a chequered board it ends on
    // the colour it began on. Cells 1 and 2 are neighbours and differ in colour, so no path fits
    // and the search must run through to the end unless stopped. This sets the globals only:
    // callers redraw the board and enter play mode themselves.
    numberedBoard(7, 7, {{1, 1}, {2, 2}});
}

}  // namespace

// Compares the whole menu bar with a table: order, names, texts and keys. A new, moved or renamed
// entry needs the same change in the table.
TEST_F(MenuBarTest, FourMenusHoldEveryCommandWithThePlatformsKeys)
{
    struct Entry {
        const char* name;
        const char* text;
        // The full list of shortcuts in order, empty for an entry without keys.
        QList<QKeySequence> keys;
    };
    struct Menu {
        const char* title;
        std::vector<Entry> entries;
    };
    // Keys that differ between platforms are taken from Qt or from commandKeys, so the table holds
    // on each of them; the others are written out.
    const Menu menus[] = {
        {"&Game",
         {{"actionNewGame", "&New Game", {}},
          {"actionPuzzleOfTheDay", "Puzzle of the &Day", {QKeySequence(Qt::CTRL | Qt::Key_D)}},
          {"actionOpenExample", "Open E&xample", {}},
          {"actionOpen", "&Open...", QKeySequence::keyBindings(QKeySequence::Open)},
          {"actionOpenRecent", "Open &Recent", {}},
          {"actionSave", "&Save...", QKeySequence::keyBindings(QKeySequence::Save)},
          {"actionExportPicture", "&Export Picture...", {}},
          {"actionPrint", "&Print...", QKeySequence::keyBindings(QKeySequence::Print)},
          {"actionStatistics", "S&tatistics...", {}},
          {"actionQuit", "&Quit", commandKeys(Command::quit)}}},
        {"&Edit",
         {{"actionUndo", "&Undo", QKeySequence::keyBindings(QKeySequence::Undo)},
          {"actionRedo", "&Redo", commandKeys(Command::redo)},
          {"actionClear", "&Clear", {}},
          {"actionCopyId", "C&opy Puzzle ID", QKeySequence::keyBindings(QKeySequence::Copy)},
          {"actionCopyResult", "Copy Re&sult", {}},
          {"actionPasteId", "&Paste Puzzle ID", QKeySequence::keyBindings(QKeySequence::Paste)}}},
        {"&Puzzle",
         {{"actionNewRandom", "New &random puzzle...", QKeySequence::keyBindings(QKeySequence::New)},
          {"actionNextRandom", "Ne&xt random puzzle", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}},
          {"actionNewMode", "&New mode", {QKeySequence(Qt::CTRL | Qt::Key_E)}},
          {"actionPlayMode", "&Play mode", {}},
          {"actionOriginal", "&Original", {}},
          {"actionSolve", "&Solve", {}},
          {"actionSolveAtOnce", "Solve at &once", {QKeySequence(Qt::CTRL | Qt::Key_Return)}},
          {"actionHint", "&Hint", {QKeySequence(Qt::CTRL | Qt::Key_H)}},
          {"actionBackToGood", "&Back to the last good step", {QKeySequence(Qt::CTRL | Qt::Key_B)}},
          {"actionCountSolutions", "&Count solutions", {QKeySequence(Qt::CTRL | Qt::Key_U)}},
          {"actionStop", "S&top", {QKeySequence(Qt::Key_Escape)}},
          {"actionDeadEndWarning", "&Dead-end warning", {}}}},
        {"&Help",
         {{"actionHelp", "&Help", QKeySequence::keyBindings(QKeySequence::HelpContents)},
          {"actionAbout", "&About lum", {}}}},
    };
    const QList<QAction*> bar = window.menuBar()->actions();
    // Stops the test here if the count is wrong, as the loop indexes the menus by position.
    ASSERT_EQ(bar.size(), 4);
    for (int m = 0; m < 4; ++m) {
        const Menu& expected = menus[m];
        SCOPED_TRACE(expected.title);
        EXPECT_EQ(bar[m]->text(), expected.title);
        // Separators are left out, so regrouping entries does not fail the test, while reordering
        // them does. Only the menu's own actions are read, not those of a submenu.
        std::vector<QAction*> entries;
        for (QAction* a : bar[m]->menu()->actions())
            if (!a->isSeparator())
                entries.push_back(a);
        // The loop below indexes both lists with the same k, so their sizes must agree first.
        ASSERT_EQ(entries.size(), expected.entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            SCOPED_TRACE(expected.entries[k].name);
            EXPECT_EQ(entries[k]->objectName(), expected.entries[k].name);
            EXPECT_EQ(entries[k]->text(), expected.entries[k].text);
            EXPECT_EQ(entries[k]->shortcuts(), expected.entries[k].keys);
        }
    }
    // Every command of the standard keys has one, quitting too where the platform has none of its own.
    for (Command keyed : {Command::open, Command::save, Command::quit, Command::undo, Command::redo,
                          Command::newRandom, Command::newMode, Command::stop, Command::help})
        EXPECT_FALSE(commandKeys(keyed).isEmpty()) << int(keyed);
    // The other tests read isChecked on these two to see which mode the menu shows.
    EXPECT_TRUE(action("actionNewMode")->isCheckable());
    EXPECT_TRUE(action("actionPlayMode")->isCheckable());
}

// Takes one window through new mode, undo, play mode, a failed numbering and a search. Each stage
// builds on the history and mode left by the one before, so the blocks cannot be reordered.
TEST_F(MenuBarTest, EntriesAreEnabledExactlyWhenTheirButtonsWouldAct)
{
    const QStringList always = {"actionQuit", "actionHelp", "actionAbout"};
    // Callers name only the entries that depend on the state; the rest are added here. `names` is
    // a copy, so adding to it leaves the caller's list alone.
    const auto expectEnabled = [&](QStringList names) {
        names << always;
        // Read at each call, so the same helper expects these entries to be off when it is called
        // in the middle of a search.
        if (!form.searching)
            names << idleEntries;
        // Puts the names into menu order, whatever order the caller gave. A name that is not in
        // allEntries drops out here without a failure.
        QStringList expected;
        for (const char* name : allEntries)
            if (names.contains(name))
                expected << name;
        EXPECT_EQ(enabledEntries(), expected);
        // Where a button stands for the entry, the button agrees.
        EXPECT_EQ(action("actionClear")->isEnabled(), form.ClearBtn->isEnabled());
        // The entry must be off during a search whatever the button's own state, so the button
        // counts only while no search runs.
        EXPECT_EQ(action("actionOriginal")->isEnabled(), form.OrgBtn->isEnabled() && !form.searching);
    };

    {
        SCOPED_TRACE("at start, in new mode");
        expectEnabled({"actionOpen", "actionClear", "actionNewMode", "actionPlayMode"});
        EXPECT_TRUE(action("actionNewMode")->isChecked());
    }
    enterNumbers({1, 2});
    {
        SCOPED_TRACE("numbers entered");
        expectEnabled({"actionOpen", "actionUndo", "actionClear", "actionNewMode", "actionPlayMode"});
    }
    // Two numbers made two entries of the history. Taking one back leaves one to undo and one to
    // redo, so both are enabled.
    action("actionUndo")->trigger();
    {
        SCOPED_TRACE("one undone");
        expectEnabled({"actionOpen", "actionUndo", "actionRedo", "actionClear", "actionNewMode", "actionPlayMode"});
    }
    // Brings the 2 back before play is pressed, since a board with only a 1 is refused with
    // "number(s) missing".
    action("actionRedo")->trigger();
    QTest::mouseClick(form.PlayMenuBtn, Qt::LeftButton);
    ASSERT_EQ(form.mode, modePlay);
    {
        SCOPED_TRACE("play mode");
        expectEnabled({"actionOpen", "actionSave", "actionUndo", "actionNewMode", "actionPlayMode", "actionOriginal",
                       "actionSolve"});
        EXPECT_TRUE(action("actionPlayMode")->isChecked());
    }

    // A file that fails the numbering check, opened in play mode: play mode stays, without a start cell.
    const lum::test::TempDir dir;
    // The file's bytes are packed from the global board, so the board is set to a lone 1 just long
    // enough to write them; the next numberedBoard puts back the two numbers entered above.
    numberedBoard(6, 6, {{1, 1}});
    choice = QString::fromStdString(dir.write("L_one", lum::test::packedBytes()));
    numberedBoard(6, 6, {{1, 1}, {2, 2}});
    questions.script = {QMessageBox::Discard};  // the numbers entered before are let go
    action("actionOpen")->trigger();
    ASSERT_EQ(status(), "number(s) missing");
    ASSERT_EQ(form.mode, modePlay);
    {
        SCOPED_TRACE("play mode without a passed numbering");
        // Differs from the stage before only in Solve, which needs a numbering that passed.
        expectEnabled({"actionOpen", "actionSave", "actionUndo", "actionNewMode", "actionPlayMode", "actionOriginal"});
    }

    nineSlicesNoSolution();
    form.redrawBoard();
    form.enterPlayMode();
    duringSearch([&] { action("actionSolve")->trigger(); },
                 [&] {
                     SCOPED_TRACE("while a search runs");
                     // The idle entries are off as well, because form.searching is true while this
                     // runs.
                     expectEnabled({"actionStop"});
                     // Ends the search from inside its own run, so the trigger above returns
                     // without going through all nine slices.
                     QTest::mouseClick(form.stopBtn, Qt::LeftButton);
                 });
    ASSERT_EQ(status(), "Search terminated.");
    {
        SCOPED_TRACE("after the search");
        expectEnabled({"actionOpen", "actionSave", "actionUndo", "actionNewMode", "actionPlayMode", "actionOriginal",
                       "actionSolve"});
    }
}

// Presses each binding of the commands below and looks for the command's effect. Quitting comes
// last because it hides the window that takes the keys.
TEST_F(MenuBarTest, EveryKeyRunsItsCommand)
{
    const auto bindings = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    // `choice` is still empty, so each dialog counts as cancelled and no file is opened.
    expectKeysShow(QKeySequence::Open, form.OpenDialog1);
    EXPECT_EQ(status(), "Cancelled.");
    {
        SCOPED_TRACE("undo and redo");
        enterNumbers({8});
        ASSERT_EQ(cells[8].number, 1);
        // Each turn puts the number back through the menu, so the next binding again has something
        // to undo. The redo loop below does the reverse.
        for (const QKeySequence& key : bindings(QKeySequence::Undo)) {
            type(key);
            EXPECT_EQ(cells[8].number, 0) << key.toString().toStdString();
            action("actionRedo")->trigger();
        }
        for (const QKeySequence& key : bindings(QKeySequence::Redo)) {
            action("actionUndo")->trigger();
            type(key);
            EXPECT_EQ(cells[8].number, 1) << key.toString().toStdString();
        }
    }
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    form.redrawBoard();
    // Saving is enabled in play mode only, so its keys would do nothing before this click.
    QTest::mouseClick(form.PlayMenuBtn, Qt::LeftButton);
    ASSERT_EQ(form.mode, modePlay);
    expectKeysShow(QKeySequence::Save, form.SaveDialog1);
    {
        SCOPED_TRACE("help");
        for (const QKeySequence& key : bindings(QKeySequence::HelpContents)) {
            opened.clear();
            type(key);
            EXPECT_EQ(opened, std::vector<QUrl>{helpPageUrl()});
        }
    }
    {
        SCOPED_TRACE("new mode");
        for (const QKeySequence& key : commandKeys(Command::newMode)) {
            // Returns to play mode on each turn, so that the key has a mode to change.
            QTest::mouseClick(form.PlayMenuBtn, Qt::LeftButton);
            type(key);
            EXPECT_EQ(form.mode, modeNew);
            EXPECT_EQ(status(), "New game.");
        }
    }
    {
        SCOPED_TRACE("stop");
        nineSlicesNoSolution();
        form.redrawBoard();
        QTest::mouseClick(form.PlayMenuBtn, Qt::LeftButton);
        const QString before = status();
        type(QKeySequence(Qt::Key_Escape));  // no search: nothing to stop
        EXPECT_EQ(status(), before);
        duringSearch([&] { QTest::mouseClick(form.solveBtn, Qt::LeftButton); },
                     [&] { type(QKeySequence(Qt::Key_Escape)); });
        EXPECT_EQ(status(), "Search terminated.");
        // The key is pressed when the clock shows 2, so at most one more count is allowed, well
        // short of the nine slices of a full search.
        EXPECT_LE(tagOf(form.clockbox), 3);
    }
    {
        SCOPED_TRACE("quit");
        for (const QKeySequence& key : commandKeys(Command::quit)) {
            // The binding before has closed the window, and keys reach it only once it is shown
            // and active again.
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            questions.script = {QMessageBox::Discard};  // the board has changed
            type(key);
            EXPECT_FALSE(window.isVisible());
        }
    }
}

TEST_F(MenuBarTest, EntriesWithoutKeysActAsTheirButtons)
{
    // This board has a solution, for example 1, 4, 7, 8, 5, 2, 3, 6, 9, which meets the numbered
    // cells 1, 3 and 9 in order. The path therefore has nine cells after Solve and only the start
    // cell after Original.
    numberedBoard(3, 3, {{1, 1}, {3, 2}, {9, 3}});
    form.redrawBoard();
    action("actionPlayMode")->trigger();
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(status(), "Find solution");
    action("actionSolve")->trigger();
    EXPECT_TRUE(status().startsWith("Game solved. ")) << status().toStdString();
    EXPECT_EQ(pathCells().size(), 9u);
    action("actionOriginal")->trigger();
    EXPECT_EQ(status(), "Game reset.");
    EXPECT_EQ(pathCells().size(), 1u);
    action("actionNewMode")->trigger();
    EXPECT_EQ(form.mode, modeNew);
    action("actionClear")->trigger();
    // With the 1 gone, the play tried next has to fail.
    EXPECT_FALSE(numberOnBoard(1));
    // A play that fails leaves the check on new mode, as the buttons show it.
    action("actionPlayMode")->trigger();
    EXPECT_EQ(status(), "number(s) missing");
    // Qt switches the check of a checkable entry when it is triggered, before the command's
    // handler runs, so a refused play has to set both checks back to the mode.
    EXPECT_TRUE(action("actionNewMode")->isChecked());
    EXPECT_FALSE(action("actionPlayMode")->isChecked());
}

TEST_F(MenuBarTest, UndoAndRedoSayWhatTheyUndo)
{
    EXPECT_EQ(action("actionUndo")->text(), "&Undo");
    enterNumbers({8});
    EXPECT_EQ(action("actionUndo")->text(), "&Undo Place number");
    action("actionUndo")->trigger();
    // The only entry has been undone, so Undo falls back to its bare text and the name moves over
    // to Redo.
    EXPECT_EQ(action("actionUndo")->text(), "&Undo");
    EXPECT_EQ(action("actionRedo")->text(), "&Redo Place number");
    QTest::mouseClick(form.ClearBtn, Qt::LeftButton);  // nothing to clear: no entry
    EXPECT_EQ(action("actionRedo")->text(), "&Redo Place number");
}

TEST_F(MenuBarTest, RedoAnswersCtrlYAsCtrlShiftZOnEveryPlatform)
{
    enterNumbers({8});
    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        SCOPED_TRACE(redo.toString().toStdString());
        // Both keys are expected in the program's own list, even where the platform's standard
        // bindings for redo lack one of them.
        EXPECT_TRUE(commandKeys(Command::redo).contains(redo));
        // Takes the number away first so that the redo key has work; each turn ends with the
        // number back, ready for the next key.
        type(QKeySequence::keyBindings(QKeySequence::Undo).value(0));
        ASSERT_EQ(cells[8].number, 0);
        type(redo);
        EXPECT_EQ(cells[8].number, 1);
    }
}

TEST_F(MenuBarTest, UndoOfAnOpenBringsThePreviousPuzzleAndTheWindowsCaptionBack)
{
    const lum::test::TempDir dir;
    // This board exists only to be packed into the file. The empty 6 x 6 board set after it is the
    // one the numbers are entered on and the undo returns to.
    numberedBoard(5, 4, {{1, 1}, {20, 2}});
    choice = QString::fromStdString(dir.write("L_abc", lum::test::packedBytes()));
    numberedBoard(6, 6, {});
    form.redrawBoard();
    enterNumbers({8, 9});
    questions.script = {QMessageBox::Discard};
    type(QKeySequence::keyBindings(QKeySequence::Open).value(0));
    // The caption shows the file's name without its "L_".
    ASSERT_EQ(shownCaption(), "lum: abc");
    EXPECT_EQ(hsize, 5);

    // The numbers entered come back, not saved.
    type(QKeySequence::keyBindings(QKeySequence::Undo).value(0));
    EXPECT_EQ(shownCaption(), "lum:*");
    EXPECT_EQ(hsize, 6);
    EXPECT_EQ(vsize, 6);
    EXPECT_EQ(cells[9].number, 2);
    EXPECT_EQ(form.mode, modeNew);
    // The board's picture is 50 pixels a cell plus one: 6 x 50 + 1 = 301 here, and 251 x 201 for
    // the 5 x 4 board after the redo.
    EXPECT_EQ(form.PaintBox1->size(), QSize(301, 301));
    type(QKeySequence::keyBindings(QKeySequence::Redo).value(0));
    EXPECT_EQ(shownCaption(), "lum: abc");
    EXPECT_EQ(form.PaintBox1->size(), QSize(251, 201));
}

TEST_F(MenuBarTest, AboutShowsTheNameTheVersionAndWhatLumIs)
{
    action("actionAbout")->trigger();
    // The box can be looked up straight after the trigger, so the command must show it without
    // waiting for it to be closed; a box that blocked would hang the test.
    auto* box = window.findChild<QMessageBox*>("AboutBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "About lum");
    EXPECT_TRUE(box->text().contains("lum"));
    // Compared with the form's own label, so a new version number needs no change here.
    EXPECT_TRUE(box->text().contains(form.versionlabel->text())) << box->text().toStdString();
    EXPECT_TRUE(box->informativeText().contains("puzzle"));
    // Closes the box, so that it is not still open when the fixture takes the window down.
    box->accept();
}
