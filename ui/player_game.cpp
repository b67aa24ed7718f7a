// The game the player plays, wired to the window: the form's signals, the status bar's clock, the
// window's state and the kept game.
#include "ui/player_game.h"

#include "ui/Unit1.h"

#include "core/board.h"
#include "game/clock_text.h"
#include "game/game_record.h"
#include "io/open_save_workers.h"
#include "io/puzzle_id.h"
#include "ui/board_geometry.h"
#include "ui/board_history.h"
#include "ui/solved_flash.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <optional>

namespace lum {

namespace {

// A burst of steps makes one write, this long after the first.
constexpr int keepDelayMilliseconds = 200;
// While the clock runs and nothing else changes, its time is kept this often.
constexpr int keepClockSeconds = 10;

}  // namespace

PlayerGame::PlayerGame(QMainWindow& window, TForm1& form, const QString& dataFolder)
    : QObject(&window), window_(window), form_(form), kept_(dataFolder), clockLabel_(new QLabel(&window))
{
    clockLabel_->setObjectName("playerClock");
    clockLabel_->setToolTip("Your time on this puzzle, from the first step; it stops while lum is minimised "
                            "or a dialog is open, and when the puzzle is solved");
    window.statusBar()->addPermanentWidget(clockLabel_);
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, [this] {
        showClock();
        if (session_.clock().seconds() % keepClockSeconds == 0)
            keepSoon();
    });
    keepTimer_.setSingleShot(true);
    keepTimer_.setInterval(keepDelayMilliseconds);
    connect(&keepTimer_, &QTimer::timeout, this, &PlayerGame::keepNow);
    form.keepGame = [this] { return keepNow(); };

    connect(&form, &TForm1::commandsChanged, this, &PlayerGame::boardChanged);
    connect(&form.history->stack(), &QUndoStack::indexChanged, this, &PlayerGame::boardChanged);
    connect(&form, &TForm1::puzzleFileUsed, this, &PlayerGame::keepSoon);
    connect(&form, &TForm1::pathStepped, this, [this] {
        session_.stepTaken();
        keepSoon();
    });
    connect(&form, &TForm1::pathSolved, &session_, &GameSession::solvedByPlayer);
    connect(&form, &TForm1::solvedByProgram, &session_, &GameSession::solvedByProgram);
    connect(&form, &TForm1::hintTaken, &session_, &GameSession::hintTaken);
    connect(&form, &TForm1::puzzleKnown, this, [this](const QString& grade, bool daily) {
        session_.describePuzzle(session_.puzzleId(), grade.toStdString(), daily);
    });
    connect(&session_, &GameSession::finished, this, &PlayerGame::gameEnded);
    connect(&session_, &GameSession::changed, this, [this] {
        showClock();
        keepSoon();
    });
    window.installEventFilter(this);
    boardChanged();
}

bool PlayerGame::start()
{
    keeping_ = true;
    const KeptGameReading reading = kept_.takeUp();
    if (reading.outcome == KeptGameOutcome::damaged) {
        emit form_.note(reading.movedTo.isEmpty()
                                             ? QString("The kept game could not be read.")
                                             : QString("The kept game could not be read; it was moved aside."));
        return false;
    }
    if (reading.outcome == KeptGameOutcome::none)
        return false;
    const KeptGameState& state = reading.state;
    gameName = state.name;
    proposedSaveFile = state.saveFile;
    session_.resume(state.game);
    if (state.playMode) {
        form_.rebuildBoard();
    } else {
        form_.redrawBoard();
        form_.showMode(modeNew);
        form_.showBoard();
        form_.msglabel->setText("New game.");
    }
    form_.showCaption();
    // Open and the other commands that set a board aside ask about one that no file holds.
    if (state.unsaved)
        form_.history->markUnsaved();
    boardChanged();
    return true;
}

void PlayerGame::boardChanged()
{
    const std::optional<std::string> id = puzzleId();
    session_.puzzleShown(id.value_or(""), hsize, vsize);
    holdWhileAway();
    keepSoon();
}

void PlayerGame::gameEnded(const FinishedGame& game)
{
    showClock();
    // The best time before this game is read before the game goes into the record.
    const std::optional<int> best =
        game.solved && form_.gameRecord ? form_.gameRecord->bestSeconds(game.columns, game.rows, game.grade)
                                        : std::nullopt;
    form_.recordGame(game);
    if (!game.solved)
        return;
    // The cells with the grid's closing lines.
    form_.solvedFlash->start(QRect(0, 0, hsize * cellSize + 1, vsize * cellSize + 1));
    form_.showNote(QString::fromStdString(solvedText(game, best)), NoteSubject::board);
}

void PlayerGame::keepSoon()
{
    if (keeping_ && !keepTimer_.isActive())
        keepTimer_.start();
}

bool PlayerGame::keepNow()
{
    keepTimer_.stop();
    if (!keeping_)
        return false;
    // A search works on the path fields; its end is a change of its own, kept then.
    if (form_.searching)
        return false;
    KeptGameState state;
    state.name = gameName;
    state.saveFile = proposedSaveFile;
    state.playMode = form_.mode == modePlay;
    state.unsaved = !form_.history->stack().isClean();
    state.game = session_.progress();
    return kept_.keep(state, state.playMode && !form_.pathHidden);
}

void PlayerGame::showClock()
{
    const PlayerClock& clock = session_.clock();
    clockLabel_->setText(QString::fromStdString(clockText(clock.seconds())));
    if (clock.running())
        tick_.start(static_cast<int>(1000 - clock.elapsed().count() % 1000));
    else
        tick_.stop();
}

void PlayerGame::holdWhileAway()
{
    session_.hold(blocked_ || window_.isMinimized() || form_.mode != modePlay);
    showClock();
}

bool PlayerGame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        blocked_ = event->type() == QEvent::WindowBlocked;
        [[fallthrough]];
    case QEvent::WindowStateChange:
        holdWhileAway();
        // The time up to this moment stays kept, however long the player is away.
        keepNow();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lum
