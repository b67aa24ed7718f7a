// The menu bar: the table of its entries, and their enabled and checked states kept in line with the window.
#include "ui/menu_bar.h"

#include "ui/Unit1.h"

#include "ui/about_box.h"
#include "ui/board_history.h"
#include "ui/command_keys.h"
#include "ui/game_menu.h"
#include "ui/recent_files_menu.h"
#include "ui/toolkit/speed_button.h"

#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <map>
#include <vector>

namespace lum {

namespace {

// One entry of a menu.
struct MenuEntry {
    // Doubles as the key under which buildMenuBar finds the menu, so entries of one menu must
    // spell the title alike, & included. The first entry with a new title creates its menu, which
    // makes the order of the table the order of the menu bar too.
    const char* menu;  // the menu's title, entries in the order of the table
    // More than a label: buildMenuBar looks up "actionSave" by this name to place the recent
    // files.
    const char* name;  // the action's object name
    QString text;      // with & before its access key
    Command command;   // for its keys
    bool separated;    // a line above it
    std::function<void()> run;
    std::function<bool()> enabled = {};  // always enabled when empty
    std::function<bool()> checked = {};  // when set, one of the menu's choices that exclude each other (see toggle)
    // When set, its result replaces `text` at every refresh, so `text` is then only the starting
    // value.
    std::function<QString()> currentText = {};  // the text as it stands now, when it changes
    QString tip = {};  // what it does, shown as its tooltip; none when the text says it all
    bool toggle = false;  // with `checked`: a choice of its own, on or off, rather than one of a group
};

// Keeps the entries' states in line with the window.
class MenuStates : public QObject {
public:
    using QObject::QObject;

    // Copies the entry's functions, because the table that holds the entry is a temporary which is
    // gone once buildMenuBar's loop ends.
    void add(QAction* action, const MenuEntry& entry)
    {
        states_.push_back({action, entry.enabled, entry.checked, entry.currentText});
    }

