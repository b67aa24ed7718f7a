// The main window: its controls, creation and destruction, its painting, and the help and home links.
#include "ui/Unit1.h"

#include "core/board.h"
#include "game/game_record.h"
#include "picture/colours.h"
#include "picture/fonts.h"
#include "ui/board_history.h"
#include "ui/desktop_browser.h"
#include "ui/logo.h"
#include "ui/page_links.h"
#include "ui/page_window.h"
#include "ui/qt_puzzle_files.h"
#include "ui/random_puzzle_dialog.h"
#include "ui/settings.h"
#include "ui/solved_flash.h"
#include "ui/toolkit/image.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/tag.h"
#include "ui/toolkit/up_down.h"
#include "ui/toolkit/window_placement.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QPrintDialog>

#include <tuple>

namespace lum {

namespace {

using namespace colours;

constexpr bool bold = true;

// The system's button-face colour, which the window takes as its background.
QColor buttonFace()
{
    // A default-constructed QPalette holds the application's palette, so the colour does not
    // depend on any palette set on the form itself. That lets the constructor use it both for
    // surface_ and, later, for the form's Window role.
    return QPalette().color(QPalette::Button);
}

// Text colour of enabled controls; disabled ones keep the style's greyed text.
void setTextColour(QWidget* control, const QColor& colour)
{
    // Work on a copy of the control's own palette, so that the roles and the Disabled group not
    // touched below stay as they were.
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Both roles are set because styled serves speed buttons and labels alike, and a QLabel
        // draws its text in WindowText.
        palette.setColor(group, QPalette::ButtonText, colour);
        palette.setColor(group, QPalette::WindowText, colour);
    }
    control->setPalette(palette);
}

// Returns the control under its own type, so that place and styled can be nested around a new
// expression and the result assigned to the typed member. The position is relative to the parent.
template <typename Control>
Control* place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

template <typename Control>
Control* styled(Control* control, const QFont& font, const QColor& colour)
{
    control->setFont(font);
    setTextColour(control, colour);
    return control;
}

QLabel* label(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    // QLabel centres its text vertically by default; top alignment keeps the caption at the
    // coordinates given to place, whatever the label's height.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QString chosenFile(QFileDialog& dialog)
{
    // value(0) gives an empty string when the list is empty, so an accepted dialog without a file
    // looks to the caller just like a cancelled one.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool printDialogAccepted(QPrintDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

bool randomPuzzleDialogAccepted(RandomPuzzleDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), surface_(*this, buttonFace())
{
    // A form with a parent must not get these flags: they include Qt::Window, which would lift it
    // out of its parent into a window of its own.
    if (isWindow())
        setWindowFlags(programWindowFlags);
    setWindowTitle("lum:");
    // The controls are placed at fixed coordinates and no layout moves them, so the size is fixed
    // too. The lowest, msglabel, ends at 576 + 25 = 601, and a control added below or to the right
    // needs this enlarged.
    setFixedSize(631, 615);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, buttonFace());
    setPalette(palette);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the window's picture covers all of it
    // Child controls without a font of their own inherit this one, as Label1 and Label2 do.
    setFont(toolkitFont("Arial", 11, false));
    // The real dialogs and browser go into the seams that tests replace. keepGame is not among
    // them and stays empty here.
    openUrl = openInBrowser;
    runFileDialog = chosenFile;
    runPrintDialog = printDialogAccepted;
    runRandomPuzzleDialog = randomPuzzleDialogAccepted;
    runQuestion = answerOf;

    // The order matters from here on: SolvedFlash takes PaintBox1, which createControls makes, and
    // connectHandlers reaches through history to its undo stack, so both must exist by then.
    createControls();
    setToolTips();
    history = new BoardHistory(*this);
    fastTask = new FastSearchTask(this);
    deadEndWarning = Settings().deadEndWarning();
    solvedFlash = new SolvedFlash(*PaintBox1);
    connectHandlers();
    setUpKeyboard();
    FormCreate();
    if (isWindow())
        centreOnScreen(*this);
}

TForm1::~TForm1()
{
    // Runs before the members and child widgets are destroyed, so the bitmaps go while the
    // controls still exist.
    FormDestroy();
}

void TForm1::createControls()
{
    const QFont msSansSerif19 = toolkitFont("MS Sans Serif", 19, bold);
    const QFont arial19 = toolkitFont("Arial", 19, bold);
    const QFont arial16 = toolkitFont("Arial", 16, bold);

    OpenBtn = styled(place(new SpeedButton("open", this), "OpenBtn", 16, 16, 65, 33), msSansSerif19, blue);
    SaveBtn = styled(place(new SpeedButton("save", this), "SaveBtn", 88, 16, 65, 33), msSansSerif19, blue);
    NewMenuBtn = styled(place(new SpeedButton("new", this), "NewMenuBtn", 280, 16, 65, 33), arial19, teal);
    PlayMenuBtn = styled(place(new SpeedButton("play", this), "PlayMenuBtn", 352, 16, 65, 33), msSansSerif19, maroon);
    // Both mode buttons share NewMenuBtnClick, which tells them apart by these tags.
    setTag(NewMenuBtn, 1);
    setTag(PlayMenuBtn, 2);
    menuGroup = new SpeedButtonGroup(this);
    menuGroup->add(NewMenuBtn);
    menuGroup->add(PlayMenuBtn);
    // Agrees with the initial value of mode, modeNew. No handler is connected yet, so this cannot
    // run the mode command.
    menuGroup->setDown(NewMenuBtn);
    HelpBtn = styled(place(new SpeedButton("help", this), "HelpBtn", 440, 16, 65, 33), arial19, black);
    HelpBtn->setCursor(Qt::PointingHandCursor);

    Image1 = new Image(this);
    Image1->setObjectName("Image1");
    Image1->move(528, 24);
    Image1->setPicture(logoPicture());
    versionlabel = styled(place(label("version 1", this), "versionlabel", 528, 52, 57, 16),
                          toolkitFont("Arial", 13, bold), black);

    // Only a starting place: FormCreate calls layoutBoard, which places the box again for the
    // board's size.
    PaintBox1 = place(new PaintBox(this), "PaintBox1", 16, 64, 501, 501);

    Label3 = styled(place(label("new", this), "Label3", 536, 88, 32, 19), arial16, teal);
    Label1 = place(label("horizontal", this), "Label1", 536, 120, 47, 14);
    Hsizetext = place(new StaticText("6", this), "Hsizetext", 536, 136, 57, 25);
    Hsizetext->setFont(msSansSerif19);
    // The left edge is that of Hsizetext plus its width, 536 + 57 = 593, so the arrows touch the
    // number they change. Vupdown follows the same sum; move or widen a text and its arrows must
    // move too.
    Hupdown = place(new UpDown(this), "Hupdown", 593, 136, 15, 25);
    Label2 = place(label("vertical", this), "Label2", 536, 168, 35, 14);
    Vsizetext = place(new StaticText("6", this), "Vsizetext", 536, 184, 57, 25);
    Vsizetext->setFont(msSansSerif19);
    Vupdown = place(new UpDown(this), "Vupdown", 593, 184, 15, 25);
    // The two size controls differ only in their text and tag: 1 for columns, 2 for rows, which is
    // how the shared HupdownClick knows the sender. The starting position 6 matches the "6" that
    // both texts were created with.
    for (auto [updown, text, tag] : {std::tuple{Hupdown, Hsizetext, 1}, std::tuple{Vupdown, Vsizetext, 2}}) {
        updown->setRange(minSize, maxSize);
        updown->setPosition(6);
        updown->setAssociate(text);
        setTag(updown, tag);
    }
    ClearBtn = styled(place(new SpeedButton("clear", this), "ClearBtn", 536, 216, 73, 25), arial16, red);

    Label4 = styled(place(label("play", this), "Label4", 536, 272, 32, 19), arial16, maroon);
    CheckBox1 = place(new QCheckBox("precheck", this), "CheckBox1", 528, 296, 81, 17);
    CheckBox1->setFont(toolkitFont("Arial", 15, false));
    OrgBtn = styled(place(new SpeedButton("original", this), "OrgBtn", 528, 320, 73, 25), arial16, navy);
    // This button and solveBtn start disabled, in keeping with the new mode in which the form
    // begins.
    OrgBtn->setEnabled(false);
    solveBtn = styled(place(new SpeedButton("solve", this), "solveBtn", 528, 368, 73, 25), arial16, purple);
    solveBtn->setEnabled(false);
    clockbox = place(new PaintBox(this), "clockbox", 528, 408, 72, 72);
    stopBtn = styled(place(new SpeedButton("stop", this), "stopBtn", 528, 488, 73, 25), arial16, red);

    msglabel = place(new StatusLine(this), "msglabel", 16, 576, 593, 25);
    msglabel->setFont(arial16);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    listPuzzleFiles(*OpenDialog1, "LUM ouzzle");  // the open dialog's own label, as it has always read
    // This mode lets the player pick a single existing file, which is why chosenFile needs only
    // the first entry.
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName("SaveDialog1");
    listPuzzleFiles(*SaveDialog1, "LUM puzzle");
    // The file mode is left at Qt's default, AnyFile, so a name that does not exist yet can be
    // entered.
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
}

void TForm1::connectHandlers()
{
    // Every button's command runs through the history, which makes one entry of a change it makes to the board.
    const auto command = [this](SpeedButton* button, const char* name, std::function<void()> handler) {
        // name and handler are captured by copy because this call has long returned when the
        // button is clicked. For name that copies only the pointer, so callers must pass a string
        // literal or other text that outlives the form.
        connect(button, &SpeedButton::clicked, this, [this, name, handler] { history->runCommand(name, handler); });
    };
    command(OpenBtn, "Open", [this] { OpenBtnClick(); });
    command(SaveBtn, "Save", [this] { SaveBtnClick(); });
    command(NewMenuBtn, "New mode", [this] { NewMenuBtnClick(NewMenuBtn); });
    command(PlayMenuBtn, "Play mode", [this] { NewMenuBtnClick(PlayMenuBtn); });
    command(HelpBtn, "Help", [this] { HelpBtnClick(); });
    command(ClearBtn, "Clear", [this] { ClearBtnClick(); });
    command(OrgBtn, "Original", [this] { OrgBtnClick(); });
    command(solveBtn, "Solve", [this] { solveBtnClick(); });
    command(stopBtn, "Stop", [this] { stopBtnClick(); });
    // Connected without runCommand: the logo only opens a page and leaves the board alone.
    connect(Image1, &Image::clicked, this, [this] { Image1Click(); });
    connect(PaintBox1, &PaintBox::painting, this, [this] { PaintBox1Paint(); });
    // One drag arrives as separate calls for the press, each move and the release, so no single
    // runCommand call could enclose it as it does a button's command.
    connect(PaintBox1, &PaintBox::mousePressed, this, [this](Qt::MouseButton button, int x, int y) {
        PaintBox1MouseDown(button, x, y);
    });
    connect(PaintBox1, &PaintBox::mouseMoved, this, [this](int x, int y) { PaintBox1MouseMove(x, y); });
    connect(PaintBox1, &PaintBox::mouseReleased, this, [this](Qt::MouseButton button, int x, int y) {
        PaintBox1MouseUp(button, x, y);
    });
    connect(Hupdown, &UpDown::clicked, this, [this] { HupdownClick(Hupdown); });
    connect(Vupdown, &UpDown::clicked, this, [this] { HupdownClick(Vupdown); });
    connect(clockbox, &PaintBox::painting, this, [this] { clockboxPaint(); });
    // Every change of the board, undo and redo among them, makes or visits an entry of the history.
    connect(&history->stack(), &QUndoStack::indexChanged, this, [this] { dropStaleNote(); });
}

void TForm1::FormCreate()
{
    // The bitmaps come first because the later steps draw into them, and the board is reset before
    // layoutBoard sizes the layers by its columns and rows. showBoard comes last, once there is
    // something to compose.
    createBitmaps();
    buildClockFace();
    resetBoard();
    layoutBoard();
    showBoard();
    msglabel->setText("Welcome at the LUM puzzle solver. Open game or enter new game. ");
}

void TForm1::FormDestroy()
{
    // Nothing may draw the board or clock after this, since the pointers are null. Calling it
    // again does nothing.
    gridBitmap.reset();
    boardBitmap.reset();
    dotBitmap.reset();
    clockBitmap.reset();
    cellBitmap.reset();
}

void TForm1::FormPaint()
{
    drawFrame(PaintBox1, 2);
}

void TForm1::paintEvent(QPaintEvent* event)
{
    // The surface is handed FormPaint as a callback, so the frame is drawn on the window's kept
    // picture through canvas().
    surface_.paint(*event, [this] { FormPaint(); });
}

void TForm1::HelpBtnClick()
{
    openPage(helpPageUrl(), builtInHelpPage());
}

void TForm1::Image1Click()
{
    openPage(homePageUrl(), builtInHomePage());
}

void TForm1::openPage(const QUrl& url, const QUrl& builtIn)
{
    // When the browser takes the page, the form's own page window is neither made nor touched.
    if (openUrl(url))
        return;
    // Made at the first failure and reused after that, so help and home pages appear in the same
    // window. The form is its parent and deletes it.
    if (!pageWindow_)
        pageWindow_ = new PageWindow(this);
    pageWindow_->showPage(viewablePage(url, builtIn));
}

}  // namespace lum
