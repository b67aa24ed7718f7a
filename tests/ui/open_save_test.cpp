// The open and save commands driven through the real buttons, with the file dialogs answered by the
// test and real files in a temporary folder: names and caption, the proposed name, the window rebuilt
// for an opened board, every refused file and failed write, and the file access behind them: special
// files refused, saves through links, the question before a file is replaced, the longest name.
#include "tests/ui/window_fixture.h"

#include "core/board.h"
#include "io/file_format.h"
#include "io/open_save_workers.h"
#include "tests/io/file_fixtures.h"
#include "tests/io/non_regular_files.h"
#include "tests/ui/pixel_colours.h"
#include "ui/board_geometry.h"
#include "ui/qt_puzzle_files.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/up_down.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <deque>
#include <filesystem>
#include <vector>

using namespace lum;
using namespace lum::test::pixelColours;
using lum::test::addWall;
using lum::test::emptyBoard;
using lum::test::noPathFields;
using lum::test::numberedBoard;
using lum::test::packedBytes;
using lum::test::recordSnakePath;
using lum::test::WindowTest;

using Bytes = std::vector<std::uint8_t>;

namespace {

// The cells' centres in board pixels.
QPoint centre(int cell)
{
    // Cells are numbered from 1 row by row. With six columns, cell 14 gives 13 % 6 = 1 and 13 / 6
    // = 2, hence (75, 125). The result depends on the current hsize, so ask for it only once the
    // board has its size.
    return QPoint((cell - 1) % hsize * cellSize + 25, (cell - 1) / hsize * cellSize + 25);
}

class OpenSaveTest : public WindowTest {
protected:
    OpenSaveTest()
    {
        // Emptied so that no test starts with a name or a proposed file left by another.
        gameName.clear();
        proposedSaveFile.clear();
        // Notes the dialog and the file it offers before answering; value(0) gives an empty string
        // when nothing is selected. Answers queued in `chosen` go first, one per dialog, and after
        // them `choice` answers every further dialog without being used up.
        form.runFileDialog = [this](QFileDialog& dialog) {
            shown.push_back(&dialog);
            offered.push_back(dialog.selectedFiles().value(0));
            if (chosen.empty())
                return choice;
            const QString next = chosen.front();
            chosen.pop_front();
            return next;
        };
    }