    // Asks every stored function afresh instead of tracking what changed, so it may be called at
    // any time and any number of times. Setting a check mark here does not run the command: the
    // commands hang on QAction::triggered, which setChecked does not emit.
    void refresh() const
    {
        for (const State& state : states_) {
            // An empty function leaves that property as the action was built. A disabled action
            // ignores its shortcut as well, so this state matters even while no menu is open.
            if (state.enabled)
                state.action->setEnabled(state.enabled());
            if (state.checked)
                state.action->setChecked(state.checked());
            if (state.text)
                state.action->setText(state.text());
        }
    }

private:
    // The part of a MenuEntry that refresh needs after the table is gone. The action is not owned
    // here; it belongs to its menu.
    struct State {
        QAction* action;
        std::function<bool()> enabled;
        std::function<bool()> checked;
        std::function<QString()> text;
    };
    std::vector<State> states_;
};

// "&Undo Place number", or "&Undo" with nothing to undo.
QString withWhat(const char* verb, const QString& what)
{
    return what.isEmpty() ? QString(verb) : QString(verb) + " " + what;
}

// Every entry, menu by menu. A button's command is a click on the button, so it acts exactly as the
// button does; the entry is enabled when the button is and the handler's own guards let it act.
std::vector<MenuEntry> menuEntries(QMainWindow& window, TForm1& form)
{
    // The functions below keep this reference, so form.history must be set before the menus are
    // built and must stay the same object while they are in use.
    BoardHistory& history = *form.history;
    // The button's pointer is copied into the returned function, which therefore stays usable
    // after this call has returned. Captures of `form` and `history` by reference refer to the
    // objects themselves, not to anything local.
    const auto click = [](SpeedButton* button) { return [button] { button->click(); }; };
    const auto idle = [&form] { return !form.searching; };
    // Being in play mode is not enough: numberingPassed holds the result of the last numbering
    // check, and the commands that work on the path need it to have succeeded.
    const auto playReady = [&form] { return !form.searching && form.mode == modePlay && form.numberingPassed; };
    // Fields are filled by position, so an entry with a tip but no state functions needs an empty
    // {} for each one it skips, as Statistics does for enabled, checked and currentText.
    return {
        {"&Game", "actionOpen", "&Open...", Command::open, false, click(form.OpenBtn), idle},
        {"&Game", "actionSave", "&Save...", Command::save, false, click(form.SaveBtn),
         [&form] { return !form.searching && form.mode == modePlay; }},
        {"&Game", "actionExportPicture", "&Export Picture...", Command::exportPicture, true,
         [&form] { form.exportPicture(); }, idle},
        {"&Game", "actionPrint", "&Print...", Command::print, false, [&form] { form.printPuzzle(); }, idle},
        {"&Game", "actionStatistics", "S&tatistics...", Command::statistics, true, [&form] { form.showStatistics(); },
         {}, {}, {},
         "statistics: games played and solved by size and grade, best and median times, the daily streak and "
         "the last games"},
        {"&Game", "actionQuit", "&Quit", Command::quit, true, [&window] { window.close(); }},

        {"&Edit", "actionUndo", "&Undo", Command::undo, false, [&history] { history.undo(); },
         [&history] { return history.canUndo(); }, {},
         [&history] { return withWhat("&Undo", history.stack().undoText()); }},
        {"&Edit", "actionRedo", "&Redo", Command::redo, false, [&history] { history.redo(); },
         [&history] { return history.canRedo(); }, {},
         [&history] { return withWhat("&Redo", history.stack().redoText()); }},
        {"&Edit", "actionClear", "&Clear", Command::clear, true, click(form.ClearBtn),
         [&form] { return form.ClearBtn->isEnabled(); }},
        {"&Edit", "actionCopyId", "C&opy Puzzle ID", Command::copyId, true, [&form] { form.copyPuzzleId(); }, idle},
        {"&Edit", "actionCopyResult", "Copy Re&sult", Command::copyResult, false, [&form] { form.copyResult(); },
         [&form] { return form.lastGame.has_value(); }, {}, {},
         "copy result: one line with the last game's date, size, grade, time, hints and puzzle ID, to share"},
        {"&Edit", "actionPasteId", "&Paste Puzzle ID", Command::pasteId, false,
         [&form, &history] {
             // The clipboard is read when the command runs, not when the menu is built, and the
             // whole paste goes through the history under this name.
             history.runCommand("Paste puzzle ID",
                                [&form] { form.pastePuzzleId(QGuiApplication::clipboard()->text()); });
         },
         idle},

        {"&Puzzle", "actionNewRandom", "New &random puzzle...", Command::newRandom, false,
         [&form] { form.newRandomPuzzle(); }, idle, {}, {},
         withKey("new random puzzle: choose the size, numbers, walls and seed, and play a puzzle with exactly "
                 "one solution", Command::newRandom)},
        {"&Puzzle", "actionNextRandom", "Ne&xt random puzzle", Command::nextRandom, false,
         [&form] { form.nextRandomPuzzle(); }, idle, {}, {},
         withKey("next random puzzle: another one with the last choices and a fresh seed", Command::nextRandom)},
        {"&Puzzle", "actionNewMode", "&New mode", Command::newMode, true, click(form.NewMenuBtn), idle,
         [&form] { return form.mode == modeNew; }},
        {"&Puzzle", "actionPlayMode", "&Play mode", Command::playMode, false, click(form.PlayMenuBtn), idle,
         [&form] { return form.mode == modePlay; }},
        {"&Puzzle", "actionOriginal", "&Original", Command::original, true, click(form.OrgBtn),
         [&form] { return form.OrgBtn->isEnabled() && !form.searching; }},
        {"&Puzzle", "actionSolve", "&Solve", Command::solve, false, click(form.solveBtn),
         [&form] { return form.solveBtn->isEnabled() && !form.searching && form.numberingPassed; }},
        {"&Puzzle", "actionSolveAtOnce", "Solve at &once", Command::solveAtOnce, false,
         [&form] { form.solveAtOnce(); }, playReady, {}, {},
         withKey("solve at once: the solve command's outcome and path from the fast search, in one go; play mode "
                 "only", Command::solveAtOnce)},
        {"&Puzzle", "actionHint", "&Hint", Command::hint, false, [&form] { form.showHint(); }, playReady, {}, {},
         withKey("hint: draw the next step of a solution that goes on from the drawn path, or tell how far the "
                 "path is good; play mode only", Command::hint)},
        {"&Puzzle", "actionBackToGood", "&Back to the last good step", Command::backToGood, false,
         [&form] { form.backToLastGood(); }, playReady, {}, {},
         withKey("back to the last good step: cut the path back to where it can still be completed; play mode only",
                 Command::backToGood)},
        {"&Puzzle", "actionCountSolutions", "&Count solutions", Command::countSolutions, false,
         [&form] { form.countSolutions(); },
         [&form] { return !form.searching && (form.mode == modeNew || form.numberingPassed); }, {}, {},
         withKey("count solutions: none, exactly one or more than one", Command::countSolutions)},
        {"&Puzzle", "actionStop", "S&top", Command::stop, false, click(form.stopBtn),
         [&form] { return form.searching; }},
        {"&Puzzle", "actionDeadEndWarning", "&Dead-end warning", Command::deadEndWarning, true,
         [&form] { form.setDeadEndWarning(!form.deadEndWarning); }, {}, [&form] { return form.deadEndWarning; }, {},
         withKey("dead-end warning: right after a step that leaves the path impossible to complete, a note "
                 "below the board says so", Command::deadEndWarning),
         true},

        {"&Help", "actionHelp", "&Help", Command::help, false, click(form.HelpBtn)},
        {"&Help", "actionAbout", "&About lum", Command::about, false,
         [&window, &form] { showAboutBox(window, form.versionlabel->text()); }},
    };
}

}  // namespace

// Builds everything in one pass over the table, then adds the Game menu's extra entries, which
// need Open and Save to be in place already. The form must be fully set up by now, since its
// buttons and its history are read here.
void buildMenuBar(QMainWindow& window, TForm1& form)
{
    // The window owns it. It is also the context of the connections below, so they end when it is
    // destroyed.
    auto* states = new MenuStates(&window);
    std::map<QString, QMenu*> menus;
    // One group for each menu that has exclusive choices; here New mode and Play mode share the
    // Puzzle menu's.
    std::map<QMenu*, QActionGroup*> choices;
    for (const MenuEntry& entry : menuEntries(window, form)) {
        // A reference into the map: an unknown title yields a null pointer, and the assignment
        // below stores the new menu for the entries that follow.
        QMenu*& menu = menus[entry.menu];
        if (!menu) {
            menu = window.menuBar()->addMenu(entry.menu);
            menu->setToolTipsVisible(true);
            QObject::connect(menu, &QMenu::aboutToShow, states, &MenuStates::refresh);
        }
        if (entry.separated)
            menu->addSeparator();
        QAction* action = menu->addAction(entry.text);
        action->setObjectName(entry.name);
        action->setShortcuts(commandKeys(entry.command));
        if (!entry.tip.isEmpty())
            action->setToolTip(entry.tip);
        // A toggle stays out of the group. Dead-end warning shares its menu with the two modes,
        // and as a member it would take the check mark from the current mode.
        if (entry.checked && entry.toggle) {
            action->setCheckable(true);
        } else if (entry.checked) {
            QActionGroup*& group = choices[menu];
            if (!group)
                group = new QActionGroup(menu);
            action->setCheckable(true);
            group->addAction(action);
        }
        // Qt moves the check mark on the click itself, before the command has decided anything. If
        // Play mode is chosen while a number is missing, enterPlayMode leaves the mode at modeNew,
        // and the refresh after run() puts the mark back on New mode.
        QObject::connect(action, &QAction::triggered, states, [run = entry.run, states] {
            run();
            states->refresh();
        });
        states->add(action, entry);
    }
    // Open Recent follows Open.
    QMenu* game = menus["&Game"];
    // The first action is Open at this point, because Open heads the Game entries and has no line
    // above it; the new game entries go in front of it.
    addNewGameEntries(*game, game->actions().first(), form);
    // Inserting before Save puts the submenu straight after Open. If no action had that name, the
    // lookup would give null and Qt would append the submenu at the end instead.
    game->insertMenu(window.findChild<QAction*>("actionSave"), new RecentFilesMenu(form, game));
    // Covers changes that come from outside the menus, such as a mode button pressed on the form,
    // or a finished game that makes Copy Result available.
    QObject::connect(&form, &TForm1::commandsChanged, states, &MenuStates::refresh);
    // The index moves with each step done, undone or redone, which is when the Undo and Redo texts
    // and states can change.
    QObject::connect(&form.history->stack(), &QUndoStack::indexChanged, states, &MenuStates::refresh);
    // Actions start out enabled, and shortcuts work before any menu has been opened, so the first
    // states are set at once.
    states->refresh();
}

}  // namespace lum
