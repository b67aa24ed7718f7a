// The solve and stop commands on real widgets: outcomes, the board and the status line, stopping and
// closing between slices, the clock's face and hand, and the time text.
#include "tests/ui/window_fixture.h"

#include "core/board.h"
#include "core/path.h"
#include "core/search.h"
#include "tests/ui/pixel_colours.h"
#include "timer/timer_unit.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"
#include "ui/toolkit/tag.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

using namespace lum;
using namespace lum::test::pixelColours;
using lum::test::WindowTest;

namespace {

// {cell, number} pairs.
using Numbers = std::initializer_list<std::pair<int, int>>;

// Seven by seven with 1 in cell 1 and 2 in cell 2: no solution, after 8,382,022 tries in nine slices.
const Numbers nineSlicesNoSolution = {{1, 1}, {2, 2}};
// Seven by seven with 1 in cell 1 and 2 in cell 3: solved in the fourth slice.
const Numbers solvedInFourthSlice = {{1, 1}, {3, 2}};

class SearchControlTest : public WindowTest {
protected:
    ~SearchControlTest() override { timerCounters = platformCounters; }

    // Shows a puzzle on the board and enters play mode on it.
    void play(int columns, int rows, Numbers numbers)
    {
        lum::test::numberedBoard(columns, rows, numbers);
        form.layoutBoard();
        for (int i = 1; i <= boardCells(); ++i)
            form.drawNumber(static_cast<std::uint8_t>(i));
        form.enterPlayMode();
        ASSERT_EQ(form.mode, modePlay) << form.msglabel->text().toStdString();
    }

    void solve() { QTest::mouseClick(form.solveBtn, Qt::LeftButton); }

    // Runs `action` from the event handling between slices, once the clock hand stands at `position`.
    // An event posted while events are handled waits for the next round, so this looks once a slice.
    void whenClockShows(int position, std::function<void()> action)
    {
        QMetaObject::invokeMethod(
            &form,
            [this, position, action] {
                if (tagOf(form.clockbox) >= position)
                    action();
                else
                    whenClockShows(position, action);
            },
            Qt::QueuedConnection);
    }

    int clockPosition() const { return tagOf(form.clockbox); }
    QString status() const { return form.msglabel->text(); }

    // The path layer without a path: exactly the grid layer, as the screen shows it.
    void expectBareBoard()
    {
        EXPECT_EQ(form.boardBitmap->image(), form.gridBitmap->image());
        EXPECT_EQ(form.PaintBox1->screen().image(), form.boardBitmap->image());
    }

    // Every cell shows a bar towards a neighbour exactly where the path links the two, and the
    // screen shows the path layer.
    void expectPathDrawn()
    {
        for (int i = 1; i <= boardCells(); ++i) {
            const TCell& cell = cells[i];
            const QPoint centre(((i - 1) % hsize) * 50 + 25, ((i - 1) / hsize) * 50 + 25);
            const std::pair<std::uint8_t, QPoint> sides[] = {
                {dirRight, {20, 0}}, {dirUp, {0, -20}}, {dirLeft, {-20, 0}}, {dirDown, {0, 20}}};
            for (auto [dir, offset] : sides) {
                const bool linked = cell.outDir == dir || (cell.inDir != 0 && opposite[cell.inDir] == dir);
                const QPoint p = centre + offset;
                EXPECT_EQ(form.boardBitmap->pixel(p.x(), p.y()), linked ? blue : white)
                    << "cell " << i << " direction " << int(dir);
            }
        }
        EXPECT_EQ(form.PaintBox1->screen().image(), form.boardBitmap->image());
    }
};

// A cycle counter that has advanced by a fixed amount at every reading after the first.
struct SteppingCounter {
    static inline std::int64_t now = 0;
    static inline std::int64_t step = 0;
    static std::int64_t read()
    {
        const std::int64_t reading = now;
        now += step;
        return reading;
    }
};

// The counters for a calibration on its own thread that holds still for a while of real time and
// then finds exactly 2000 ticks a microsecond (its tick counter steps a millisecond every thousand
// reads, its cycle counter 2000 ticks a read), and for a search on the window's thread that takes
// 2000 x 1234 ticks, 1,234 microseconds at that rate.
struct HeldCalibration {
    static inline std::chrono::steady_clock::time_point heldUntil;
    static inline std::thread::id windowThread;
    static inline std::int64_t tickReads = 0;  // on the calibration's thread only
    static inline std::int64_t windowReadings = 0;
    static std::uint32_t ticks()
    {
        if (std::chrono::steady_clock::now() < heldUntil)
            return 0;
        return static_cast<std::uint32_t>(tickReads++ / 1000);
    }
    static std::int64_t cycles()
    {
        if (std::this_thread::get_id() == windowThread)
            return 2000LL * 1234 * windowReadings++;
        return 2000 * tickReads;
    }
};

}  // namespace

