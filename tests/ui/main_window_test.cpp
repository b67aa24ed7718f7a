// The program's window: the form as its client area under the menu bar, with its 631 x 615 pixels,
// every control in its place and the same picture as the form alone; a fixed frame without maximise,
// centred; the form's caption; closing during a search.
#include "tests/ui/main_window_fixture.h"

#include "tests/ui/between_slices.h"

#include "core/board.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

using namespace lum;
using lum::test::MainWindowTest;

TEST_F(MainWindowTest, TheFormIsTheClientAreaBetweenTheMenuBarAndTheStatusBar)
{
    EXPECT_EQ(window.centralWidget(), &form);
    EXPECT_FALSE(form.isWindow());
    EXPECT_EQ(form.size(), QSize(631, 615));
    const int menuHeight = window.menuBar()->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(form.geometry(), QRect(0, menuHeight, 631, 615));
    // Below the form, the status bar for notes.
    const QStatusBar* notes = window.statusBar();
    EXPECT_GT(notes->height(), 0);
    EXPECT_EQ(notes->geometry().top(), menuHeight + 615);
    EXPECT_EQ(window.size(), QSize(631, 615 + menuHeight + notes->height()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Placed before it is first shown, when the platform's frame round it is not known yet.
    MainWindow placed;
    const QPoint offCentre = placed.geometry().center() - placed.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_EQ(placed.size(), window.size());
}

TEST_F(MainWindowTest, EveryControlKeepsItsPlaceAndThePictureIsTheFormsAlone)
{
    TForm1 alone;
    alone.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&alone));
    const QList<QWidget*> controls = alone.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_GT(controls.size(), 20);
    for (const QWidget* control : controls) {
        if (control->isWindow() || control->objectName().isEmpty())
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        const auto* inWindow = form.findChild<QWidget*>(control->objectName());
        ASSERT_NE(inWindow, nullptr);
        EXPECT_EQ(inWindow->geometry(), control->geometry());
        EXPECT_EQ(inWindow->isEnabled(), control->isEnabled());
    }
    EXPECT_EQ(form.windowPicture().image(), alone.windowPicture().image());
    EXPECT_EQ(form.PaintBox1->screen().image(), alone.PaintBox1->screen().image());
    EXPECT_EQ(form.clockbox->screen().image(), alone.clockbox->screen().image());
}

TEST_F(MainWindowTest, TheWindowShowsTheFormsCaptionMarkedWhileTheBoardHasUnsavedChanges)
{
    EXPECT_EQ(shownCaption(), "lum:");
    form.setWindowTitle("lum: abc");
    EXPECT_EQ(shownCaption(), "lum: abc");
    window.setWindowModified(true);
    EXPECT_EQ(shownCaption(), "lum: abc*");
    // A name's own "[*]" is no mark.
    form.setWindowTitle("lum: a[*]b");
    EXPECT_EQ(shownCaption(), "lum: a[*]b*");
    window.setWindowModified(false);
    EXPECT_EQ(shownCaption(), "lum: a[*]b");
}

TEST_F(MainWindowTest, ClosingTheWindowDuringASearchStopsIt)
{
    lum::test::numberedBoard(7, 7, {{1, 1}, {2, 2}});
    form.redrawBoard();
    form.enterPlayMode();
    ASSERT_EQ(form.mode, modePlay);
    lum::test::whenClockShows(form, 1, [&] { window.close(); });
    QTest::mouseClick(form.solveBtn, Qt::LeftButton);
    EXPECT_FALSE(form.searching);
    EXPECT_EQ(form.msglabel->text(), "Search terminated.");
    EXPECT_FALSE(window.isVisible());
}
