// The main window at start: its state, every control of the layout, the logo and the two links.
#include "tests/ui/window_fixture.h"

#include "core/board.h"
#include "ui/page_links.h"
#include "ui/toolkit/image.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/tag.h"
#include "ui/toolkit/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace lum;
using lum::test::WindowTest;

// Covers the board's global state first, then the controls that follow from new mode: the size and
// clear controls can be used, while original and solve are off.
TEST_F(WindowTest, StartsInNewModeOnAnEmpty6x6BoardWithTheWelcomeText)
{
    EXPECT_EQ(hsize, 6);
    EXPECT_EQ(vsize, 6);
    // Cells count from 1, so the last one is boardCells() itself.
    for (int i = 1; i <= boardCells(); ++i)
        EXPECT_EQ(cells[i].number, 0) << "cell " << i;
    EXPECT_TRUE(lum::test::noPathFields());

    EXPECT_EQ(form.mode, modeNew);
    EXPECT_FALSE(form.searching);
    EXPECT_EQ(form.menuGroup->down(), form.NewMenuBtn);
    EXPECT_FALSE(form.PlayMenuBtn->isChecked());
    EXPECT_FALSE(form.OrgBtn->isEnabled());
    EXPECT_FALSE(form.solveBtn->isEnabled());
    EXPECT_TRUE(form.Hupdown->isEnabled());
    EXPECT_TRUE(form.Vupdown->isEnabled());
    EXPECT_TRUE(form.ClearBtn->isEnabled());
    EXPECT_EQ(form.Hupdown->position(), 6);
    EXPECT_EQ(form.Vupdown->position(), 6);
    EXPECT_EQ(form.Hsizetext->text(), "6");
    EXPECT_EQ(form.Vsizetext->text(), "6");
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.windowTitle(), "lum:");
    EXPECT_EQ(form.msglabel->text(), "Welcome at the LUM puzzle solver. Open game or enter new game. ");
}

TEST_F(WindowTest, IsAFixedWindowOf631x615WithoutMaximiseCentredOnTheScreen)
{
    EXPECT_EQ(form.size(), QSize(631, 615));
    // Equal limits are what keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Both centres are rounded to whole pixels, so a small distance is allowed, counted as the sum
    // of the horizontal and vertical offsets.
    const QPoint offCentre = form.geometry().center() - form.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    // The window's picture: the button face wherever nothing was drawn, up to its far corner.
    const QRgb face = form.palette().color(QPalette::Window).rgb();
    // In a picture of 631 x 615 pixels the last one is (630, 614), so this reads the far corner.
    EXPECT_EQ(form.windowPicture().pixel(630, 614), face);
    EXPECT_EQ(form.windowPicture().pixel(0, 0), face);
}

TEST_F(WindowTest, CreatesItsBitmapsAtTheirSizes)
{
    // Six cells of 50 pixels and one more pixel for the closing line: 6 * 50 + 1 = 301.
    EXPECT_EQ(form.gridBitmap->size(), QSize(301, 301));
    EXPECT_EQ(form.boardBitmap->size(), QSize(301, 301));
    EXPECT_EQ(form.dotBitmap->size(), QSize(50, 50));
    EXPECT_EQ(form.cellBitmap->size(), QSize(50, 50));
    EXPECT_EQ(form.clockBitmap->size(), QSize(72, 72));
    EXPECT_EQ(form.dotBitmap->transparentColour(), qRgb(255, 255, 255));
    EXPECT_EQ(form.cellBitmap->transparentColour(), qRgb(255, 255, 255));
    // The board's bitmap has no transparent colour at all, unlike the dot and the cell, whose
    // white is left out when they are drawn.
    EXPECT_FALSE(form.boardBitmap->transparentColour());
    EXPECT_EQ(form.clockBitmap->pixel(0, 0), form.palette().color(QPalette::Window).rgb());

    // The dot: a blue disc in (10, 10)-(40, 40) on white.
    EXPECT_EQ(form.dotBitmap->pixel(25, 25), qRgb(0, 0, 255));
    // The right edge is exclusive: columns 10 and 39 are blue, 9 and 40 are white, so the disc is
    // 30 pixels wide.
    EXPECT_EQ(form.dotBitmap->pixel(10, 25), qRgb(0, 0, 255));
    EXPECT_EQ(form.dotBitmap->pixel(39, 25), qRgb(0, 0, 255));
    EXPECT_EQ(form.dotBitmap->pixel(9, 25), qRgb(255, 255, 255));
    EXPECT_EQ(form.dotBitmap->pixel(40, 25), qRgb(255, 255, 255));
    // Inside the square around the disc but outside the disc: 13 pixels from the centre both ways
    // is a distance of about 18, more than the radius of 15. A filled square would fail here.
    EXPECT_EQ(form.dotBitmap->pixel(12, 12), qRgb(255, 255, 255));
}

