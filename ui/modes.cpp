// The two modes and their commands: "new" and "play", the board size, "clear" and "original".
#include "Unit1.h"

namespace lum {

void TForm1::NewMenuBtnClick(SpeedButton*) {}

void TForm1::enterNewMode() {}

void TForm1::enterPlayMode() {}

void TForm1::HupdownClick(UpDown*) {}

void TForm1::ClearBtnClick() {}

void TForm1::OrgBtnClick() {}

}  // namespace lum
