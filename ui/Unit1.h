// The main window: its controls, bitmaps and state, and every handler; the work is split by job over
// Unit1.cpp (window and controls), board_rendering.cpp, board_editing.cpp, path_drawing.cpp,
// keyboard_play.cpp, search_control.cpp, fast_commands.cpp, random_commands.cpp, game_commands.cpp, modes.cpp, open_save.cpp, window_snapshot.cpp
// and tooltips.cpp.
#pragma once

#include "core/board.h"
#include "core/generate.h"
#include "game/finished_game.h"
#include "io/puzzle_load.h"
#include "ui/fast_search_task.h"
#include "ui/questions.h"
#include "ui/status_line.h"
#include "ui/toolkit/bitmap.h"
#include "ui/toolkit/surface.h"

#include <QPolygon>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QPainter;
class QPrintDialog;

namespace lum {

class BoardHistory;
class GameRecord;
class Image;
class PageWindow;
class PaintBox;
class QtPuzzleFiles;
class RandomPuzzleDialog;
class SolvedFlash;
class SpeedButton;
class SpeedButtonGroup;
class StaticText;
class UpDown;
struct CivilDate;
struct Preset;
struct WindowSnapshot;

// The window's two modes.
constexpr std::uint8_t modeNew = 0;   // entering a puzzle
constexpr std::uint8_t modePlay = 1;  // drawing or searching a path

// States of the path drag.
constexpr std::uint8_t dragIdle = 0;
constexpr std::uint8_t dragAtCell = 1;    // standing on the path's last cell
constexpr std::uint8_t dragLeaving = 2;   // a step under way, pointer still in the cell it leaves
constexpr std::uint8_t dragEntering = 3;  // a step under way, pointer in the cell it enters

// Hit zones of a board pixel in path drawing; the four edge strips carry the direction codes.
constexpr std::uint8_t zoneNone = 0;
constexpr std::uint8_t zoneCenter = 7;

// What a note below the form speaks of, which decides how long it stays.
enum class NoteSubject {
    board,     // the board as it is: the note goes with any change of it
    deadPath,  // a dead end of the path: the note stays while the path goes on from it on the same puzzle
};

// What the mouse did, for the path drag.
enum class DragEvent { press, move, release };

// The frame of the program's window: a title, the system menu, minimise and close, no maximise.
inline constexpr Qt::WindowFlags programWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                      | Qt::WindowCloseButtonHint;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Without a parent the form is a window of its own; the program puts it under a menu bar (MainWindow).
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- Controls, top to bottom; each carries its own name as objectName.
    SpeedButton* OpenBtn;
    SpeedButton* SaveBtn;
    SpeedButton* NewMenuBtn;   // tag 1, group 1
    SpeedButton* PlayMenuBtn;  // tag 2, group 1
    SpeedButtonGroup* menuGroup;
    SpeedButton* HelpBtn;
    Image* Image1;  // the logo
    QLabel* versionlabel;
    PaintBox* PaintBox1;  // the board
    QLabel* Label3;
    QLabel* Label1;
    StaticText* Hsizetext;
    UpDown* Hupdown;  // tag 1
    QLabel* Label2;
    StaticText* Vsizetext;
    UpDown* Vupdown;  // tag 2
    SpeedButton* ClearBtn;
    QLabel* Label4;
    QCheckBox* CheckBox1;  // "precheck"
    SpeedButton* OrgBtn;
    SpeedButton* solveBtn;
    PaintBox* clockbox;  // its tag is the clock hand's position, 0 to 59
    SpeedButton* stopBtn;
    StatusLine* msglabel;  // the status line
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;

