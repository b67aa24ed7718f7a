// A shown main window driven with the mouse in board pixels, with events delivered as the platform
// delivers them (so a held button keeps the pointer on the paint box), and a path laid in code.
#pragma once

#include "tests/ui/window_fixture.h"

#include "core/board.h"
#include "ui/toolkit/paint_box.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <initializer_list>
#include <vector>

namespace lum::test {

// Records a path in the cells' links, cell by cell; each cell must be a neighbour of the one before.
inline void layPath(const std::vector<int>& path)
{
    int before = 0;
    for (int c : path) {
        if (before != 0) {
            const int step = c - before;
            const std::uint8_t dir = step == 1 ? dirRight : step == -1 ? dirLeft : step > 0 ? dirDown : dirUp;
            cells[before].outDir = dir;
            cells[before].next = static_cast<std::uint8_t>(c);
            cells[c].inDir = dir;
            cells[c].prev = static_cast<std::uint8_t>(before);
        }
        before = c;
    }
}

// How many pixels of the image have exactly the colour.
inline int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

class BoardInputTest : public WindowTest {
protected:
    BoardInputTest()
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The test's mouse state outlives the window: no button stays held for the next test.
    ~BoardInputTest() override
    {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held_ & button)
                release(0, 0, button);
    }

    // The window pixel of a board pixel; board pixels may lie outside the paint box.
    QPoint inWindow(int x, int y) const { return form.PaintBox1->mapTo(&form, QPoint(x, y)); }

    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        held_ |= button;
        QTest::mousePress(form.windowHandle(), button, {}, inWindow(x, y));
    }

    // Carries the buttons held, as the platform does.
    void move(int x, int y) { QTest::mouseMove(form.windowHandle(), inWindow(x, y)); }

    void moveThrough(std::initializer_list<QPoint> points)
    {
        for (QPoint p : points)
            move(p.x(), p.y());
    }

    void release(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        held_ &= ~button;
        QTest::mouseRelease(form.windowHandle(), button, {}, inWindow(x, y));
    }

    // Switches to play mode on the board as it stands; the numbering must pass.
    void play()
    {
        form.enterPlayMode();
        ASSERT_EQ(form.mode, modePlay) << form.msglabel->text().toStdString();
    }

private:
    Qt::MouseButtons held_;
};

}  // namespace lum::test
