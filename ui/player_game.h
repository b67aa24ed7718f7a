// The game the player plays in the window: tells the game session what happens on the board, shows
// the player's clock in the status bar, holds it while the window is minimised or a dialog blocks it,
// marks the solved moment, and keeps the game in the data folder after every change.
#pragma once

#include "game/game_session.h"
#include "game/kept_game.h"

#include <QObject>
#include <QTimer>

class QLabel;
class QMainWindow;

namespace lum {

class TForm1;

class PlayerGame : public QObject {
    Q_OBJECT
public:
    // Wires the game to the form inside `window`, keeping it in `dataFolder`.
    PlayerGame(QMainWindow& window, TForm1& form, const QString& dataFolder);

    // Takes up the kept game: its board, path, mode and clock as they were left; from then on the
    // game is kept after every change. False on a first start: nothing kept, or a kept game that
    // could not be read (moved aside, with a note).
    bool start();
    // Writes the game at once (once started): the program ends, or the player is away. Whether the
    // game in the window is kept for the next start.
    bool keepNow();

    GameSession& session() { return session_; }
    const KeptGame& keptGame() const { return kept_; }
    QLabel* clockLabel() const { return clockLabel_; }

protected:
    // The window's state: minimised, or blocked by a dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boardChanged();  // the session told which puzzle is on the board; the game kept soon
    void gameEnded(const FinishedGame& game);
    void keepSoon();
    void showClock();
    void holdWhileAway();

    QMainWindow& window_;
    TForm1& form_;
    GameSession session_;
    KeptGame kept_;
    QLabel* clockLabel_;
    QTimer tick_;        // the clock's next whole second
    QTimer keepTimer_;   // a write soon after a change, one for a burst of changes
    bool blocked_ = false;  // a dialog blocks the window
    bool keeping_ = false;  // started: the game in the window is the one to keep
};

}  // namespace lum
