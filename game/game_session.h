// The game in progress: which puzzle it is on and what is known of it, the player's clock, the hints
// taken, and its end. The window tells it what happens on the board; it tells when a game is over.
#pragma once

#include "game/finished_game.h"
#include "game/player_clock.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lum {

// The game as it is kept between runs.
struct GameProgress {
    std::string puzzleId;
    int columns = 0;
    int rows = 0;
    std::string grade;  // "easy", "medium", "hard", or empty when not known
    bool daily = false;
    int hints = 0;
    std::int64_t milliseconds = 0;  // the player's clock
    bool started = false;           // the player has taken a step
    bool ended = false;             // solved, or solved by the program
};

class GameSession : public QObject {
    Q_OBJECT
public:
    // The local date as YYYY-MM-DD.
    using Today = std::function<std::string()>;

    // No game yet; the clock reads `now` and a finished game is dated by `today` (the machine's unless given).
    explicit GameSession(PlayerClock::TimeSource now = {}, Today today = {}, QObject* parent = nullptr);

    // The puzzle on the board now. Another puzzle than the game's begins a new game at 0:00; the game
    // it replaces ends abandoned if the player had taken a step in it.
    void puzzleShown(const std::string& puzzleId, int columns, int rows);
    // What is known of a puzzle: its grade and whether it is the puzzle of the day. It holds for the
    // game on that puzzle, now or when it begins.
    void describePuzzle(const std::string& puzzleId, const std::string& grade, bool daily);
    // A step of the path by hand or by key: the first starts the clock.
    void stepTaken();
    // A hint drew a step: counted, and a step like any other.
    void hintTaken();
    // The player's path was judged a solution: the game ends solved.
    void solvedByPlayer();
    // The program laid a solution: the game ends unsolved (told only when the player took a step).
    void solvedByProgram();
    // Holds the clock while the player cannot play.
    void hold(bool held) { clock_.hold(held); }

    const PlayerClock& clock() const { return clock_; }
    bool ended() const { return ended_; }
    int hints() const { return progress_.hints; }
    const std::string& puzzleId() const { return progress_.puzzleId; }

    // The game as it is kept, and a kept game taken up again where it was left.
    GameProgress progress() const;
    void resume(const GameProgress& progress);

signals:
    // A game ended: solved, solved by the program, or abandoned for another puzzle.
    void finished(const lum::FinishedGame& game);
    // Something kept of the game changed: the clock started or stopped, a hint was counted.
    void changed();

private:
    void end(bool solved, bool byProgram);
    void tellFinished(bool solved, bool byProgram);
    void applyDescription();

    PlayerClock clock_;
    Today today_;
    GameProgress progress_;  // its clock fields are the clock's
    bool ended_ = false;
    // The last description given, for a game on that puzzle.
    std::string describedId_;
    std::string describedGrade_;
    bool describedDaily_ = false;
};

// "Solved in 1:23", with " with 2 hints" when the player took any, then the best time of that size
// and grade before this game (" · best 1:05"), or " · a new best" when this one beats it or is the first.
std::string solvedText(const FinishedGame& game, std::optional<int> bestBefore);

}  // namespace lum