    QString inDir(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // Plants bytes without going through the program's own writer, so a file can hold anything. A
    // failed assertion here ends only this helper, not the test that called it.
    void write(const QString& name, const Bytes& bytes) const
    {
        QFile file(inDir(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    Bytes read(const QString& name) const { return lum::test::readAll(inDir(name).toStdString()); }

    // Opens the file of that name in the folder through the button.
    void open(const QString& name)
    {
        // The choice stays set afterwards, so a test that wants a later dialog cancelled has to
        // clear it.
        choice = inDir(name);
        QTest::mouseClick(form.OpenBtn, Qt::LeftButton);
    }

    // Saves under the name typed into the dialog, in play mode, through the button.
    void save(const QString& name)
    {
        // Sets the mode directly, skipping the checks and the message of a real entry into play
        // mode. A test of saving in new mode must press the button itself.
        form.mode = modePlay;
        choice = inDir(name);
        QTest::mouseClick(form.SaveBtn, Qt::LeftButton);
    }

    QString message() const { return form.msglabel->text(); }
    QImage screen() { return form.PaintBox1->screen().image(); }

    // Removed with its contents at the end of each test, so the folder listings in the tests show
    // only files that the same test made.
    QTemporaryDir dir;
    QString choice;                   // what the next dialog returns; empty cancels
    std::deque<QString> chosen;       // what the next dialogs return, one each, before `choice`
    std::vector<QFileDialog*> shown;  // every dialog shown, in order
    std::vector<QString> offered;     // the file each dialog offered when shown
};

// A 6 x 6 puzzle with three numbers, a wall and a recorded path through every cell: the snake
// along row 0 to the right, row 1 to the left, and so on, ending in cell 31.
void solvedSixBySix()
{
    // Rows 0, 2 and 4 run to the right and 1, 3 and 5 to the left, so the snake ends at the first
    // cell of the last row, 5 * 6 + 1 = 31, which holds the highest number. The wall below cell 1
    // does not cut it, as the path leaves that cell to the right.
    numberedBoard(6, 6, {{1, 1}, {14, 2}, {31, 3}});
    addWall(1, dirDown);
    recordSnakePath();
}

}  // namespace

TEST_F(OpenSaveTest, TheDialogsListOnlyNamesBeginningWithCapitalL_)
{
    EXPECT_EQ(form.OpenDialog1->nameFilters(), QStringList{"LUM ouzzle (L_*)"});
    EXPECT_EQ(form.SaveDialog1->nameFilters(), QStringList{"LUM puzzle (L_*)"});
    // Without this flag the pattern L_* would also let "l_abc" through.
    for (QFileDialog* dialog : {form.OpenDialog1, form.SaveDialog1})
        EXPECT_TRUE(dialog->filter() & QDir::CaseSensitive) << dialog->objectName().toStdString();
    EXPECT_EQ(form.OpenDialog1->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(form.SaveDialog1->acceptMode(), QFileDialog::AcceptSave);

    // What the open dialog lists in a folder, read from its own view once the folder is loaded.
    for (const char* name : {"L_abc", "L_def", "l_abc", "abc", "xL_abc"})
        write(name, {});
    form.OpenDialog1->setDirectory(dir.path());
    // The model belongs to Qt's own dialog widgets, so the lookup finds it only when the dialog is
    // built from them.
    auto* model = form.OpenDialog1->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // Asks the model afresh on every call, because its rows arrive over time, and sorts the names
    // so that the model's own order does not matter.
    const auto listed = [&] {
        QStringList names;
        const QModelIndex folder = model->index(dir.path());
        for (int row = 0; row < model->rowCount(folder); ++row)
            names << model->index(row, 0, folder).data().toString();
        names.sort();
        return names;
    };
    const QStringList puzzleFiles{"L_abc", "L_def"};
    // QFileSystemModel reads folders in the background, so the event loop has to run until the
    // rows are there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == puzzleFiles; })) << listed().join(' ').toStdString();
}

TEST_F(OpenSaveTest, SaveWritesL_AndTheNameShowsTheNameAsChosenAndProposesTheFileNextTime)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    // The prefix is added unless the name already starts with exactly "L_", while the caption
    // keeps the name as typed. The first two rows write the same file, so four saves leave three
    // files.
    const struct {
        const char* typed;
        const char* file;
        const char* caption;
    } cases[] = {
        {"abc", "L_abc", "lum: abc"},
        {"L_abc", "L_abc", "lum: L_abc"},
        {"xL_abc", "L_xL_abc", "lum: xL_abc"},
        {"l_abc", "L_l_abc", "lum: l_abc"},
    };
    QString lastFile;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The second row saves to the file of the first; with that file still there, the save
        // would first ask whether to replace it.
        QFile::remove(inDir(c.file));
        save(c.typed);
        ASSERT_EQ(shown.back(), form.SaveDialog1);
        if (!lastFile.isEmpty()) {
            // The dialog proposes the file that was really written, prefix included, and not the
            // name typed.
            EXPECT_EQ(offered.back(), lastFile);
        }
        EXPECT_EQ(message(), "Game saved.");
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(read(c.file).size(), 156u);
        lastFile = inDir(c.file);
    }
    EXPECT_EQ(gameName, "l_abc");
    // No file was written under a name without the prefix.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"L_abc", "L_l_abc", "L_xL_abc"}));
}

TEST_F(OpenSaveTest, OpenTakesTheNameWithoutTheFirstTwoCharactersIntoCaptionAndStatus)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    const Bytes puzzle = packedBytes();
    write("L_abc", puzzle);
    // The first two characters are dropped whatever they are, so a file without the prefix loses
    // "pu" and shows as "zzle1".
    write("puzzle1", puzzle);
    const struct {
        const char* file;
        const char* name;
    } cases[] = {{"L_abc", "abc"}, {"puzzle1", "zzle1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Back to an empty board in new mode, so that the play mode found below comes from opening
        // the file.
        emptyBoard(6, 6);
        form.enterNewMode();
        open(c.file);
        ASSERT_EQ(shown.back(), form.OpenDialog1);
        EXPECT_EQ(gameName, c.name);
        EXPECT_EQ(form.windowTitle(), QString("lum: ") + c.name);
        // "Opened: " and the name stand until entering play mode reports the path.
        EXPECT_EQ(message(), "Find solution");
        EXPECT_EQ(form.mode, modePlay);
    }
}

TEST_F(OpenSaveTest, OpenShowsOpenedAndTheNameWhenThePuzzleCannotBePlayed)
{
    numberedBoard(6, 6, {{1, 1}, {36, 3}});  // 2 is missing
    write("L_gap", packedBytes());
    emptyBoard(6, 6);
    form.enterNewMode();
    // Emptied so that the message found below must come from this opening.
    form.msglabel->clear();
    open("L_gap");
    EXPECT_EQ(message(), "number(s) missing");
    EXPECT_EQ(form.windowTitle(), "lum: gap");
    // A puzzle that cannot be played is still loaded; only the entry into play mode is refused.
    EXPECT_EQ(cells[36].number, 3);
}

TEST_F(OpenSaveTest, SaveInNewModeAsksForGameModeAndShowsNoDialog)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    // A usable answer is ready, so a dialog shown by mistake would also leave a file behind.
    choice = inDir("L_new");
    QTest::mouseClick(form.SaveBtn, Qt::LeftButton);
    EXPECT_EQ(message(), "Select GAME mode before saving game.");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(form.windowTitle(), "lum:");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(OpenSaveTest, OpenAndSaveDoNothingWhileASearchRuns)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    write("L_abc", packedBytes());
    form.msglabel->setText("searching...");
    // save() forces play mode, so nothing but this flag is left to hold back the save.
    form.searching = true;
    open("L_abc");
    save("L_other");
    form.searching = false;
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(message(), "searching...");
    EXPECT_EQ(form.windowTitle(), "lum:");
    EXPECT_FALSE(QFile::exists(inDir("L_other")));
}

TEST_F(OpenSaveTest, ARoundTripOf156BytesRestoresNumbersWallsAndPathAndShowsThePathAtOnce)
{
    solvedSixBySix();
    TCell saved[maxCells + 1];
    std::memcpy(saved, cells, sizeof saved);
    save("round");
    ASSERT_EQ(message(), "Game saved.");
    EXPECT_EQ(read("L_round"), packedBytes());
    EXPECT_EQ(read("L_round").size(), 156u);

    emptyBoard(6, 6);
    form.enterNewMode();
    form.showBoard();
    // With no blue in cell 1 now, blue found after opening must have been drawn by the opening.
    ASSERT_NE(screen().pixel(centre(1)), blue);
    open("L_round");
    // Element 0 is no cell and is left out. The 36 real cells are compared whole, so the path
    // fields have to survive the file as well.
    EXPECT_EQ(std::memcmp(saved + 1, cells + 1, 36 * sizeof(TCell)), 0);
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(message(), "Game is solved.");
    EXPECT_EQ(form.windowTitle(), "lum: round");

    // Every step of the path from cell 1 to cell 31 is shown: blue between two centres, clear of the
    // number discs and the grid line. The wall below cell 1 and the number in cell 14 are drawn.
    for (int c = 1; cells[c].next != 0; c = cells[c].next) {
        const QPoint from = centre(c);
        const QPoint to = centre(cells[c].next);
        // The midpoint of two centres lies on the grid line, so the sample moves three pixels back
        // towards the first cell. From cell 1 at (25, 25) to cell 2 at (75, 25) the midpoint is
        // (50, 25) and the sample (47, 25).
        const QPoint p = (from + to) / 2 - (to - from) / cellSize * 3;
        ASSERT_EQ(screen().pixel(p), blue) << "cell " << c;
        // The path has to be in the board layer as well as on the screen.
        ASSERT_EQ(form.boardBitmap->pixel(p.x(), p.y()), blue) << "cell " << c;
    }
    // The centre of cell 1 is (25, 25), so this is (25, 49), the last pixel row of the cell.
    EXPECT_EQ(screen().pixel(centre(1) + QPoint(0, 24)), black);  // the wall bar under cell 1
    EXPECT_EQ(screen().pixel(centre(14) + QPoint(-12, -5)), qRgb(192, 192, 192));  // the number's disc
}

TEST_F(OpenSaveTest, OpeningA4x4FileOverA6x6BoardMovesTheBoxSetsTheUpDownsAndRedrawsTheFrame)
{
    numberedBoard(4, 4, {{1, 1}, {16, 2}});
    write("L_small", packedBytes());
    emptyBoard(6, 6);
    form.layoutBoard();
    // Paints the frame round the 6 x 6 board first, so that opening the smaller one has an old
    // frame to remove.
    form.FormPaint();

    open("L_small");
    EXPECT_EQ(hsize, 4);
    EXPECT_EQ(vsize, 4);
    // Four cells of 50 pixels and the closing line make 201. The box keeps its middle at (266,
    // 314), so two cells fewer each way move its corner by 50 pixels, from (116, 164) to (166,
    // 214).
    EXPECT_EQ(form.PaintBox1->geometry(), QRect(166, 214, 201, 201));
    EXPECT_EQ(form.gridBitmap->size(), QSize(201, 201));
    EXPECT_EQ(form.Hupdown->position(), 4);
    EXPECT_EQ(form.Vupdown->position(), 4);
    EXPECT_EQ(form.Hsizetext->text(), "4");
    EXPECT_EQ(form.Vsizetext->text(), "4");
    // The frame rings the new box; where the old frame stood is the window's colour again.
    const Bitmap& window = form.windowPicture();
    // Both points lie two pixels outside the new box, whose corner pixels are (166, 214) and (366,
    // 414). The old frame's corner was at (114, 162), two pixels outside the 6 x 6 box.
    EXPECT_EQ(window.pixel(164, 212), black);
    EXPECT_EQ(window.pixel(368, 416), black);
    EXPECT_EQ(window.pixel(114, 162), form.palette().color(QPalette::Window).rgb());
    EXPECT_EQ(form.mode, modePlay);
}

TEST_F(OpenSaveTest, BorderWallsStandAfterOpeningWhateverTheFileHeld)
{
    numberedBoard(4, 4, {{1, 1}, {16, 2}});
    // Strips the border before packing, so the file itself carries no walls at all.
    for (int i = 1; i <= 16; ++i)
        cells[i].walls = 0;
    write("L_open", packedBytes());
    emptyBoard(6, 6);
    open("L_open");
    // Cells 1 and 16 are opposite corners and get just their two outer sides back. Cell 6 lies
    // inside, in row 1 and column 1, and must stay open.
    EXPECT_EQ(cells[1].walls, dirLeft | dirUp);
    EXPECT_EQ(cells[16].walls, dirRight | dirDown);
    EXPECT_EQ(cells[6].walls, 0);
}

TEST_F(OpenSaveTest, ABadFileOrACancelGetsItsMessageAndLeavesBoardPictureAndNameAsTheyWere)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    const Bytes valid = packedBytes();
    // Each of the two damaged files differs from a valid one in a single byte, so that byte alone
    // causes the refusal. Index 155 is the last of the 156 bytes.
    Bytes damagedEnd = valid;
    damagedEnd[155] = 0xFE;
    Bytes tooWide = valid;
    tooWide[4] = 11;
    write("L_text", {'h', 'e', 'l', 'l', 'o', '\n'});
    write("L_empty", {});
    write("L_end", damagedEnd);
    write("L_wide", tooWide);
    QDir(dir.path()).mkdir("L_folder");