TEST_F(SearchControlTest, SolvesThe3x3ExamplesAndDrawsTheSolution)
{
    struct Case {
        Numbers numbers;
        std::vector<int> path;
    };
    const Case cases[] = {
        {{{1, 1}, {3, 2}, {9, 3}}, {1, 2, 3, 6, 5, 4, 7, 8, 9}},
        {{{5, 1}, {1, 2}}, {5, 2, 3, 6, 9, 8, 7, 4, 1}},
        {{{1, 1}, {7, 2}}, {1, 2, 3, 6, 9, 8, 5, 4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "path from " << c.path.front());
        play(3, 3, c.numbers);
        solve();
        EXPECT_FALSE(form.searching);
        EXPECT_TRUE(status().startsWith("Game solved. Time = ")) << status().toStdString();
        EXPECT_TRUE(status().endsWith("secs.")) << status().toStdString();
        EXPECT_EQ(pathCells(), c.path);
        expectPathDrawn();
        EXPECT_EQ(clockPosition(), 0);  // solved within the first slice
    }
}

TEST_F(SearchControlTest, APuzzleWithoutSolutionLeavesABareBoardAndNoPathFields)
{
    play(3, 3, {{2, 1}, {8, 2}});
    // A path drawn before: the search wipes it from the picture and the cells.
    form.drawPathBar(2, dirDown, 3);
    cells[2].outDir = dirDown;
    cells[2].next = 5;
    cells[5].inDir = dirDown;
    cells[5].prev = 2;

    solve();
    EXPECT_FALSE(form.searching);
    EXPECT_EQ(status(), "No solution.");
    EXPECT_TRUE(lum::test::noPathFields());
    expectBareBoard();
}

TEST_F(SearchControlTest, TheClockMovesOncePerSliceThatDidNotEndTheSearch)
{
    play(7, 7, solvedInFourthSlice);
    solve();
    EXPECT_TRUE(status().startsWith("Game solved. ")) << status().toStdString();
    EXPECT_EQ(clockPosition(), 3);
    EXPECT_EQ(pathCells().size(), 49u);
    expectPathDrawn();

    play(7, 7, nineSlicesNoSolution);
    solve();
    EXPECT_EQ(status(), "No solution.");
    EXPECT_EQ(clockPosition(), 8);  // reset at the start, then eight slices that did not end it
}

TEST_F(SearchControlTest, StopEndsTheSearchAfterItsSliceAndSolveStartsAfresh)
{
    play(7, 7, nineSlicesNoSolution);
    // Outside a search, stop changes nothing.
    const QString before = status();
    QTest::mouseClick(form.stopBtn, Qt::LeftButton);
    EXPECT_FALSE(form.searching);
    EXPECT_EQ(status(), before);

    whenClockShows(2, [this] {
        EXPECT_TRUE(form.searching);
        EXPECT_EQ(status(), "searching...");
        QTest::mouseClick(form.stopBtn, Qt::LeftButton);
    });
    solve();
    EXPECT_FALSE(form.searching);
    EXPECT_EQ(status(), "Search terminated.");
    EXPECT_EQ(clockPosition(), 2);  // no move after the stop
    EXPECT_EQ(searchTries, 3u * (sliceBudget - 1));
    // The cells keep the partial path, which is not drawn.
    EXPECT_GT(pathCells().size(), 1u);
    expectBareBoard();

    // A new search from the beginning: all nine slices, the clock from 0.
    solve();
    EXPECT_EQ(status(), "No solution.");
    EXPECT_EQ(clockPosition(), 8);
    EXPECT_EQ(searchTries, 8382022u);
    EXPECT_TRUE(lum::test::noPathFields());
}

TEST_F(SearchControlTest, SolveModeOpenAndSaveDoNothingWhileASearchRuns)
{
    play(7, 7, solvedInFourthSlice);
    int dialogs = 0;
    form.runFileDialog = [&dialogs](QFileDialog&) {
        ++dialogs;
        return QString();
    };
    QSignalSpy solveClicks(form.solveBtn, &SpeedButton::clicked);
    whenClockShows(1, [this] {
        solve();
        for (SpeedButton* button : {form.NewMenuBtn, form.PlayMenuBtn, form.OpenBtn, form.SaveBtn})
            QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(form.mode, modePlay);
        EXPECT_EQ(status(), "searching...");
    });
    solve();
    EXPECT_EQ(solveClicks.count(), 2);
    EXPECT_EQ(dialogs, 0);
    // The first search went on undisturbed to its solution in the fourth slice.
    EXPECT_TRUE(status().startsWith("Game solved. ")) << status().toStdString();
    EXPECT_EQ(clockPosition(), 3);
    EXPECT_EQ(form.mode, modePlay);
    EXPECT_EQ(pathCells().size(), 49u);
    expectPathDrawn();
}

TEST_F(SearchControlTest, ASearchOfMoreThan2To31MicrosecondsShowsItsTrueTime)
{
    // 3,000,000,000 microseconds between the two readings, beyond what 32 bits hold.
    ticksPerMicrosec = 2400;
    SteppingCounter::now = 1000;
    SteppingCounter::step = 2400LL * 3000000000LL;
    timerCounters.cycles = SteppingCounter::read;

    play(3, 3, {{1, 1}, {3, 2}, {9, 3}});
    solve();
    EXPECT_EQ(status(), "Game solved. Time = 3000 secs.");
    EXPECT_FALSE(form.searching);
    expectPathDrawn();
}

TEST_F(SearchControlTest, ASolvePressedAtStartWaitsForTheTimersCalibration)
{
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    const std::uint16_t rateBefore = ticksPerMicrosec;
    ticksPerMicrosec = 2400;
    play(3, 3, {{1, 1}, {3, 2}, {9, 3}});
    const steady_clock::time_point pressed = steady_clock::now();
    HeldCalibration::heldUntil = pressed + milliseconds(300);
    HeldCalibration::windowThread = std::this_thread::get_id();
    timerCounters = TimerCounters{HeldCalibration::cycles, HeldCalibration::ticks};

    // As at the program's start: the window stands while the timer calibrates, and solve is pressed.
    startTimerCalibration();
    solve();
    const milliseconds waited = std::chrono::duration_cast<milliseconds>(steady_clock::now() - pressed);
    EXPECT_GE(waited.count(), 300);
    EXPECT_EQ(ticksPerMicrosec, 2000);
    // At the rate before the calibration the same search would show 1.028 millisecs.
    EXPECT_EQ(status().toStdString(), "Game solved. Time = 1.234 millisecs.");
    expectPathDrawn();
    awaitTimerCalibration();
    ticksPerMicrosec = rateBefore;
}

TEST_F(SearchControlTest, SolveDoesNothingAfterTheNumberingCheckFailedInPlayMode)
{
    play(3, 3, {{1, 1}, {3, 2}, {9, 3}});
    // The board loses its 2 while play mode stays on, as when a file that fails the check is opened.
    cells[3].number = 0;
    form.enterPlayMode();
    ASSERT_EQ(form.mode, modePlay);
    ASSERT_TRUE(form.solveBtn->isEnabled());

    solve();
    EXPECT_FALSE(form.searching);
    EXPECT_EQ(status(), "number(s) missing");
    EXPECT_TRUE(lum::test::noPathFields());
}

TEST_F(SearchControlTest, ClosingTheWindowDuringASearchEndsItAfterTheSlice)
{
    play(7, 7, nineSlicesNoSolution);
    form.show();
    whenClockShows(1, [this] { form.close(); });
    solve();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.searching);
    EXPECT_EQ(clockPosition(), 1);
    EXPECT_EQ(status(), "Search terminated.");
}

