// The menu bar of the program's window: Game, Edit, Puzzle and Help. Every entry runs a command of the
// window with the platform's keys for it and is enabled exactly when that command would act; new
// entries go into the table in menu_bar.cpp.
#pragma once

class QMainWindow;

namespace lum {

class TForm1;

// Fills the window's menu bar with the commands of `form`; from then on the entries follow its state.
void buildMenuBar(QMainWindow& window, TForm1& form);

}  // namespace lum