    solvedSixBySix();
    write("L_first", packedBytes());
    // A smaller board comes first, so the 6 x 6 size checked in the loop is known to come from
    // L_first.
    emptyBoard(3, 3);
    open("L_first");
    ASSERT_EQ(form.windowTitle(), "lum: first");
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);
    // Screen and board layer are both kept, because a refused file must not redraw either of them.
    const QImage picture = screen();
    const QImage layers = form.boardBitmap->image();

    // A format error takes the name out of the caption, while the other failures leave it.
    // gameName stays "first" in every row.
    const struct {
        const char* file;  // nullptr cancels
        const char* message;
        const char* caption;
    } cases[] = {
        {nullptr, "Cancelled.", "lum: first"},
        {"L_text", "Wrong file type.", "lum: first"},
        {"L_empty", "Wrong file type.", "lum: first"},
        {"L_missing", "Read error.", "lum: first"},
        {"L_folder", "Read error.", "lum: first"},
        {"L_end", "Format error.", "lum:"},
        {"L_wide", "Format error.", "lum:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Restored for each row, since a format error in the row before has removed the name.
        form.setWindowTitle("lum: first");
        if (c.file) {
            open(c.file);
        } else {
            choice.clear();
            QTest::mouseClick(form.OpenBtn, Qt::LeftButton);
        }
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(gameName, "first");
        EXPECT_EQ(hsize, 6);
        EXPECT_EQ(std::memcmp(before, cells, sizeof before), 0);
        EXPECT_EQ(screen(), picture);
        EXPECT_EQ(form.boardBitmap->image(), layers);
        EXPECT_EQ(form.mode, modePlay);
    }
}

TEST_F(OpenSaveTest, AFileWithABrokenPathOpensWithoutIt)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    // Written field by field to make a path that steps from cell 1 to cell 2 and straight back, so
    // following `next` would never end.
    cells[1].outDir = dirRight;
    cells[1].next = 2;
    cells[2].inDir = dirRight;
    cells[2].prev = 1;
    cells[2].outDir = dirLeft;  // back into cell 1: a loop
    cells[2].next = 1;
    write("L_loop", packedBytes());
    emptyBoard(6, 6);
    open("L_loop");
    // This is the message for a board without a path: the numbers were accepted and only the path
    // was dropped.
    EXPECT_EQ(message(), "Find solution");
    EXPECT_TRUE(noPathFields());
    EXPECT_NE(screen().pixel(centre(1)), blue);
}

