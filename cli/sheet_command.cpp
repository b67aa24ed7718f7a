// lum-cli sheet: several puzzles on the pages of one PDF, for handing out on paper.
#include "cli/loaded_commands.h"

#include <QString>

#include "cli/gui_session.h"
#include "cli/printable_name.h"
#include "core/board.h"
#include "core/path.h"
#include "picture/picture_files.h"

namespace lum::cli {

int sheetCommand(const SheetOptions& options, std::ostream& out, std::ostream& err)
{
    const std::string shownOutput = printableName(options.output);
    if (pictureFormatOf(QString::fromStdString(options.output)) != PictureFormat::pdf) {
        err << "lum-cli: sheet: " << shownOutput << ": the sheet's name must end in .pdf\n";
        return exitBadInput;
    }
    std::vector<SheetPuzzle> puzzles;
    const int status = forEachPuzzle(options.files, err, [&](const std::string& file) {
        clearPath();
        puzzles.push_back({boardState(), QString::fromStdString(puzzleName(file))});
        return exitOk;
    });
    // A sheet with a puzzle missing is no sheet to hand out: nothing is written.
    if (status != exitOk)
        return status;
    const GuiSession gui;
    if (const std::string problem = writePictureFile(options.output, puzzleSheetBytes(puzzles)); !problem.empty()) {
        err << "lum-cli: " << shownOutput << ": not written: " << problem << '\n';
        return exitBadInput;
    }
    const std::size_t pages = (puzzles.size() + 1) / 2;
    out << shownOutput << ": " << puzzles.size() << (puzzles.size() == 1 ? " puzzle" : " puzzles") << " on " << pages
        << (pages == 1 ? " page" : " pages") << '\n';
    return exitOk;
}

}  // namespace lum::cli
