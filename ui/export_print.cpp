// Export Picture and Print: the board's own look at print resolution (picture/board_picture.h), into
// a PNG or SVG file or onto paper with the puzzle's name, its path on a second page when asked.
#include "ui/Unit1.h"

#include "core/board.h"
#include "io/open_save_workers.h"
#include "io/puzzle_id.h"
#include "picture/board_picture.h"
#include "picture/picture_files.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <optional>

namespace lum {

namespace {

// The export dialog's choices: each format, and each with the path when the board shows one.
struct PictureChoice {
    const char* filter;
    const char* suffix;
    PictureFormat format;
    bool withPath;
};

// The first entry is also the fallback when no filter text matches, and exportPicture tells the
// choices apart by that text alone, so each filter must stay distinct.
const PictureChoice pictureChoices[] = {
    {"PNG picture (*.png)", "png", PictureFormat::png, false},
    {"SVG picture (*.svg)", "svg", PictureFormat::svg, false},
    {"PNG picture with the path (*.png)", "png", PictureFormat::png, true},
    {"SVG picture with the path (*.svg)", "svg", PictureFormat::svg, true},
};

}  // namespace

// A lone start cell is no path: the start must lead on to a next cell. The test for startCell 0,
// no start, comes before the lookup in cells.
bool TForm1::pathOnBoard() const
{
    return mode == modePlay && !searching && !pathHidden && startCell != 0 && cells[startCell].next != 0;
}

// The game's own name comes first, then the puzzle's ID, then plain "lum" when there is no ID, so
// files and pages are never left unnamed for want of an ID.
QString TForm1::puzzleName() const
{
    if (!gameName.empty())
        return QString::fromStdString(gameName);
    return QString::fromStdString(puzzleId().value_or("lum"));
}

void TForm1::exportPicture()
{
    if (searching)
        return;
    // Made once and kept, so a later export opens in the folder of the last picture saved; only
    // the first takes its folder from SaveDialog1.
    if (!exportDialog_) {
        exportDialog_ = new QFileDialog(this);
        exportDialog_->setObjectName("ExportDialog");
        exportDialog_->setAcceptMode(QFileDialog::AcceptSave);
        exportDialog_->setDirectory(SaveDialog1->directory());
    }
    // Built anew on each call, since a path may have come or gone since the last export.
    QStringList filters;
    for (const PictureChoice& choice : pictureChoices)
        if (!choice.withPath || pathOnBoard())
            filters << choice.filter;
    exportDialog_->setNameFilters(filters);
    exportDialog_->selectFile(puzzleName() + ".png");
    QString file = runFileDialog(*exportDialog_);
    if (file.isEmpty()) {
        msglabel->setText("Cancelled.");
        return;
    }
    const QString filter = exportDialog_->selectedNameFilter();
    const PictureChoice* chosen = &pictureChoices[0];
    for (const PictureChoice& choice : pictureChoices)
        if (filter == choice.filter)
            chosen = &choice;
    // The chosen filter decides the format, not the typed name: with an SVG filter, a name that
    // pictureFormatOf does not take for SVG, say "lum.png", becomes "lum.png.svg".
    if (pictureFormatOf(file) != chosen->format)
        file += QString(".") + chosen->suffix;
    const bool withPath = chosen->withPath && pathOnBoard();
    // A non-empty return from writePictureFile means failure; the dialog's folder then stays as it
    // was and pictureWritten is not emitted.
    if (!writePictureFile(file.toStdString(), boardPictureBytes(chosen->format, withPath, puzzleName())).empty()) {
        msglabel->setText("Write error.");
        return;
    }
    exportDialog_->setDirectory(QFileInfo(file).absolutePath());
    msglabel->setText("Picture saved.");
    emit pictureWritten(file);
}

void TForm1::printPuzzle()
{
    if (searching)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(puzzleName());
    QPrintDialog dialog(&printer, this);
    auto* options = new QWidget;
    options->setWindowTitle("Solution");
    auto* solution = new QCheckBox("The path on a second page", options);
    solution->setObjectName("printSolution");
    solution->setEnabled(pathOnBoard());
    (new QVBoxLayout(options))->addWidget(solution);
    // The dialog takes ownership of the tab, which is why `options` has no parent. `solution` can
    // still be read below because the dialog lives until this function returns.
    dialog.setOptionTabs({options});
    if (!runPrintDialog(dialog)) {
        msglabel->setText("Cancelled.");
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        msglabel->setText("Print error.");
        return;
    }
    // Only the size of the printable area is used, placed at (0, 0), because the painter's origin
    // is already that area's corner. At 600 dots per inch, 8 by 10 inches give 4800 by 6000.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    paintBoardPage(painter, page, puzzleName(), false);
    if (solution->isChecked() && pathOnBoard()) {
        // Started only once a second page is certain, so that no blank sheet follows the board.
        printer.newPage();
        paintBoardPage(painter, page, puzzleName() + " (solution)", true);
    }
    painter.end();
    msglabel->setText("Printed.");
}

}  // namespace lum