TEST_F(OpenSaveTest, ACancelledSaveWritesNothing)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    form.mode = modePlay;
    choice.clear();
    QTest::mouseClick(form.SaveBtn, Qt::LeftButton);
    EXPECT_EQ(message(), "Cancelled.");
    EXPECT_EQ(form.windowTitle(), "lum:");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(OpenSaveTest, AFileThatCannotBeCreatedIsAWriteErrorAndTheCaptionStays)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    // The missing folder is not created for the save, as the empty listing below confirms.
    save("no such folder/abc");
    EXPECT_EQ(message(), "Write error.");
    EXPECT_EQ(form.windowTitle(), "lum:");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(OpenSaveTest, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    // The old file holds a 3 x 3 puzzle, so its bytes cannot be mistaken for those of the 6 x 6
    // board saved over it.
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    const Bytes old = packedBytes();
    write("L_keep", old);
    numberedBoard(6, 6, {{1, 1}, {36, 2}});

    // The system stops any file at 100 bytes: the new file of 156 bytes cannot be written whole.
    questions.script = {QMessageBox::Yes};
    {
        // Lives only inside these braces, so that it covers the save and not the checks that
        // follow.
        const lum::test::FileSizeLimit limit(100);
        save("keep");
    }

    EXPECT_EQ(message(), "Write error.");
    EXPECT_EQ(form.windowTitle(), "lum:");
    EXPECT_EQ(read("L_keep"), old);
    // Hidden files are listed too, so a half-written temporary file left in the folder would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"L_keep"});
}