TEST_F(SearchControlTest, ClosingTheWindowDuringASearchEndsTheProgramPromptly)
{
    play(7, 7, nineSlicesNoSolution);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());

    // The message loop starts the search; closing the window during it must end the loop.
    bool gaveUp = false;
    QTimer::singleShot(0, &form, [this] { solve(); });
    whenClockShows(1, [this] { form.close(); });
    QTimer::singleShot(20000, &form, [&gaveUp] {
        gaveUp = true;
        QApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(gaveUp);
    EXPECT_FALSE(form.searching);
    EXPECT_EQ(clockPosition(), 1);
}

TEST_F(SearchControlTest, TheClockFaceHasADialACentreDiscAndTwelveTicks)
{
    const Bitmap& face = *form.clockBitmap;
    const QRgb background = form.palette().color(QPalette::Window).rgb();
    EXPECT_EQ(face.pixel(0, 0), background);
    EXPECT_EQ(face.pixel(71, 71), background);
    EXPECT_EQ(face.pixel(20, 36), white);
    EXPECT_EQ(face.pixel(36, 20), white);
    EXPECT_EQ(face.pixel(36, 36), black);  // the centre disc

    // Ticks 0, 3, 6 and 9: four pixels each, from radius 30 outwards, the outer end left out.
    struct Tick {
        QPoint from;
        QPoint step;
    };
    for (const Tick& t : {Tick{{36, 6}, {0, -1}}, Tick{{66, 36}, {1, 0}}, Tick{{36, 66}, {0, 1}}, Tick{{6, 36}, {-1, 0}}}) {
        for (int k = 0; k < 4; ++k) {
            const QPoint p = t.from + k * t.step;
            EXPECT_EQ(face.pixel(p.x(), p.y()), black) << p.x() << "," << p.y();
        }
        const QPoint inside = t.from - t.step;
        EXPECT_EQ(face.pixel(inside.x(), inside.y()), white) << inside.x() << "," << inside.y();
    }
    // Tick 1 stands a little short of one o'clock: from (51, 10) to (53, 7).
    EXPECT_EQ(face.pixel(51, 10), black);
    EXPECT_EQ(face.pixel(50, 10), white);
}

TEST_F(SearchControlTest, TheHandPointsAtItsPositionWithAThickOuterPart)
{
    struct Case {
        int position;
        QPoint tip, inner;
    };
    const Case cases[] = {
        {0, {36, 8}, {36, 16}},
        {15, {64, 36}, {56, 36}},
        {30, {36, 64}, {36, 56}},
        {45, {8, 36}, {16, 36}},
    };
    const Bitmap& clock = form.clockbox->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position);
        setTag(form.clockbox, c.position);
        form.drawClockHand();
        const QPoint along = (c.tip - c.inner) / 8;            // one pixel outwards
        const QPoint across(along.y(), -along.x());            // one pixel sideways
        const QPoint middle = (c.tip + c.inner) / 2;
        const QPoint thin = QPoint(36, 36) + 2 * (c.inner - QPoint(36, 36)) / 3;
        for (QPoint p : {c.tip, c.inner, middle, middle + across, middle - across, thin})
            EXPECT_EQ(clock.pixel(p.x(), p.y()), black) << p.x() << "," << p.y();
        for (QPoint p : {middle + 2 * across, middle - 2 * across, thin + across, thin - across})
            EXPECT_EQ(clock.pixel(p.x(), p.y()), white) << p.x() << "," << p.y();
    }
    // Each drawing starts from the bare face: the hand at 45 left nothing at 0.
    EXPECT_EQ(clock.pixel(36, 12), white);
}