    // ---- Window state.
    std::uint8_t mode = modeNew;  // written only by showMode
    bool searching = false;       // true while a search runs; written only by setSearching
    // Whether the last numbering check passed; set by enterPlayMode. A file opened in play mode can fail
    // the check and leave play mode on with no start cell: solve and path drawing then do nothing.
    bool numberingPassed = false;
    // The cells hold the partial path of a stopped search, which the path layer does not show; drawing
    // any path bar ends it.
    bool pathHidden = false;
    // Undo and redo of every change of the board (board_history.h).
    BoardHistory* history = nullptr;
    // Runs the fast search off the window's thread; while it runs, `searching` is on.
    FastSearchTask* fastTask = nullptr;
    // Whether a step that leaves the path impossible to complete is told at once (warnOfDeadEnd).
    bool deadEndWarning = true;
    // The solved moment's flash over the board.
    SolvedFlash* solvedFlash = nullptr;

    // ---- The bitmaps, created with the window and freed with it.
    std::unique_ptr<Bitmap> gridBitmap;   // grid layer: grid lines, walls, numbers
    // Path layer; at pixel ratio 1 it receives every composition and is what the screen shows.
    std::unique_ptr<Bitmap> boardBitmap;
    std::unique_ptr<Bitmap> dotBitmap;    // the path dot
    std::unique_ptr<Bitmap> cellBitmap;   // scratch copy of one cell
    std::unique_ptr<Bitmap> clockBitmap;  // the clock face without its hand

    // ---- Editing state (board_editing.cpp).
    bool erasing = false;       // the last press in new mode was with the right button
    bool wallDragging = false;  // a wall drag runs from a press outside every centre square to the release

    // ---- Path drag state (path_drawing.cpp).
    std::uint8_t dragState = dragIdle;
    std::uint8_t dragCell = 0;    // the cell the drag stands on: the path's last cell
    std::uint8_t dragTarget = 0;  // the neighbour that the step under way goes to
    std::uint8_t lastZone = 0;    // the zone of the last pointer position the drag accepted
    std::uint8_t dragDir = 0;     // the direction of the step under way
    QPoint dragPoint;             // the drag's pointer position up to which its way has been followed
    QPolygon gapPoints;           // the positions in gaps since, followed when the pointer shows in a zone

    // ---- Keyboard state (keyboard_play.cpp).
    bool cursorShown = false;  // the new-mode cell cursor, shown from the first key to the next mouse press
    QPoint cursorAt;           // the cursor's column and row; kept on the board when it shrinks

    // ---- Platform seams; tests replace them.
    // Shows a web page in the default browser; false when no browser could show it.
    std::function<bool(const QUrl&)> openUrl;
    // Shows a file dialog and returns the chosen file, or an empty string when it was cancelled.
    std::function<QString(QFileDialog&)> runFileDialog;
    // Shows the print dialog; whether it was accepted.
    std::function<bool(QPrintDialog&)> runPrintDialog;
    // Shows the random puzzle dialog; whether it was accepted.
    std::function<bool(RandomPuzzleDialog&)> runRandomPuzzleDialog;
    // Shows a question (questions.h) and returns the button chosen.
    RunQuestion runQuestion;
    // Keeps the board and its game for the next start (ui/player_game.h); whether it was kept. Closing
    // asks about unsaved changes only when it was not.
    std::function<bool()> keepGame;

    // The window's canvas, for the frame round the board; what is drawn survives repaints.
    Canvas& canvas() { return surface_.canvas(); }
    const Bitmap& windowPicture() { return surface_.bitmap(); }

    // ---- The window (Unit1.cpp).
    void FormCreate();   // bitmaps, clock face, empty board, layout, welcome text
    void FormDestroy();  // frees the bitmaps
    void FormPaint();    // the frame round the board
    void HelpBtnClick();  // opens the help page
    void Image1Click();   // opens the home page
    // Opens a page in the browser or, when none can show it, in the window's own page window.
    void openPage(const QUrl& url, const QUrl& builtIn);
    void setToolTips();   // tooltips.cpp: what every control does, with its keys