TEST_F(OpenSaveTest, ASpecialFileIsAReadErrorAtOnceAndLeavesBoardAndNameAsTheyWere)
{
    const lum::test::HangGuard guard;  // an open of the FIFO would wait for a writer for ever
    const auto special = lum::test::specialFilesToRead(dir.path().toStdString());
    solvedSixBySix();
    write("L_first", packedBytes());
    open("L_first");
    ASSERT_EQ(form.windowTitle(), "lum: first");
    TCell before[maxCells + 1];
    std::memcpy(before, cells, sizeof before);
    for (const auto& f : special) {
        SCOPED_TRACE(f.what);
        // These paths are already complete, so open(), which would join them to the folder again,
        // is not used.
        choice = QString::fromStdString(f.path);
        QTest::mouseClick(form.OpenBtn, Qt::LeftButton);
        EXPECT_EQ(message(), "Read error.");
        EXPECT_EQ(form.windowTitle(), "lum: first");
        EXPECT_EQ(gameName, "first");
        EXPECT_EQ(std::memcmp(before, cells, sizeof before), 0);
    }
}

TEST_F(OpenSaveTest, SaveThroughALinkReplacesItsTargetAndKeepsTheLink)
{
    solvedSixBySix();
    ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
    write("kept/L_target", {7, 7, 7});
    // The target is relative, so it is resolved from the folder that holds the link and not from
    // the working directory.
    std::filesystem::create_symlink("kept/L_target", inDir("L_link").toStdString());
    questions.script = {QMessageBox::Yes};
    save("link");
    // The question names the link, the file the user picked, and not the target that receives the
    // bytes.
    EXPECT_EQ(questions.asked, QStringList{"L_link already exists.\nDo you want to replace it?"});
    EXPECT_EQ(message(), "Game saved.");
    EXPECT_EQ(form.windowTitle(), "lum: link");
    // A save that put a new file in place of the name itself would have turned the link into an
    // ordinary file.
    EXPECT_TRUE(QFileInfo(inDir("L_link")).isSymLink());
    EXPECT_EQ(read("kept/L_target"), packedBytes());
    EXPECT_EQ(QDir(inDir("kept")).entryList(QDir::Files | QDir::Hidden), QStringList{"L_target"});
}

