// The commands that run the fast search off the window's thread: solve at once, hint, back to the
// last good step and count solutions. Each starts a run on a copy of the board and applies what
// comes back as one entry of the history. Hint also gives the rules' reason for its step where the
// deduction solver decides it. A step into a dead end is told below the board and marked on it while
// the path still begins with it.
#include "ui/Unit1.h"

#include "core/board.h"
#include "core/checks.h"
#include "core/fast_search.h"
#include "core/next_step.h"
#include "core/path.h"
#include "core/path_board.h"
#include "picture/colours.h"
#include "ui/board_geometry.h"
#include "ui/board_history.h"
#include "ui/fast_search_task.h"
#include "ui/settings.h"
#include "ui/toolkit/paint_box.h"

#include <QLabel>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace lum {

namespace {

using Clock = std::chrono::steady_clock;

// The dead-end check runs on the window's thread between two steps: bounded, a check that needs
// more says nothing.
constexpr std::uint64_t deadEndCheckNodes = 1'000'000;

double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The same puzzle: size, numbers and walls, whatever the path.
bool samePuzzle(const BoardState& a, const BoardState& b)
{
    if (a.hsize != b.hsize || a.vsize != b.vsize)
        return false;
    for (int i = 1; i <= maxCells; ++i)
        if (a.cells[i].number != b.cells[i].number || a.cells[i].walls != b.cells[i].walls)
            return false;
    return true;
}

bool beginsWith(const std::vector<std::uint8_t>& path, const std::vector<std::uint8_t>& beginning)
{
    return path.size() >= beginning.size() && std::equal(beginning.begin(), beginning.end(), path.begin());
}

// "Dead end: good up to step 12." for the longest good beginning of `cells` cells.
QString deadEndText(int cells)
{
    if (cells <= 1)
        return "Dead end: good up to the start.";
    return QString("Dead end: good up to step %1.").arg(cells - 1);
}

// The cell after which two solutions first part: the last cell that the search's first solution
// shares with another solution that leaves it at the earliest; 0 when none turned up.
std::uint8_t partingCell(FastSearch& search, const BoardState& board, const SearchLimits& limits)
{
    const std::vector<std::uint8_t> first = search.solve(board, limits).path;
    const int columns = board.hsize, count = board.hsize * board.vsize;
    for (std::size_t i = 1; i < first.size(); ++i) {
        std::vector<std::uint8_t> begun(first.begin(), first.begin() + i + 1);
        const int from = first[i - 1];
        // solveFrom turns down a cell that is no neighbour of `from`, or lies across a wall.
        for (int next : {from + 1, from - columns, from - 1, from + columns}) {
            if (next < 1 || next > count || next == first[i])
                continue;
            begun.back() = static_cast<std::uint8_t>(next);
            const FastSearchResult other = search.solveFrom(board, begun, limits);
            if (other.outcome == SearchOutcome::stopped)
                return 0;
            if (other.outcome == SearchOutcome::solved)
                return first[i - 1];
        }
    }
    return 0;
}

}  // namespace

bool TForm1::fastSearchReady()
{
    if (searching)
        return false;
    if (!numberingPassed) {
        msglabel->setText("number(s) missing");
        return false;
    }
    return true;
}

void TForm1::runFastSearch(const QString& message, FastSearchTask::Job job)
{
    setSearching(true);
    msglabel->showRun(message);
    // Whatever the job hands back runs with the commands enabled again.
    fastTask->start([this, job = std::move(job)](FastSearch& search, const SearchLimits& limits) {
        std::function<void()> apply = job(search, limits);
        return std::function<void()>([this, apply = std::move(apply)] {
            setSearching(false);
            apply();
        });
    });
}

void TForm1::showFastPath(const std::vector<std::uint8_t>& path, bool shown)
{
    setPath(path);
    pathHidden = !shown;
    clearBitmap(*boardBitmap);
    showBoard();
    if (shown)
        drawPath();
}

