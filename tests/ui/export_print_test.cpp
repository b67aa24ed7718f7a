// Export Picture and Print in the program's window: the picture shows what the window shows, pixel
// for pixel away from edges and numbers; the path only when chosen and on the board; print to a PDF
// file, the solution on a second page when asked.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "io/open_save_workers.h"
#include "picture/picture_files.h"
#include "tests/io/file_fixtures.h"
#include "ui/board_geometry.h"
#include "ui/settings.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

using namespace lum;
using lum::test::MainWindowTest;
using lum::test::numberedBoard;
using lum::test::TempDir;

namespace {

class ExportPrintTest : public MainWindowTest {
protected:
    ExportPrintTest()
    {
        gameName.clear();
        form.runFileDialog = [this](QFileDialog& dialog) {
            offered = dialog.nameFilters();
            if (!filter.isEmpty())
                dialog.selectNameFilter(filter);
            return choice;
        };
    }

    // The 3 x 3 puzzle with a wall right of cell 1, in play mode; solved when asked.
    void playPuzzle(bool solved)
    {
        numberedBoard(3, 3, {{1, 1}, {9, 2}});
        setWall(1, dirRight, true);
        form.redrawBoard();
        QTest::mouseClick(form.PlayMenuBtn, Qt::LeftButton);
        if (solved)
            action("actionSolve")->trigger();
    }

    QString file(const char* name) const { return QString::fromStdString((dir.path() / name).string()); }
    QString status() const { return form.msglabel->text(); }

    static int pagesOf(const QString& path) { return lum::test::pdfPagesIn(path.toStdString()); }

    TempDir dir;
    QString choice;   // what the next file dialog returns; empty cancels
    QString filter;   // the filter chosen in it
    QStringList offered;
};

TEST_F(ExportPrintTest, ThePictureShowsWhatTheWindowShows)
{
    playPuzzle(true);
    ASSERT_TRUE(status().startsWith("Game solved.")) << status().toStdString();
    choice = file("board");
    filter = "PNG picture with the path (*.png)";
    action("actionExportPicture")->trigger();
    EXPECT_EQ(status(), "Picture saved.");
    EXPECT_EQ(offered, (QStringList{"PNG picture (*.png)", "SVG picture (*.svg)", "PNG picture with the path (*.png)",
                                    "SVG picture with the path (*.svg)"}));
    const QImage picture(file("board.png"));
    ASSERT_EQ(picture.size(), QSize(155, 155) * pngScale);
    EXPECT_EQ(Settings().lastFolder(), QString::fromStdString(dir.path().string()));

    // Every board pixel that lies amid pixels of its own colour, away from the numbers' discs.
    const Bitmap& screen = form.PaintBox1->screen();
    int compared = 0;
    for (int y = 1; y < screen.height() - 1; ++y) {
        for (int x = 1; x < screen.width() - 1; ++x) {
            const int cell = cellAt(x, y);
            const QRect disc = numberDisc.adjusted(-1, -1, 1, 1).translated(cellRect(cell).topLeft());
            if (cells[cell].number != 0 && disc.contains(x, y))
                continue;
            bool even = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    even = even && screen.pixel(x + dx, y + dy) == screen.pixel(x, y);
            if (!even)
                continue;
            ++compared;
            const QPoint at((x + boardFrame) * pngScale + 2, (y + boardFrame) * pngScale + 2);
            ASSERT_EQ(picture.pixel(at) & 0xffffff, screen.pixel(x, y) & 0xffffff) << x << "," << y;
        }
    }
    EXPECT_GT(compared, 100 * 100);
}

TEST_F(ExportPrintTest, WithoutAPathOnTheBoardThereIsNoPathToChoose)
{
    playPuzzle(false);
    choice = file("plain.svg");
    filter = "SVG picture (*.svg)";
    action("actionExportPicture")->trigger();
    EXPECT_EQ(offered, (QStringList{"PNG picture (*.png)", "SVG picture (*.svg)"}));
    EXPECT_EQ(status(), "Picture saved.");
    QFile svg(file("plain.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    choice.clear();
    action("actionExportPicture")->trigger();
    EXPECT_EQ(status(), "Cancelled.");
    choice = file("no/such/folder/x.png");
    action("actionExportPicture")->trigger();
    EXPECT_EQ(status(), "Write error.");
}

TEST_F(ExportPrintTest, PrintPutsThePuzzleOnAPageAndItsPathOnASecondWhenAsked)
{
    const auto printTo = [this](const QString& pdf, bool solution) {
        form.runPrintDialog = [pdf, solution](QPrintDialog& dialog) {
            auto* box = dialog.findChild<QCheckBox*>("printSolution");
            EXPECT_NE(box, nullptr);
            if (box && box->isEnabled())
                box->setChecked(solution);
            dialog.printer()->setOutputFileName(pdf);
            return true;
        };
        action("actionPrint")->trigger();
    };
    playPuzzle(true);
    printTo(file("both.pdf"), true);
    EXPECT_EQ(status(), "Printed.");
    EXPECT_EQ(pagesOf(file("both.pdf")), 2);
    printTo(file("puzzle.pdf"), false);
    EXPECT_EQ(pagesOf(file("puzzle.pdf")), 1);

    // No path on the board: one page, whatever was asked.
    action("actionOriginal")->trigger();
    printTo(file("original.pdf"), true);
    EXPECT_EQ(pagesOf(file("original.pdf")), 1);

    form.runPrintDialog = [](QPrintDialog&) { return false; };
    action("actionPrint")->trigger();
    EXPECT_EQ(status(), "Cancelled.");
}

}  // namespace