namespace {

// What one control must look like at start. `name` is the object name by which the test finds the
// control, and `geometry` is relative to its parent.
struct ControlRow {
    const char* name;
    QRect geometry;
    const char* caption;  // nullptr where the control has none
    int pixelSize;        // 0 where the control keeps the window's font
    bool bold;
    QColor colour;        // invalid where the control keeps the window's text colour
    bool enabled;
    int tag;
};

// `none` is a default QColor, which is invalid; the test takes that as the sign to expect the
// window's own colour.
const QColor blue(0, 0, 255), teal(0, 128, 128), maroon(128, 0, 0), navy(0, 0, 128), purple(128, 0, 128),
    red(255, 0, 0), black(0, 0, 0), none;

// The state at start, in new mode, which is why OrgBtn and solveBtn are the two rows that are not
// enabled. Tags 1 and 2 tell the members of a pair apart: new and play, horizontal and vertical.
const ControlRow controlTable[] = {
    {"OpenBtn", {16, 16, 65, 33}, "open", 19, true, blue, true, 0},
    {"SaveBtn", {88, 16, 65, 33}, "save", 19, true, blue, true, 0},
    {"NewMenuBtn", {280, 16, 65, 33}, "new", 19, true, teal, true, 1},
    {"PlayMenuBtn", {352, 16, 65, 33}, "play", 19, true, maroon, true, 2},
    {"HelpBtn", {440, 16, 65, 33}, "help", 19, true, black, true, 0},
    {"Image1", {528, 24, 79, 19}, nullptr, 0, false, none, true, 0},
    {"versionlabel", {528, 52, 57, 16}, "version 1", 13, true, black, true, 0},
    {"PaintBox1", {116, 164, 301, 301}, nullptr, 0, false, none, true, 0},
    {"Label3", {536, 88, 32, 19}, "new", 16, true, teal, true, 0},
    {"Label1", {536, 120, 47, 14}, "horizontal", 0, false, none, true, 0},
    {"Hsizetext", {536, 136, 57, 25}, "6", 19, true, none, true, 0},
    {"Hupdown", {593, 136, 15, 25}, nullptr, 0, false, none, true, 1},
    {"Label2", {536, 168, 35, 14}, "vertical", 0, false, none, true, 0},
    {"Vsizetext", {536, 184, 57, 25}, "6", 19, true, none, true, 0},
    {"Vupdown", {593, 184, 15, 25}, nullptr, 0, false, none, true, 2},
    {"ClearBtn", {536, 216, 73, 25}, "clear", 16, true, red, true, 0},
    {"Label4", {536, 272, 32, 19}, "play", 16, true, maroon, true, 0},
    {"CheckBox1", {528, 296, 81, 17}, "precheck", 15, false, none, true, 0},
    {"OrgBtn", {528, 320, 73, 25}, "original", 16, true, navy, false, 0},
    {"solveBtn", {528, 368, 73, 25}, "solve", 16, true, purple, false, 0},
    {"clockbox", {528, 408, 72, 72}, nullptr, 0, false, none, true, 0},
    {"stopBtn", {528, 488, 73, 25}, "stop", 16, true, red, true, 0},
    {"msglabel", {16, 576, 593, 25}, nullptr, 16, true, none, true, 0},
};

// Buttons and labels share no base class with a text, so each is tried in turn. Any other control
// gives an empty string.
QString captionOf(const QWidget* control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

}  // namespace

// Looks up each row's control by name and compares it with the row. A missing control ends the
// test, because nothing else in the row could be read; other differences are reported and the loop
// goes on.
TEST_F(WindowTest, EveryControlHasItsPlaceCaptionFontColourTagAndState)
{
    for (const ControlRow& row : controlTable) {
        SCOPED_TRACE(row.name);
        const auto* control = form.findChild<QWidget*>(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), row.geometry);
        if (row.caption) {
            EXPECT_EQ(captionOf(control), row.caption);
        }
        // A 0 in the table stands for the window's font, which is 11 pixels high.
        const int pixelSize = row.pixelSize ? row.pixelSize : 11;
        EXPECT_EQ(control->font().pixelSize(), pixelSize);
        EXPECT_EQ(control->font().bold(), row.bold);
        // Buttons draw their text in another palette role than labels, so the role must fit the
        // control or the wrong colour is read.
        const QPalette::ColorRole role = qobject_cast<const QAbstractButton*>(control) ? QPalette::ButtonText
                                                                                       : QPalette::WindowText;
        const QColor colour = row.colour.isValid() ? row.colour : form.palette().color(QPalette::Active, role);
        // The Active group is named so that the disabled buttons are compared by the colour they
        // were given, navy and purple, not by the one they show while disabled.
        EXPECT_EQ(control->palette().color(QPalette::Active, role), colour);
        EXPECT_EQ(control->isEnabled(), row.enabled);
        EXPECT_EQ(tagOf(control), row.tag);
    }
}

TEST_F(WindowTest, SpeedButtonsTakeNoFocusAndHelpShowsAHand)
{
    // Without focus on a click, the keyboard stays with the control that had it.
    for (auto* button : form.findChildren<SpeedButton*>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
    EXPECT_EQ(form.HelpBtn->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WindowTest, TheLogoIsAPictureOnATransparentBackground)
{
    const QImage& logo = form.Image1->picture();
    ASSERT_EQ(logo.size(), QSize(79, 19));
    int clear = 0;
    int opaque = 0;
    // Counts each pixel once: fully transparent ones as clear, all others, even faint ones, as
    // opaque.
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            (qAlpha(logo.pixel(x, y)) == 0 ? clear : opaque) += 1;
    // The picture has 79 * 19 = 1501 pixels, so more than 750 must be clear. The lower bound on
    // the opaque ones rules out an empty picture.
    EXPECT_GT(clear, 79 * 19 / 2);
    EXPECT_GT(opaque, 50);
}

TEST_F(WindowTest, HelpOpensTheHelpPageAndTheLogoTheHomePage)
{
    std::vector<QUrl> opened;
    // Stands in for the opening of a page: it notes the address and reports success, so no browser
    // starts during the test.
    form.openUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(40, 10));
    // An ASSERT, since the lines below read both entries. Their order is that of the clicks, help
    // first and then the logo.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], helpPageUrl());
    EXPECT_EQ(opened[1], homePageUrl());
    EXPECT_NE(opened[0], opened[1]);
}