std::vector<std::uint8_t> TForm1::playerPath() const
{
    if (pathHidden)
        return {startCell};
    std::vector<std::uint8_t> path;
    for (int c : pathCells())
        path.push_back(static_cast<std::uint8_t>(c));
    return path;
}

void TForm1::warnOfDeadEnd()
{
    dropStaleNote();
    // A path that goes on from a dead end is still dead: its note stands.
    if (notedBoard_ || !deadEndWarning || fastTask->running() || !numberingPassed)
        return;
    const std::vector<std::uint8_t> drawn = playerPath();
    SearchLimits limits;
    limits.maxNodes = deadEndCheckNodes;
    // Only the step that ended the last good beginning: the steps after it are told nothing new.
    if (fastTask->idleSearch().enteredDeadEnd(boardState(), drawn, limits)) {
        showNote(deadEndText(static_cast<int>(drawn.size()) - 1), NoteSubject::deadPath);
        deadEndPath = drawn;
        PaintBox1->update();
    }
}

bool TForm1::deadEndMarked() const
{
    return !deadEndPath.empty() && mode == modePlay && !pathHidden && beginsWith(playerPath(), deadEndPath);
}

void TForm1::drawDeadEnd(QPainter& painter)
{
    if (!deadEndMarked())
        return;
    // A red ring inside the cell the step entered, clear of its walls and of its number's disc.
    const QRect outer = cellRect(deadEndPath.back()).adjusted(4, 4, -3, -3);
    const QRegion ring = QRegion(outer) - QRegion(outer.adjusted(3, 3, -3, -3));
    for (const QRect& part : ring)
        painter.fillRect(part, colours::red);
}

void TForm1::setDeadEndWarning(bool on)
{
    deadEndWarning = on;
    Settings().setDeadEndWarning(on);
    if (!on) {
        if (notedBoard_ && noteSubject_ == NoteSubject::deadPath) {
            notedBoard_.reset();
            emit note("");
        }
        deadEndPath.clear();
        PaintBox1->update();
    }
}

void TForm1::showNote(const QString& text, NoteSubject subject)
{
    noteSubject_ = subject;
    notedBoard_ = boardState();
    notedPath_ = playerPath();
    emit note(text);
}

void TForm1::dropStaleNote()
{
    if (!notedBoard_)
        return;
    const BoardState now = boardState();
    const bool stands = noteSubject_ == NoteSubject::board
                            ? sameBoard(*notedBoard_, now)
                            : samePuzzle(*notedBoard_, now) && beginsWith(playerPath(), notedPath_);
    if (stands)
        return;
    notedBoard_.reset();
    emit note("");
}

void TForm1::solveAtOnce()
{
    if (!fastSearchReady())
        return;
    const BoardState board = boardState();
    runFastSearch("searching...", [this, board](FastSearch& search, const SearchLimits& limits) {
        const Clock::time_point start = Clock::now();
        FastSearchResult result = search.solve(board, limits);
        const double microseconds = microsecondsSince(start);
        return std::function<void()>([this, result = std::move(result), microseconds] {
            history->runCommand("Solve at once", [&] {
                switch (result.outcome) {
                case SearchOutcome::solved:
                    showFastPath(result.path, true);
                    msglabel->setText("Game solved. " + timeText(microseconds));
                    emit solvedByProgram();
                    break;
                case SearchOutcome::noSolution:
                    showFastPath({}, true);
                    msglabel->setText("No solution.");
                    break;
                case SearchOutcome::stopped:
                    // As the solve button leaves it: the partial path in the cells, not drawn.
                    showFastPath(result.path, false);
                    msglabel->setText("Search terminated.");
                    break;
                }
            });
        });
    });
}

