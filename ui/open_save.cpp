// The open and save commands: the file dialogs, the result messages and the window rebuilt for a new board.
#include "Unit1.h"

namespace lum {

void TForm1::OpenBtnClick() {}

void TForm1::SaveBtnClick() {}

std::uint8_t TForm1::openPuzzle()
{
    return 5;  // cancelled
}

std::uint8_t TForm1::savePuzzle()
{
    return 2;  // cancelled
}

void TForm1::rebuildBoard() {}

}  // namespace lum