TEST_F(OpenSaveTest, TheReplaceQuestionNamesTheFileWrittenAndNoWritesNothing)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    const Bytes victim = {7, 7, 7};
    write("L_victim", victim);
    // A decoy: typing "link" means L_link, so this file must neither raise a question nor change.
    write("link", victim);
    ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
    write("kept/L_target", victim);
    std::filesystem::create_symlink("kept/L_target", inDir("L_linked").toStdString());
    const QString question = "%1 already exists.\nDo you want to replace it?";
    const struct {
        const char* typed;
        const char* asked;    // the file the question names; none when it is not there
        const char* written;  // the file that a save writes
    } cases[] = {
        {"victim", "L_victim", "L_victim"},
        {"L_victim", "L_victim", "L_victim"},
        {"link", nullptr, "L_link"},  // "link" is there, but not the file written
        {"linked", "L_linked", "kept/L_target"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString written = inDir(c.written);
        // Read anew for each row, because the first row has already overwritten L_victim when the
        // second saves to it. A file not yet there counts as empty.
        const Bytes before = QFileInfo::exists(written) ? read(c.written) : Bytes();
        const QStringList expected = c.asked ? QStringList{question.arg(c.asked)} : QStringList();
        if (c.asked) {
            // No brings the dialog back with the name typed, where a cancel writes nothing.
            questions.asked.clear();
            questions.script = {QMessageBox::No};
            form.setWindowTitle("lum: before");
            shown.clear();
            // The first dialog gets the name and the second an empty answer, which cancels. Queued
            // answers go before the choice that save() sets, so these two serve both dialogs.
            chosen = {inDir(c.typed), ""};
            save(c.typed);
            EXPECT_EQ(questions.asked, expected);
            EXPECT_EQ(shown, (std::vector<QFileDialog*>{form.SaveDialog1, form.SaveDialog1}));
            // The second dialog offers the name as typed, without the prefix that the question
            // showed.
            EXPECT_EQ(offered.back(), inDir(c.typed));
            EXPECT_EQ(message(), "Cancelled.");
            EXPECT_EQ(form.windowTitle(), "lum: before");
            EXPECT_EQ(read(c.written), before);
            questions.script = {QMessageBox::Yes};
        }
        // Drops the question recorded in the refused round. The queue of answers is empty again by
        // now, so save() supplies the name.
        questions.asked.clear();
        save(c.typed);
        EXPECT_EQ(questions.asked, expected);
        EXPECT_EQ(message(), "Game saved.");
        EXPECT_EQ(form.windowTitle(), QString("lum: ") + c.typed);
        EXPECT_EQ(read(c.written), packedBytes());
    }
    EXPECT_EQ(read("link"), victim);
}

