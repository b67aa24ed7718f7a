// The program's window: the menu bar above the form (TForm1) and a status bar for notes and the
// player's clock below it; the form's client area keeps its 631 x 615 pixels with every control in
// its place.
#pragma once

#include <QMainWindow>

#include <functional>

namespace lum {

class PlayerGame;
class TForm1;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    TForm1& form() { return *form_; }
    PlayerGame& game() { return *game_; }

    // Takes up the game kept at the last run; on a first start (nothing kept, or a kept game that
    // could not be read) shows the first puzzle when `withFirstPuzzle`.
    void startGame(bool withFirstPuzzle);
    // What a first start shows: the puzzle of the day.
    std::function<void()> showFirstPuzzle;

protected:
    // Closing is the form's to judge: it stops a running search.
    void closeEvent(QCloseEvent* event) override;

private:
    void placeAsBefore();  // where the window stood when it was last closed, if that is on a screen
    void keepSettings();   // the precheck box and the file dialogs' folder, as kept between runs

    TForm1* form_;
    PlayerGame* game_;
};

}  // namespace lum
