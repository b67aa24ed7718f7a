// The game in progress, from the puzzle it is on to its end.
#include "game/game_session.h"

#include "game/clock_text.h"
#include "game/statistics.h"

#include <utility>

namespace lum {

// Follows one game at a time from the puzzle shown to its end and reports it by signals.
// puzzleShown() sets up a game, the first step or hint starts clock_, and a solution or another
// puzzle leads to end(), which sends finished() only if the clock had started. progress_ holds the
// puzzle's facts and the hint count, while time and state live in clock_ and ended_; progress()
// joins them for keeping and resume() splits them again.
GameSession::GameSession(PlayerClock::TimeSource now, Today today, QObject* parent)
    : QObject(parent), clock_(std::move(now)), today_(today ? std::move(today) : Today(localDateToday))
{
}

void GameSession::puzzleShown(const std::string& puzzleId, int columns, int rows)
{
    if (puzzleId == progress_.puzzleId && columns == progress_.columns && rows == progress_.rows)
        return;
    // Must come before progress_ and clock_ are cleared, because tellFinished() reads the old game
    // from both.
    if (clock_.started() && !ended_)
        end(false, false);
    progress_ = GameProgress{};
    progress_.puzzleId = puzzleId;
    progress_.columns = columns;
    progress_.rows = rows;
    ended_ = false;
    // Also clears the stopped state, without which start() would ignore the new game's first step.
    clock_.reset();
    applyDescription();
    emit changed();
}

void GameSession::describePuzzle(const std::string& puzzleId, const std::string& grade, bool daily)
{
    describedId_ = puzzleId;
    describedGrade_ = grade;
    describedDaily_ = daily;
    applyDescription();
    emit changed();
}

void GameSession::applyDescription()
{
    // An empty ID means no puzzle yet and must not match the empty describedId_ of a new session.
    if (progress_.puzzleId.empty() || progress_.puzzleId != describedId_)
        return;
    progress_.grade = describedGrade_;
    progress_.daily = describedDaily_;
}

void GameSession::stepTaken()
{
    if (ended_ || clock_.started())
        return;
    clock_.start();
    emit changed();
}

void GameSession::hintTaken()
{
    if (ended_)
        return;
    ++progress_.hints;
    clock_.start();
    emit changed();
}

void GameSession::solvedByPlayer()
{
    if (!ended_)
        end(true, false);
}

void GameSession::solvedByProgram()
{
    if (!ended_)
        end(false, true);
}

void GameSession::end(bool solved, bool byProgram)
{
    // A game begins with the player's first step: a puzzle only looked at, or solved by the program
    // at once, was no game.
    const bool played = clock_.started();
    // The clock stops first so that the time in finished() is final; ended_ is set before the
    // signals so that a slot calling back does not end the game twice.
    clock_.stop();
    ended_ = true;
    if (played)
        tellFinished(solved, byProgram);
    emit changed();
}

void GameSession::tellFinished(bool solved, bool byProgram)
{
    FinishedGame game;
    game.date = today_();
    game.puzzleId = progress_.puzzleId;
    game.columns = progress_.columns;
    game.rows = progress_.rows;
    game.grade = progress_.grade;
    game.daily = progress_.daily;
    game.solved = solved;
    game.solvedByProgram = byProgram;
    game.seconds = clock_.seconds();
    game.hints = progress_.hints;
    emit finished(game);
}

GameProgress GameSession::progress() const
{
    GameProgress kept = progress_;
    kept.milliseconds = clock_.elapsed().count();
    kept.started = clock_.started();
    kept.ended = ended_;
    return kept;
}

void GameSession::resume(const GameProgress& progress)
{
    progress_ = progress;
    ended_ = progress.ended;
    clock_.restore(PlayerClock::Milliseconds{progress.milliseconds}, progress.started, progress.ended);
}

std::string solvedText(const FinishedGame& game, std::optional<int> bestBefore)
{
    std::string text = "Solved in " + clockText(game.seconds);
    if (game.hints == 1)
        text += " with 1 hint";
    else if (game.hints > 1)
        text += " with " + std::to_string(game.hints) + " hints";
    // bestBefore has to be read before this game is added. A tie is no new best: 65 seconds
    // against 65 shows the old best.
    if (!bestBefore || game.seconds < *bestBefore)
        text += " \u00b7 a new best";
    else
        text += " \u00b7 best " + clockText(*bestBefore);
    return text;
}

}  // namespace lum
