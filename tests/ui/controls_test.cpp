// The toolkit's controls driven like a user would: speed buttons, up-downs, the image and the paint box.
#include <gtest/gtest.h>

#include "ui/toolkit/image.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/up_down.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace lum;

// With NoFocus neither a click nor the Tab key moves the keyboard to the button.
TEST(SpeedButton, TakesNoKeyboardFocus)
{
    QWidget window;
    SpeedButton button("go", &window);
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

TEST(SpeedButtonGroup, ActsAsRadioButtonsAndTheDownButtonStaysDownWhenPressedAgain)
{
    // The window comes first because it is the parent of what follows: it deletes the two buttons,
    // and the group, a local declared later, is destroyed before it.
    QWidget window;
    SpeedButtonGroup group(&window);
    auto* a = new SpeedButton("a", &window);
    auto* b = new SpeedButton("b", &window);
    group.add(a);
    group.add(b);
    QSignalSpy aClicks(a, &QPushButton::clicked);
    QSignalSpy bClicks(b, &QPushButton::clicked);

    group.setDown(a);
    EXPECT_EQ(group.down(), a);
    EXPECT_EQ(aClicks.count(), 0);  // code sets the state without a click

    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(group.down(), b);
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(bClicks.count(), 1);

    // A click on the button that is already down still counts as a click, so its handler runs
    // again, but it does not release the button.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(group.down(), b);
    EXPECT_EQ(bClicks.count(), 2);

    group.setDown(a);
    EXPECT_EQ(group.down(), a);
    EXPECT_FALSE(b->isChecked());
}

namespace {

// An up-down for 3 to 10 with its static text, at position 6.
class UpDownTest : public testing::Test {
protected:
    // Range and text are set before the position, so that 6 falls within 3 to 10 and has a text to
    // appear in.
    UpDownTest()
    {
        updown.setGeometry(0, 0, 15, 25);
        updown.setRange(3, 10);
        updown.setAssociate(text);
        updown.setPosition(6);
    }
    // The window must stay the first member, since the initializers of the other two take its
    // address as their parent.
    QWidget window;
    StaticText* text = new StaticText("", &window);
    UpDown updown{&window};
};

}  // namespace

TEST_F(UpDownTest, KeepsItsPositionInRangeAndShowsItInItsStaticText)
{
    EXPECT_EQ(text->text(), "6");
    EXPECT_EQ(text->alignment(), Qt::AlignCenter);
    EXPECT_EQ(text->frameShadow(), QFrame::Sunken);

    // Values outside the range are moved to the nearer end, not refused: 42 gives 10 and -1 gives
    // 3.
    updown.setPosition(42);
    EXPECT_EQ(updown.position(), 10);
    EXPECT_EQ(text->text(), "10");
    updown.setPosition(-1);
    EXPECT_EQ(updown.position(), 3);

    // Qt holds back the resize of a hidden widget until it is shown, so the arrows' places are
    // read after this.
    window.show();
    // The two arrows share the box, one above the other.
    const QRect up = updown.upButton()->geometry();
    const QRect down = updown.downButton()->geometry();
    // The union must be the whole 15 x 25 box. QRect's bottom is its last row inside, so one more
    // is the row where the down arrow starts.
    EXPECT_EQ(up | down, QRect(0, 0, 15, 25));
    EXPECT_EQ(up.bottom() + 1, down.top());
}

TEST_F(UpDownTest, ArrowsStepThePositionAndRunTheClickHandlerOnlyWhenItMoves)
{
    updown.setPosition(9);
    QSignalSpy clicks(&updown, &UpDown::clicked);

    QTest::mouseClick(updown.upButton(), Qt::LeftButton);
    EXPECT_EQ(updown.position(), 10);
    EXPECT_EQ(text->text(), "10");
    EXPECT_EQ(clicks.count(), 1);

    // At the upper end the arrow has nowhere to go, so the count stays at 1.
    QTest::mouseClick(updown.upButton(), Qt::LeftButton);
    EXPECT_EQ(updown.position(), 10);
    EXPECT_EQ(clicks.count(), 1);

    // Setting the position in code adds no click. Of the two clicks after it the first goes from 4
    // to 3 and the second is stopped by the range, which makes 2 in all.
    updown.setPosition(4);
    QTest::mouseClick(updown.downButton(), Qt::LeftButton);
    QTest::mouseClick(updown.downButton(), Qt::LeftButton);
    EXPECT_EQ(updown.position(), 3);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(Image, TakesItsPicturesSizeAndReportsLeftClicksOnIt)
{
    QWidget window;
    Image image(&window);
    QImage picture(79, 19, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    image.setPicture(picture);
    EXPECT_EQ(image.size(), QSize(79, 19));

    QSignalSpy clicks(&image, &Image::clicked);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(40, 10));
    EXPECT_EQ(clicks.count(), 1);

    // The release at x = 200 lies outside the picture, 79 pixels wide, so this press does not
    // become a click.
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(200, 10));  // let go elsewhere
    EXPECT_EQ(clicks.count(), 1);
}

namespace {

// A shown window holding a paint box at (20, 30), driven through the window as the platform would.
struct PaintBoxWindow {
    QWidget window;
    PaintBox* box = new PaintBox(&window);
    PaintBoxWindow()
    {
        window.resize(200, 200);
        box->setGeometry(20, 30, 100, 80);
        window.show();
        // An EXPECT, because a fatal assertion returns from its function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QPoint inWindow(int x, int y) const { return QPoint(20 + x, 30 + y); }
};

}  // namespace

TEST(PaintBox, ReportsPressMoveAndReleaseInItsOwnPixelsAlsoOutsideWhileAButtonIsHeld)
{
    PaintBoxWindow w;
    QSignalSpy presses(w.box, &PaintBox::mousePressed);
    QSignalSpy moves(w.box, &PaintBox::mouseMoved);
    QSignalSpy releases(w.box, &PaintBox::mouseReleased);
    // The window handle exists only once the window has been shown, which the fixture's
    // constructor has done.
    QWindow* handle = w.window.windowHandle();

    // Window point (25, 36) is (5, 6) in the box. Moves are reported without a button too; the
    // last one is compared, as more than one may arrive.
    QTest::mouseMove(handle, w.inWindow(5, 6));  // no button held
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last(), (QList<QVariant>{5, 6}));

    QTest::mousePress(handle, Qt::RightButton, {}, w.inWindow(10, 12));
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses.last(), (QList<QVariant>{QVariant::fromValue(Qt::RightButton), 10, 12}));

    // This is (170, 10) in the window, outside the box but still delivered to it because the right
    // button is held. The coordinates are not clipped, so x may pass the width and y may be
    // negative.
    QTest::mouseMove(handle, w.inWindow(150, -20));
    EXPECT_EQ(moves.last(), (QList<QVariant>{150, -20}));
    QTest::mouseRelease(handle, Qt::RightButton, {}, w.inWindow(160, -25));
    ASSERT_EQ(releases.count(), 1);
    EXPECT_EQ(releases.last(), (QList<QVariant>{QVariant::fromValue(Qt::RightButton), 160, -25}));
}

