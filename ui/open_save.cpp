// The open and save commands: the result messages, the caption, and the window rebuilt for a new board.
#include "ui/Unit1.h"

#include "core/board.h"
#include "io/open_save_workers.h"
#include "io/puzzle_load.h"
#include "ui/board_history.h"
#include "ui/qt_puzzle_files.h"
#include "ui/toolkit/paint_box.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace lum {

// Turns the outcome of reading or writing a puzzle into what the window shows. Opens by dialog and
// by given path both end in openFrom, where only a success rebuilds the board and marks it saved.
// OpenBtnClick and openNamedFile first offer to save changes; openFile does not, so its caller
// must have asked. A save made from that offer returns whether it succeeded, and anything else
// stops the open.
void TForm1::OpenBtnClick()
{
    if (searching || !offerToSaveChanges())
        return;
    QtPuzzleFiles files(*OpenDialog1, *SaveDialog1, runFileDialog, runQuestion);
    openFrom(files);
}

OpenResult TForm1::openFile(const QString& path)
{
    // The file is chosen already: it stands where the dialog's answer would, and the dialog starts in
    // its folder next time.
    QtPuzzleFiles files(*OpenDialog1, *SaveDialog1, [&path](QFileDialog&) { return path; }, runQuestion);
    const OpenResult result = openFrom(files);
    // Runs whatever the result, so a failed open moves the dialog's folder too.
    OpenDialog1->setDirectory(QFileInfo(path).absolutePath());
    return result;
}

// An empty result means no open was tried: a search was running or the player kept the board.
std::optional<OpenResult> TForm1::openNamedFile(const QString& path)
{
    if (searching || !offerToSaveChanges())
        return std::nullopt;
    OpenResult result = openOk;
    history->runCommand("Open", [&] { result = openFile(path); });
    return result;
}

OpenResult TForm1::openFrom(QtPuzzleFiles& files)
{
    const OpenResult result = openPuzzle(files);
    switch (result) {
    case openOk:
        msglabel->setText("Opened: " + QString::fromStdString(gameName));
        rebuildBoard();
        history->markSaved();
        emit puzzleFileUsed(QString::fromStdString(files.chosenFile()));
        break;
    case openCancelled:
        msglabel->setText("Cancelled.");
        break;
    case openFormatError:
        // Only a format error drops the name from the caption; a cancelled open leaves it
        // standing.
        setWindowTitle("lum:");
        msglabel->setText(formatErrorText);
        break;
    default:
        msglabel->setText(openResultText(result));
        break;
    }
    return result;
}

void TForm1::SaveBtnClick()
{
    saveToFile();
}

bool TForm1::saveToFile()
{
    if (searching)
        return false;
    if (mode != modePlay) {
        msglabel->setText("Select GAME mode before saving game.");
        return false;
    }
    QtPuzzleFiles files(*OpenDialog1, *SaveDialog1, runFileDialog, runQuestion);
    switch (savePuzzle(files)) {
    case saveOk:
        msglabel->setText("Game saved.");
        showCaption();
        history->markSaved();
        // Reports proposedSaveFile, not the dialog's answer, as a save may write another file than
        // the one chosen.
        emit puzzleFileUsed(QString::fromStdString(proposedSaveFile));
        return true;
    case saveWriteError:
        msglabel->setText("Write error.");
        return false;
    case saveCancelled:
        msglabel->setText("Cancelled.");
        return false;
    default:  // saveNumbersTooLarge
        msglabel->setText(QString("Numbers above %1 cannot be saved.").arg(maxFileNumber));
        return false;
    }
}

bool TForm1::offerToSaveChanges()
{
    if (!history->boardChanged())
        return true;
    switch (askToSaveChanges(this, runQuestion)) {
    // A save cancelled, failed or refused outside play mode gives false, so the board stays.
    case ChangesAnswer::save: return saveToFile();
    case ChangesAnswer::discard: return true;
    default: return false;
    }
}

void TForm1::showCaption()
{
    setWindowTitle(gameName.empty() ? QString("lum:") : "lum: " + QString::fromStdString(gameName));
}

void TForm1::rebuildBoard()
{
    showCaption();
    redrawBoard();
    enterPlayMode();
    // Start cell 0 means none, and outDir 0 means no step leaves it: either way there is no path
    // to draw.
    if (mode == modePlay && startCell != 0 && cells[startCell].outDir != 0)
        drawPath();
}

}  // namespace lum