    // ---- Board rendering (board_rendering.cpp).
    void createBitmaps();                     // the grid, board, dot and cell bitmaps
    void layoutBoard();                       // places the paint box and sizes the layers for hsize x vsize
    void drawFrame(QWidget* control, int thickness);  // a black frame round a control, on the window
    void drawGrid();                          // clears the grid layer and draws the grid lines
    void eraseWalls(std::uint8_t cell);       // whitens the band where a cell's wall bars lie
    void drawWalls(std::uint8_t cell);        // redraws a cell's wall bars and shows the cell
    void drawNumber(std::uint8_t cell);       // redraws a cell's number disc, or its absence, and shows the cell
    void drawPathBar(std::uint8_t cell, std::uint8_t dir, int lengthIndex);  // a path bar of 15, 30 or 50 px with its dot
    void drawPathStep(std::uint8_t cell);     // the full bar of the step leaving the cell
    void drawPath();                          // the whole recorded path
    void showBoard();                         // composes the layers and shows the whole board
    void refreshRect(const QRect& rect);      // composes and shows one cell square
    void refreshCell(std::uint8_t cell);      // composes and shows one cell
    void clearBitmap(Bitmap& bitmap);         // fills a bitmap with white
    void matchPixelRatio();                   // the layers drawn anew when the screen's pixel ratio changed
    void PaintBox1Paint();                    // paint handler of the board