// Qt delivers the second press of a double click as a double-click event and not as a press, so a
// box that handled plain presses alone would report one here.
TEST(PaintBox, ASecondQuickPressIsAPressToo)
{
    PaintBoxWindow w;
    QSignalSpy presses(w.box, &PaintBox::mousePressed);
    QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, {}, w.inWindow(3, 4));
    EXPECT_EQ(presses.count(), 2);
}

TEST(PaintBox, ShowsWhatHandlersDrewAndWhatThePaintHandlerDraws)
{
    PaintBoxWindow w;
    w.box->canvas().setBrush(Qt::red);
    w.box->canvas().fillRect(QRect(0, 0, 10, 10));
    // The red square was drawn before any painting; the blue one is drawn by the handler while
    // grab renders the box. Both must show, with white where neither drew.
    QObject::connect(w.box, &PaintBox::painting, [&] {
        w.box->canvas().setBrush(Qt::blue);
        w.box->canvas().fillRect(QRect(50, 50, 10, 10));
    });
    const QImage shown = w.box->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(55, 55), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(30, 30), qRgb(255, 255, 255));
}

TEST(PaintBox, DrawsItsOverlayOnTheScreenOnly)
{
    PaintBoxWindow w;
    w.box->canvas().setBrush(Qt::red);
    w.box->canvas().fillRect(QRect(0, 0, 20, 20));
    // The red square covers 0 to 19 and the overlay 10 to 29. At (15, 15) they overlap and blue
    // wins in the grab, while screen() still holds red there, and white at (25, 25) where only the
    // overlay drew.
    w.box->setOverlay([](QPainter& painter) { painter.fillRect(QRect(10, 10, 20, 20), Qt::blue); });
    const QImage shown = w.box->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(15, 15), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(25, 25), qRgb(0, 0, 255));
    EXPECT_EQ(w.box->screen().pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(w.box->screen().pixel(25, 25), qRgb(255, 255, 255));
}

// A hidden widget gets its resize event only when shown, so a canvas sized in that event alone
// would still have its old size here, and drawing done before the first show would be lost or cut.
TEST(PaintBox, TheCanvasFollowsTheBoxsSizeBeforeItIsShown)
{
    QWidget window;
    PaintBox box(&window);
    box.setGeometry(0, 0, 10, 10);
    EXPECT_EQ(box.screen().size(), QSize(10, 10));
    box.setGeometry(5, 5, 151, 301);
    EXPECT_EQ(box.screen().size(), QSize(151, 301));
}
