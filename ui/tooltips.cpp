// The tooltips of the window's controls: what each does and its key, and what the labels and the clock mean.
#include "ui/Unit1.h"

#include "ui/command_keys.h"
#include "ui/toolkit/image.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/up_down.h"

#include <QCheckBox>
#include <QLabel>

#include <utility>

namespace lum {

namespace {

// Text in a paragraph, which the tooltip wraps to a sensible width.
QString paragraph(const QString& text)
{
    // The tag makes Qt treat the tip as rich text, which it wraps, while plain text stays on one
    // line. The text goes in unescaped, so a literal < or & in it would be read as markup.
    return "<p>" + text + "</p>";
}

}  // namespace

// Pairs controls with their texts in a local table, then applies it in one pass. The controls must
// exist before the call, since their pointers are read and dereferenced here. Key names are put
// into the texts during the call, so a key changed later shows only after another call.
void TForm1::setToolTips()
{
    // Shared by the label, the number and the arrows, so that pointing at any of the three
    // explains the same setting. The limits are plain words, not read from the up-down, and must
    // be edited along with its range.
    const QString columns = "Columns of the board, 3 to 10. A new size empties the board; new mode only.";
    const QString rows = "Rows of the board, 3 to 10. A new size empties the board; new mode only.";
    // The controls differ in class, so the table holds them as QWidget, which is where
    // setToolTip() belongs. The parity tip rests on a path changing colour at each step: a 3 by 3
    // board has 5 cells of one colour and 4 of the other, so a path through all 9 must start and
    // end on the colour with 5.
    const std::pair<QWidget*, QString> tips[] = {
        {OpenBtn, withKey("open: read a puzzle file and show its puzzle in play mode", Command::open)},
        {SaveBtn, withKey("save: write the puzzle and its path to a file; play mode only", Command::save)},
        {NewMenuBtn, withKey("new: enter a puzzle (its size, numbers and walls); a path on the board goes",
                             Command::newMode)},
        {PlayMenuBtn, "play: check the numbering, then draw the path by hand or let lum search for it"},
        {HelpBtn, withKey("help: the help page", Command::help)},
        {Image1, "lum's home page"},
        {versionlabel, "lum's version (Help > About)"},
        {PaintBox1,
         paragraph("The board. In new mode a left press in the middle of a cell gives it the next number and "
                   "a drag near the edge between two cells draws a wall; with the right button both erase. "
                   "In play mode drag from the 1 through the cells to draw the path, and back over the last "
                   "step to take it away. ")
             + paragraph(withKey("Every change can be undone", Command::undo) + ".")},
        {Label3, "new mode: entering a puzzle, with the board size and clear"},
        {Label1, columns},
        {Hsizetext, columns},
        {Hupdown, columns},
        {Label2, rows},
        {Vsizetext, rows},
        {Vupdown, rows},
        {ClearBtn, "clear: remove every number and inner wall, keep the size; new mode only"},
        {Label4, "play mode: drawing or searching the path, with precheck, original, solve and stop"},
        {CheckBox1,
         paragraph("precheck: when ticked, play runs a parity check before play mode starts (the board coloured "
                   "like a chessboard) and refuses a puzzle whose 1 and highest number no path through every "
                   "cell can join.")},
        {OrgBtn, "original: remove the path and keep the puzzle as it was entered; play mode only"},
        {solveBtn, "solve: let lum search for a solution from the beginning; play mode only. "
                   + withKey("Puzzle > Solve at once finds it in one go", Command::solveAtOnce)},
        {clockbox,
         paragraph("Search indicator, not a game timer: while a search runs the hand moves on one mark per "
                   "slice of up to 999,999 tries.")},
        {stopBtn, withKey("stop: end a running search after its slice", Command::stop)},
        {msglabel, "Status line: what the last command did"},
    };
    // A control listed twice would keep the later tip, since setToolTip() replaces the earlier
    // one.
    for (const auto& [control, tip] : tips)
        control->setToolTip(tip);
}

}  // namespace lum
