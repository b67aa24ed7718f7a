// New random puzzle, next random puzzle and New Game's presets: the generator runs on the fast
// search's worker with the seed it was given, and the puzzle it makes is shown in play mode as one
// entry of the history.
#include "ui/Unit1.h"

#include "core/board.h"
#include "core/graded_generate.h"
#include "core/presets.h"
#include "io/open_save_workers.h"
#include "ui/board_history.h"
#include "ui/random_puzzle_dialog.h"
#include "ui/settings.h"

#include <QLabel>

#include <optional>
#include <random>
#include <string>

namespace lum {

namespace {

// The choices of the last random puzzle, else the board's size with a medium puzzle.
PuzzleRequest lastRequest()
{
    if (const std::optional<PuzzleRequest> last = Settings().randomPuzzleRequest())
        return *last;
    PuzzleRequest request;
    request.columns = hsize;
    request.rows = vsize;
    // Medium where the board is wide enough for it, as the dialog offers.
    request.grade = gradeFits(hsize, vsize, Grade::medium) ? Grade::medium : Grade::easy;
    return request;
}

// "the board must be ..." as the status line says it: "The board must be ....".
QString sentence(const std::string& text)
{
    QString line = QString::fromStdString(text) + ".";
    line[0] = line[0].toUpper();
    return line;
}

}  // namespace

void TForm1::newRandomPuzzle()
{
    if (searching || !offerToSaveChanges())
        return;
    PuzzleRequest request = lastRequest();
    // The dialog offers the board's size.
    request.columns = hsize;
    request.rows = vsize;
    RandomPuzzleDialog dialog(request, randomSeed(), this);
    if (runRandomPuzzleDialog(dialog))
        makeRandomPuzzle(dialog.request(), dialog.seed());
}

void TForm1::nextRandomPuzzle()
{
    if (searching || !offerToSaveChanges())
        return;
    makeRandomPuzzle(lastRequest(), randomSeed());
}

void TForm1::makeRandomPuzzle(const PuzzleRequest& request, std::uint32_t seed)
{
    if (searching)
        return;
    Settings().setRandomPuzzleRequest(request);
    if (const std::string problem = requestProblem(request); !problem.empty()) {
        msglabel->setText(sentence(problem));
        return;
    }
    // The player was asked about this board; one changed while the puzzle is made is asked about again.
    const BoardState asked = boardState();
    runFastSearch("generating...", [this, request, seed, asked](FastSearch& search, const SearchLimits& limits) {
        std::mt19937 rng(seed);
        const std::optional<BoardState> puzzle = generatePuzzle(request, rng, search, limits);
        const bool stopped = !puzzle && limits.poll(0);
        return std::function<void()>([this, request, puzzle, stopped, seed, asked] {
            if (!puzzle) {
                msglabel->setText(stopped ? QString("Search terminated.") : sentence(shortfall(request)));
                return;
            }
            // Not saved: it has no file, and the seed (with the grade) names it.
            const std::string grade = request.grade ? std::string(gradeName(*request.grade)) + " " : "";
            showMadePuzzle("New random puzzle", *puzzle, "random " + grade + "puzzle, seed " + std::to_string(seed),
                           asked, request.grade, false);
        });
    });
}

void TForm1::showMadePuzzle(const QString& command, const BoardState& puzzle, const std::string& name,
                            const BoardState& asked, std::optional<Grade> grade, bool daily)
{
    // The player was asked about the board the puzzle replaces; one changed while it was made is asked
    // about again.
    if (!sameBoard(asked, boardState()) && !offerToSaveChanges()) {
        msglabel->setText("Cancelled.");
        return;
    }
    history->runCommand(command, [&] {
        setBoardState(puzzle);
        gameName = name;
        dragState = dragIdle;
        rebuildBoard();
        history->markSaved();
        emit puzzleKnown(grade ? QString::fromUtf8(gradeName(*grade)) : QString(), daily);
    });
}

void TForm1::newGame(const Preset& preset)
{
    if (searching || !offerToSaveChanges())
        return;
    makeRandomPuzzle(presetRequest(preset), randomSeed());
}

}  // namespace lum
