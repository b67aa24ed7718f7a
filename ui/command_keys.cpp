// The keys of the window's commands: the platform's standard keys where there is one, Ctrl+Q where the
// platform has none for quitting, both usual keys for redo, Escape for stop, Ctrl with Return or a letter
// for the fast search's commands and new mode, Ctrl+Shift+N for the next random puzzle, Ctrl+D for the
// puzzle of the day.
#include "ui/command_keys.h"

namespace lum {

QList<QKeySequence> commandKeys(Command command)
{
    switch (command) {
    case Command::open: return QKeySequence::keyBindings(QKeySequence::Open);
    case Command::save: return QKeySequence::keyBindings(QKeySequence::Save);
    case Command::quit: {
        // Some platforms (Windows) leave quitting to the window's frame: Ctrl+Q there too.
        const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
        return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : keys;
    }
    case Command::undo: return QKeySequence::keyBindings(QKeySequence::Undo);
    case Command::redo: {
        // Both usual keys on every platform, whichever the platform names.
        QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
        for (const QKeySequence& key :
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
            if (!keys.contains(key))
                keys.append(key);
        return keys;
    }
    case Command::print: return QKeySequence::keyBindings(QKeySequence::Print);
    case Command::copyId: return QKeySequence::keyBindings(QKeySequence::Copy);
    case Command::pasteId: return QKeySequence::keyBindings(QKeySequence::Paste);
    // The platform's "new" key makes a new random puzzle; entering one by hand is Ctrl+E.
    case Command::newRandom: return QKeySequence::keyBindings(QKeySequence::New);
    case Command::nextRandom: return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)};
    case Command::newMode: return {QKeySequence(Qt::CTRL | Qt::Key_E)};
    case Command::solveAtOnce: return {QKeySequence(Qt::CTRL | Qt::Key_Return)};
    case Command::hint: return {QKeySequence(Qt::CTRL | Qt::Key_H)};
    case Command::backToGood: return {QKeySequence(Qt::CTRL | Qt::Key_B)};
    case Command::countSolutions: return {QKeySequence(Qt::CTRL | Qt::Key_U)};
    case Command::stop: return {QKeySequence(Qt::Key_Escape)};
    case Command::puzzleOfTheDay: return {QKeySequence(Qt::CTRL | Qt::Key_D)};
    case Command::help: return QKeySequence::keyBindings(QKeySequence::HelpContents);
    default: return {};
    }
}

QString withKey(const QString& text, Command command)
{
    const QList<QKeySequence> keys = commandKeys(command);
    if (keys.isEmpty())
        return text;
    return text + " (" + keys.first().toString(QKeySequence::NativeText) + ")";
}

}  // namespace lum
