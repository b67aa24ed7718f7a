// New Game with its presets, Puzzle of the Day and Open Example: submenus built from the presets'
// table and the examples' folder, each entry running a command of the window.
#include "ui/game_menu.h"

#include "ui/Unit1.h"

#include "core/presets.h"
#include "ui/board_history.h"
#include "ui/command_keys.h"
#include "ui/page_links.h"

#include <QDir>
#include <QMenu>

namespace lum {

namespace {

// "6x6 medium" for L_6x6_medium: the file's name without "L_", with spaces for underscores.
QString exampleTitle(const QString& file)
{
    // A menu reads a single "&" as the mark of a shortcut letter, so each is doubled to show as
    // itself: "L_a&b" gives "a&&b", shown as "a&b".
    return file.mid(2).replace('_', ' ').replace('&', "&&");
}

QMenu* newGameMenu(QMenu& game, TForm1& form)
{
    auto* menu = new QMenu("&New Game", &game);
    menu->setObjectName("menuNewGame");
    menu->menuAction()->setObjectName("actionNewGame");
    // Menus leave out their entries' tooltips by default; without this the one on Custom would not
    // appear.
    menu->setToolTipsVisible(true);
    int number = 0;
    for (const Preset& preset : presets) {
        QAction* entry = menu->addAction(QString::fromStdString(presetName(preset)));
        entry->setObjectName(QString("actionPreset%1").arg(++number));
        // The preset is copied into the handler, which runs long after the loop has ended. With
        // the form as context, the connection ends when the form is destroyed.
        QObject::connect(entry, &QAction::triggered, &form, [&form, preset] { form.newGame(preset); });
    }
    menu->addSeparator();
    QAction* custom = menu->addAction("&Custom...");
    custom->setObjectName("actionCustomGame");
    custom->setToolTip("custom: choose the size, grade and seed of a random puzzle");
    QObject::connect(custom, &QAction::triggered, &form, [&form] { form.newRandomPuzzle(); });
    return menu;
}

QMenu* examplesMenu(QMenu& game, TForm1& form)
{
    auto* menu = new QMenu("Open E&xample", &game);
    menu->setObjectName("menuOpenExample");
    menu->menuAction()->setObjectName("actionOpenExample");
    // Listed anew each time it opens, from the folder the examples are installed in.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &form] {
        // Deletes the entries of the last opening and their connections with them; otherwise each
        // opening would list the examples again.
        menu->clear();
        const QDir folder(examplesFolder());
        for (const QString& file : folder.entryList({"L_*"}, QDir::Files, QDir::Name)) {
            QAction* entry = menu->addAction(exampleTitle(file));
            entry->setObjectName("actionExample_" + file.mid(2));
            const QString path = folder.filePath(file);
            QObject::connect(entry, &QAction::triggered, &form, [&form, path] { form.openNamedFile(path); });
        }
        // Also reached when the folder does not exist, as its listing is then empty. The disabled
        // entry keeps the submenu from opening blank.
        if (menu->isEmpty())
            menu->addAction("(none installed)")->setEnabled(false);
    });
    return menu;
}

}  // namespace

// Each insertion goes directly ahead of `before`, so the order of the calls is the order in the
// menu: New Game, the day's puzzle, the examples, a separator.
void addNewGameEntries(QMenu& game, QAction* before, TForm1& form)
{
    QMenu* newGame = newGameMenu(game, form);
    game.insertMenu(before, newGame);
    auto* daily = new QAction("Puzzle of the &Day", &game);
    daily->setObjectName("actionPuzzleOfTheDay");
    daily->setShortcuts(commandKeys(Command::puzzleOfTheDay));
    daily->setToolTip(withKey("puzzle of the day: the same puzzle for everyone today, easy on Mondays up to hard on "
                              "Sundays", Command::puzzleOfTheDay));
    QObject::connect(daily, &QAction::triggered, &form, [&form] { form.showPuzzleOfTheDay(); });
    game.insertAction(before, daily);
    QMenu* examples = examplesMenu(game, form);
    game.insertMenu(before, examples);
    game.insertSeparator(before);
    // Disabling a submenu's own action closes off all its entries at once, and a disabled action
    // ignores its shortcut too. The captured pointers belong to `game`, which is the connection's
    // context, so the handler cannot outlive them.
    const auto follow = [&form, newGame, daily, examples] {
        for (QAction* action : {newGame->menuAction(), daily, examples->menuAction()})
            action->setEnabled(!form.searching);
    };
    QObject::connect(&form, &TForm1::commandsChanged, &game, follow);
    // Sets the state at the start, before commandsChanged has been emitted for the first time.
    follow();
}

}  // namespace lum
