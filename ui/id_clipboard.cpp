// Puzzle IDs through the clipboard: copying the board's ID, and pasting one, which opens its puzzle as
// the open command opens a file.
#include "ui/Unit1.h"

#include "core/board.h"
#include "io/open_save_workers.h"
#include "io/puzzle_id.h"
#include "ui/board_history.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <optional>

namespace lum {

void TForm1::copyPuzzleId()
{
    const std::optional<std::string> id = puzzleId();
    if (!id) {
        msglabel->setText("No puzzle ID: a wall stands on one side of an edge only.");
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(*id));
    msglabel->setText("Puzzle ID copied: " + QString::fromStdString(*id));
}

void TForm1::pastePuzzleId(const QString& text)
{
    if (searching)
        return;
    const BoardState before = boardState();
    const IdReading reading = readPuzzleId(text.toStdString());
    if (!reading.ok) {
        // Long clipboard text is cut to what fits the status line, and shown whole below the form.
        const QString message = "Bad puzzle ID: " + QString::fromStdString(reading.problem) + ".";
        msglabel->setText(fontMetrics().elidedText(message, Qt::ElideRight, msglabel->width()), message);
        return;
    }
    // Only a good ID sets the board aside, which is back in place while the player is asked.
    const BoardState pasted = boardState();
    setBoardState(before);
    if (!offerToSaveChanges())
        return;
    setBoardState(pasted);
    // The ID names the puzzle, as a file's name does.
    gameName = *puzzleId();
    dragState = dragIdle;
    msglabel->setText("Opened: " + QString::fromStdString(gameName));
    rebuildBoard();
    history->markSaved();
}

}  // namespace lum