TEST_F(SearchControlTest, TheHandGoesRoundInSixtyStepsAndResetsToTwelve)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    setTag(form.clockbox, 58);
    form.advanceClock();
    EXPECT_EQ(clockPosition(), 59);
    form.advanceClock();
    EXPECT_EQ(clockPosition(), 0);
    form.advanceClock();
    form.resetClock();
    EXPECT_EQ(clockPosition(), 0);
    EXPECT_EQ(form.clockbox->screen().pixel(36, 12), black);

    // A repaint of the clock box draws the hand where the tag says.
    setTag(form.clockbox, 15);
    form.clockbox->repaint();
    EXPECT_EQ(form.clockbox->screen().pixel(60, 36), black);
    EXPECT_EQ(form.clockbox->screen().pixel(36, 12), white);
}

TEST(TimeText, ScalesOnlyAbove1000AndShowsAtMostThreeDecimals)
{
    const std::pair<double, const char*> cases[] = {
        {0, "Time = 0 microsecs."},
        {999, "Time = 999 microsecs."},
        {1000, "Time = 1000 microsecs."},
        {1001, "Time = 1.001 millisecs."},
        {1500, "Time = 1.5 millisecs."},
        {123456, "Time = 123.456 millisecs."},
        {1000000, "Time = 1000 millisecs."},
        {1000001, "Time = 1 secs."},
        {1234567, "Time = 1.235 secs."},
        {2000000000, "Time = 2000 secs."},
        {3000000000.0, "Time = 3000 secs."},
        {12345678901.0, "Time = 12345.679 secs."},
    };
    for (auto [microseconds, text] : cases)
        EXPECT_EQ(timeText(microseconds), text) << microseconds;
}

TEST(TimeText, UsesTheDecimalSeparatorOfTheUsersLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString comma = timeText(1001);
    const QString whole = timeText(1000000);
    const QString large = timeText(12345678901.0);
    QLocale::setDefault(before);
    EXPECT_EQ(comma, "Time = 1,001 millisecs.");
    EXPECT_EQ(whole, "Time = 1000 millisecs.");
    EXPECT_EQ(large, "Time = 12345,679 secs.");  // no group separator
}