TEST_F(OpenSaveTest, SaveOntoASpecialFileIsAWriteErrorAndLeavesItAlone)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    const auto special = lum::test::madeSpecialFiles(dir.path().toStdString());
    // Qt lists FIFOs, sockets and devices only with the System flag, and Hidden would reveal a
    // temporary file left behind.
    const auto everything = [&] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList before = everything();
    for (const auto& f : special) {
        SCOPED_TRACE(f.what);
        // symlink_status looks at the entry itself and does not follow links, so a link replaced
        // by a plain file would be noticed.
        const auto type = std::filesystem::symlink_status(f.path).type();
        // Yes is ready, so the error cannot come from a declined question.
        questions.script = {QMessageBox::Yes};
        save(QString::fromStdString(std::filesystem::path(f.path).filename().string()));
        EXPECT_EQ(message(), "Write error.");
        EXPECT_EQ(form.windowTitle(), "lum:");
        EXPECT_EQ(std::filesystem::symlink_status(f.path).type(), type);
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(OpenSaveTest, ANameOf255BytesWithItsPrefixIsSaved)
{
    numberedBoard(6, 6, {{1, 1}, {36, 2}});
    // Two characters of prefix and 253 more make 255 bytes, the usual limit for one file name on
    // Linux. A temporary file named by adding to this name could not be created, so the save must
    // not depend on one.
    const QString name = "L_" + QString(253, 'x');
    save(QString(253, 'x'));
    EXPECT_EQ(message(), "Game saved.");
    EXPECT_EQ(read(name).size(), 156u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

TEST_F(OpenSaveTest, ABoardWithANumberAbove15IsRefusedWithoutADialog)
{
    // 5 x 4 gives 20 cells, enough for the numbers 1 to 16 without a gap, so only the 16 stands in
    // the way of saving.
    emptyBoard(5, 4);
    for (int i = 1; i <= 16; ++i)
        cells[i].number = static_cast<std::uint8_t>(i);
    save("big");
    EXPECT_EQ(message(), "Numbers above 15 cannot be saved.");
    // The refusal comes before the dialog, so the user is not asked for a name in vain.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(form.windowTitle(), "lum:");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(OpenSaveTest, ReadingTakesAtMostTheAskedBytesAndWritingReplacesTheWholeFile)
{
    // Built on the form's own dialogs and hooks but called directly, to test the file access
    // without the commands around it.
    QtPuzzleFiles files(*form.OpenDialog1, *form.SaveDialog1, form.runFileDialog, form.runQuestion);
    Bytes longContent(600);
    // Neighbouring bytes differ, so a read that starts at the wrong place shows up; values wrap at
    // 256, as k = 37 gives 259 and is stored as 3.
    for (std::size_t k = 0; k < longContent.size(); ++k)
        longContent[k] = static_cast<std::uint8_t>(k * 7);
    write("L_long", longContent);
    write("L_short", {1, 2, 3});
    write("L_empty", {});
    // Opening a FIFO that has no writer can block for ever, and the L_fifo row would then hang the
    // test.
    const lum::test::HangGuard guard;
    ASSERT_FALSE(lum::test::makeFifo(dir.path().toStdString(), "L_fifo").empty());

    const struct {
        const char* name;
        bool read;
        Bytes content;
    } cases[] = {
        {"L_long", true, Bytes(longContent.begin(), longContent.begin() + maxFileBytes)},
        {"L_short", true, {1, 2, 3}},
        {"L_empty", true, {}},
        {"L_missing", false, {}},
        {"", false, {}},  // the folder itself
        {"L_fifo", false, {}},
    };
    for (const auto& c : cases) {
        // Starts with a stale byte, so the reader has to replace the contents in every case and
        // leave them empty when it fails.
        Bytes got = {42};
        EXPECT_EQ(files.readStart(inDir(c.name).toStdString(), maxFileBytes, got), c.read) << c.name;
        EXPECT_EQ(got, c.content) << c.name;
    }

    // Three bytes go over 600, so a write that failed to shorten the file would leave the old tail
    // behind them.
    ASSERT_TRUE(files.writeFile(inDir("L_long").toStdString(), {9, 8, 7}));
    EXPECT_EQ(read("L_long"), (Bytes{9, 8, 7}));
}