void TForm1::showHint()
{
    if (!fastSearchReady())
        return;
    const BoardState board = boardState();
    const std::vector<std::uint8_t> drawn = playerPath();
    runFastSearch("searching...", [this, board, drawn](FastSearch& search, const SearchLimits& limits) {
        const FastSearchResult result = search.solveFrom(board, drawn, limits);
        GoodBeginning good{static_cast<int>(drawn.size()), false};
        if (result.outcome == SearchOutcome::noSolution)
            good = search.goodBeginning(board, drawn, limits);
        // The rules give a reason for the step where they decide it. What they deduce holds in every
        // solution that begins with the drawn path, and means nothing when none does, so they run once
        // the search has found one; a step they decide is that solution's step.
        QString reason;
        if (result.outcome == SearchOutcome::solved && result.path.size() > drawn.size()) {
            PathBoard rulesBoard;
            rulesBoard.load(board);
            const DeducedStep step = deduceNextStep(rulesBoard, drawn);
            if (step.found && step.cell == result.path[drawn.size()])
                reason = QString::fromStdString(reasonText(rulesBoard, step.reason));
        }
        return std::function<void()>([this, result, good, drawn, reason] {
            if (result.outcome == SearchOutcome::stopped || good.stopped) {
                msglabel->setText("Search terminated.");
            } else if (result.outcome == SearchOutcome::solved && result.path.size() > drawn.size()) {
                history->runCommand("Hint", [&] {
                    std::vector<std::uint8_t> longer = drawn;
                    longer.push_back(result.path[drawn.size()]);
                    showFastPath(longer, true);
                    msglabel->setText(reason.isEmpty() ? QString("Next step drawn.") : reason);
                    emit hintTaken();
                    if (longer.size() == result.path.size())
                        checkPath();
                });
            } else if (result.outcome == SearchOutcome::solved) {
                checkPath();
            } else {
                msglabel->setText(good.cells == 0 ? "No solution." : deadEndText(good.cells));
            }
        });
    });
}

void TForm1::backToLastGood()
{
    if (!fastSearchReady())
        return;
    const BoardState board = boardState();
    const std::vector<std::uint8_t> drawn = playerPath();
    runFastSearch("searching...", [this, board, drawn](FastSearch& search, const SearchLimits& limits) {
        const GoodBeginning good = search.goodBeginning(board, drawn, limits);
        return std::function<void()>([this, good, drawn] {
            if (good.stopped) {
                msglabel->setText("Search terminated.");
            } else if (good.cells == 0) {
                msglabel->setText("No solution.");
            } else if (good.cells == static_cast<int>(drawn.size())) {
                msglabel->setText("The path can be completed.");
            } else {
                history->runCommand("Back to last good step", [&] {
                    showFastPath({drawn.begin(), drawn.begin() + good.cells}, true);
                    msglabel->setText(good.cells == 1 ? QString("Back to the start.")
                                                      : QString("Back to step %1.").arg(good.cells - 1));
                });
            }
        });
    });
}

void TForm1::markParting(std::uint8_t cell, int columns)
{
    const int column = (cell - 1) % columns, row = (cell - 1) / columns;
    showNote(QString("Two solutions part after row %1, column %2.").arg(row + 1).arg(column + 1), NoteSubject::board);
    // In new mode the cell cursor marks the cell.
    if (mode == modeNew) {
        showCursor(false);
        cursorAt = QPoint(column, row);
        showCursor(true);
    }
}

void TForm1::countSolutions()
{
    if (searching)
        return;
    // New mode checks the numbering here, as play would.
    if (mode == modeNew ? !checkNumbering() : !numberingPassed) {
        msglabel->setText("number(s) missing");
        return;
    }
    const BoardState board = boardState();
    runFastSearch("counting...", [this, board](FastSearch& search, const SearchLimits& limits) {
        const SolutionCount count = search.count(board, 2, limits);
        const std::uint8_t parting = count.found >= 2 ? partingCell(search, board, limits) : 0;
        return std::function<void()>([this, count, parting, columns = board.hsize] {
            if (count.stopped) {
                msglabel->setText("Search terminated.");
            } else if (count.found == 0) {
                msglabel->setText("No solution");
            } else if (count.found == 1) {
                msglabel->setText("Exactly one solution");
            } else {
                msglabel->setText("More than one solution");
                if (parting != 0)
                    markParting(parting, columns);
            }
        });
    });
}

}  // namespace lum