    // ---- Board editing by mouse (board_editing.cpp); the handlers also feed the path drag.
    void PaintBox1MouseDown(Qt::MouseButton button, int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp(Qt::MouseButton button, int x, int y);
    bool isCellCentre(int x, int y) const;                  // whether a pixel lies in its cell's centre square
    void wallDragAt(int x, int y);                          // sets or clears the wall near a pixel
    void changeWall(std::uint8_t cell, std::uint8_t dir);   // sets or clears one wall bit and redraws the walls

    // ---- Path drawing and the path check (path_drawing.cpp).
    std::uint8_t zoneOf(int x, int y) const;                // the hit zone of a pixel
    void dragPath(DragEvent event, int x, int y);           // the path drag: a press, a move or a release
    void followWay(QPoint to);                              // feeds the drag every zone on the pointer's way
    void followLine(QPoint from, QPoint to);                // every zone on a straight way, pixel by pixel
    void dragThrough(std::uint8_t cell, std::uint8_t zone); // one zone of the way, after one it must have passed
    void dragTo(std::uint8_t cell, std::uint8_t zone);      // the drag's state machine, on one zone
    void abandonDrag();                                     // ends a drag when the pointer leaves the board
    bool canStep(std::uint8_t cell, std::uint8_t dir, std::uint8_t& target) const;  // may the path step; the neighbour
    void cutPathAfter(std::uint8_t cell);                   // drops every cell after `cell` from the path
    void eraseStep(std::uint8_t cell, std::uint8_t other);  // removes the drawing of a step under way
    void checkPath();                                       // judges the recorded path in the status line

    // ---- Keyboard play (keyboard_play.cpp): arrows lay the path in play mode, move a cell cursor in new mode.
    void setUpKeyboard();                                     // the window takes the keys; the cursor's overlay
    bool boardKey(int key, Qt::KeyboardModifiers modifiers);  // acts on a key for the board; whether it was one
    void stepByKey(std::uint8_t dir);                         // a step from the path's last cell, or back
    void stepBackByKey();                                     // the path's last step back
    void cursorKey(int key, bool shift);                      // new mode: moves the cursor or edits its cell
    std::uint8_t cursorCell() const;                          // the cell under the cursor
    void moveCursor(std::uint8_t dir);                        // the cursor one cell on, within the board
    void showCursor(bool shown);
    void drawCursor(QPainter& painter);                       // the cursor, over the shown board only

    // ---- Search control and clock (search_control.cpp).
    void setSearching(bool on);  // starts or ends a search's run and tells the commands
    void solveBtnClick();   // runs the search unless one runs
    void stopBtnClick();    // ends a running search after its slice
    void runSearch();       // the solve command: slices, clock, outcome and time
    void clockboxPaint();   // paint handler of the clock
    void buildClockFace();  // creates clockBitmap and draws the face
    void drawClockHand();   // the face and the hand at its position
    void advanceClock();    // the hand one position on
    void resetClock();      // the hand back to position 0

    // ---- Commands of the fast search, run on a worker thread (fast_commands.cpp); stop cancels them.
    void solveAtOnce();     // the solve command's outcome and path from the fast search
    void showHint();        // draws the next step of a solution that extends the drawn path
    void backToLastGood();  // cuts the path back to its longest beginning that can still be completed
    void countSolutions();  // none, exactly one or more than one solution
    void markParting(std::uint8_t cell, int columns);  // tells, and in new mode marks, where two solutions part
    bool fastSearchReady();  // play mode's guards: no search under way, numbering passed
    void runFastSearch(const QString& message, FastSearchTask::Job job);  // starts a run, `searching` on until it hands back
    void showFastPath(const std::vector<std::uint8_t>& path, bool shown);  // lays a path in the cells, drawn or hidden
    void warnOfDeadEnd();  // after a step by drag or key: a note when that step left the path impossible to complete
    // The path as the player sees it: the start alone while the cells hold a stopped search's hidden path.
    std::vector<std::uint8_t> playerPath() const;
    void showNote(const QString& text, NoteSubject subject);  // a note on the board as it is now
    void dropStaleNote();  // the note goes once what it speaks of has changed
    void setDeadEndWarning(bool on);  // the menu's choice, remembered in the settings
    // The path up to the step that warnOfDeadEnd last found leading into a dead end; that step is
    // marked over the board while the shown path begins with it.
    std::vector<std::uint8_t> deadEndPath;
    bool deadEndMarked() const;
    void drawDeadEnd(QPainter& painter);  // the mark, over the shown board only

    // ---- Random puzzles, made on the fast search's worker (random_commands.cpp); stop cancels them.
    void newRandomPuzzle();   // asks for the size, numbers, walls and seed, then makes the puzzle
    void nextRandomPuzzle();  // the last choices again with a fresh seed
    // Makes the puzzle on the worker and shows it in play mode as one entry of the history; a request
    // the generator turns down gets its reason in the status line.
    void makeRandomPuzzle(const PuzzleRequest& request, std::uint32_t seed);
    // Shows a puzzle the generator made in play mode, named `name`, as one entry `command` of the history,
    // and tells the player's game its grade and whether it is the puzzle of the day. A board changed
    // since `asked`, the one the player was asked about, is asked about again.
    void showMadePuzzle(const QString& command, const BoardState& puzzle, const std::string& name,
                        const BoardState& asked, std::optional<Grade> grade, bool daily);

    // ---- The Game menu's new games (random_commands.cpp, game_commands.cpp).
    void newGame(const Preset& preset);  // a random puzzle of the preset's size and grade
    // The puzzle of the local date, or of `date`, made on the fast search's worker and shown in play
    // mode as one entry of the history.
    void showPuzzleOfTheDay();
    void showPuzzleOfTheDay(const CivilDate& date);

    // ---- Modes and commands (modes.cpp).
    void NewMenuBtnClick(SpeedButton* sender);  // "new" (tag 1) or "play" (tag 2)
    void enterNewMode();                        // back to editing; the path goes
    void enterPlayMode();                       // checks the puzzle and enters play mode
    void showMode(std::uint8_t newMode);        // sets the mode with its controls and its button down
    void HupdownClick(UpDown* sender);          // a new board size: tag 1 columns, tag 2 rows
    void ClearBtnClick();                       // empties the puzzle
    void OrgBtnClick();                         // "original": removes the path

    // ---- Open and save (open_save.cpp).
    // The workers behind them, openPuzzle and savePuzzle, are in open_save_workers.h.
    void OpenBtnClick();          // opens a puzzle file and shows its puzzle
    OpenResult openFile(const QString& path);    // the same for a file chosen without the dialog; its result
    // Opens a file named without the dialog (a recent file, an example, the command line) as one entry of
    // the history, once a changed board has been offered for saving; nothing when the player kept the
    // board or a search runs.
    std::optional<OpenResult> openNamedFile(const QString& path);
    OpenResult openFrom(QtPuzzleFiles& files);    // the open command's work and messages; the open's result
    void SaveBtnClick();          // saves the puzzle with its path
    bool saveToFile();            // the save command's work and messages; whether the board was saved
    // Before a command sets the board aside (quit, open, a pasted or random puzzle): whether it may go
    // on. A changed board is saved first if the player wants, and the command goes on once that worked.
    bool offerToSaveChanges();
    void rebuildBoard();          // brings the window in line with a board just read
    void showCaption();           // "lum: " and the puzzle's name, or "lum:" alone for none

    // ---- Puzzle IDs through the clipboard (id_clipboard.cpp).
    void copyPuzzleId();                      // puts the board's puzzle ID on the clipboard
    void pastePuzzleId(const QString& text);  // opens the puzzle of an ID as open opens a file; a bad one changes nothing

    // ---- The record of games (game_record_commands.cpp).
    std::unique_ptr<GameRecord> gameRecord;  // opened once by openRecord; none until then
    std::optional<FinishedGame> lastGame;    // the last game that ended in this session, for Copy Result
    void openRecord(const QString& path);    // opens the record; a note when it had to begin anew
    void recordGame(const FinishedGame& game);  // keeps a finished or abandoned game
    void showStatistics();                   // the Statistics dialog
    void copyResult();                       // the last game's result line on the clipboard

    // ---- Pictures and printing (export_print.cpp).
    void exportPicture();        // the board as a PNG or SVG file, with or without its path
    void printPuzzle();          // the puzzle large on a page with its name, its path on a second page if asked
    bool pathOnBoard() const;    // whether the board shows a path, which a picture can show
    QString puzzleName() const;  // the puzzle's name, else its ID, for pictures and pages

    // ---- Snapshots for undo and redo (window_snapshot.cpp).
    WindowSnapshot takeSnapshot() const;                 // the board and what the window shows with it
    void restoreSnapshot(const WindowSnapshot& snapshot);  // puts both back and redraws
    // Draws the board anew from its cells: the paint box's place and frame, the size arrows, the grid
    // with every wall and number; the path layer is left empty.
    void redrawBoard();

signals:
    // The mode, a search or the numbering check changed which commands act.
    void commandsChanged();
    // A puzzle file was opened or saved.
    void puzzleFileUsed(const QString& path);
    // A picture of the board was written to the file.
    void pictureWritten(const QString& path);
    // A short note for the window's status bar, below the form; empty to clear it.
    void note(const QString& text);
    // The player took a step of the path, or one back, by hand or by key.
    void pathStepped();
    // The path the player drew was judged a solution.
    void pathSolved();
    // The program laid a solution: solve or solve at once.
    void solvedByProgram();
    // A hint drew a step.
    void hintTaken();
    // What is known of the puzzle just shown: its grade ("easy", "medium", "hard", empty when not
    // known) and whether it is the puzzle of the day.
    void puzzleKnown(const QString& grade, bool daily);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // keyboard_play.cpp
    void closeEvent(QCloseEvent* event) override;  // search_control.cpp: a search stopped, a changed board offered for saving

private:
    void createControls();
    void connectHandlers();

    Surface surface_;
    // The note shown below the form, if any, and the board and path it was given on.
    NoteSubject noteSubject_ = NoteSubject::board;
    std::optional<BoardState> notedBoard_;
    std::vector<std::uint8_t> notedPath_;
    PageWindow* pageWindow_ = nullptr;  // made when a page first needs it
    QFileDialog* exportDialog_ = nullptr;  // made when a picture is first exported
    bool closeAfterSearch_ = false;  // a close waits for the search under way to end (closeEvent)
};

// "Time = " followed by the duration in the largest fitting unit (search_control.cpp).
QString timeText(double microseconds);

}  // namespace lum
