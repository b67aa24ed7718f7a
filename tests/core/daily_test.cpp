// The puzzle of the day: the calendar's arithmetic, dates read from text, the week's plan, and the
// same puzzle with exactly one solution for a date.
#include <gtest/gtest.h>

#include <optional>

#include "core/board.h"
#include "core/daily.h"
#include "core/grade.h"
#include "core/path_board.h"
#include "tests/support/board_search.h"

using namespace lum;

// Day 0 is a Thursday, weekday 3, so the weekday is days + 3 modulo 7. Dates before 1970 need a
// remainder that is not negative: for -25508 the sum is -25505, whose remainder in C++ is -4, and
// adding 7 gives 3.
TEST(Daily, WeekdaysAndDayNumbersOfKnownDates)
{
    const struct {
        CivilDate date;
        long days;
        int weekday;  // 0 Monday
    } cases[] = {
        {{1970, 1, 1}, 0, 3},         {{1969, 12, 31}, -1, 2},      {{2000, 2, 29}, 11016, 1},
        {{2000, 3, 1}, 11017, 2},     {{1900, 3, 1}, -25508, 3},    {{2026, 12, 17}, 20804, 3},
        {{2026, 12, 21}, 20808, 0},   {{2026, 12, 27}, 20814, 6},   {{1, 1, 1}, -719162, 0},
        {{9999, 12, 31}, 2932896, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(daysSinceEpoch(c.date), c.days) << dateText(c.date);
        EXPECT_EQ(weekday(c.date), c.weekday) << dateText(c.date);
    }
}

TEST(Daily, DatesReadFromTextAndBack)
{
    EXPECT_EQ(dateNamed("2026-12-17"), (CivilDate{2026, 12, 17}));
    EXPECT_EQ(dateNamed("2024-02-29"), (CivilDate{2024, 2, 29}));
    EXPECT_EQ(dateText({2026, 1, 5}), "2026-01-05");
    // 1900 is no leap year, though 2000 is, and year 0 is refused. "+026-12-17" has the right
    // length, but its sign is not a digit, which a lenient number reader would let through.
    for (const char* bad : {"", "2026-12-1", "2026/12/17", "2026-13-01", "2026-00-10", "2026-02-29", "1900-02-29",
                            "2026-04-31", "0000-01-01", "2026-12-17x", "20261217", "+026-12-17", "2026-1a-17"})
        EXPECT_FALSE(dateNamed(bad)) << bad;
}

TEST(Daily, TheWeekRisesFromSixBySixEasyOnMondayToTenByTenHardOnSunday)
{
    int lastSide = 0;
    Grade lastGrade = Grade::easy;
    for (int day = 21; day <= 27; ++day) {  // Monday 21 December 2026 to Sunday
        const DailyRequest daily = dailyRequest({2026, 12, day});
        // An ASSERT, because the grade is optional and is dereferenced below.
        ASSERT_TRUE(daily.request.grade) << day;
        EXPECT_EQ(daily.request.columns, daily.request.rows);
        // Equal is allowed: seven days share at most the five sizes from 6 to 10, so some days
        // must repeat a size.
        EXPECT_GE(daily.request.columns, lastSide) << day;
        EXPECT_GE(*daily.request.grade, lastGrade) << day;
        lastSide = daily.request.columns;
        lastGrade = *daily.request.grade;
        EXPECT_NE(daily.seed, dailyRequest({2026, 12, day + 7}).seed) << day;
    }
    EXPECT_EQ(dailyRequest({2026, 12, 21}).request.columns, 6);
    EXPECT_EQ(dailyRequest({2026, 12, 21}).request.grade, Grade::easy);
    // After the loop these hold Sunday's size and grade.
    EXPECT_EQ(lastSide, 10);
    EXPECT_EQ(lastGrade, Grade::hard);
}

TEST(Daily, ADateGivesTheSamePuzzleOfItsGradeWithExactlyOneSolution)
{
    for (const CivilDate date : {CivilDate{2026, 12, 21}, CivilDate{2026, 12, 23}}) {
        const std::optional<BoardState> puzzle = dailyPuzzle(date, test::testSearch());
        ASSERT_TRUE(puzzle) << dateText(date);
        // A second run with the same date must give the same board, so nothing left over from the
        // first run may influence it.
        const std::optional<BoardState> again = dailyPuzzle(date, test::testSearch());
        ASSERT_TRUE(again);
        EXPECT_TRUE(sameBoard(*puzzle, *again)) << dateText(date);
        // Counting up to 2 is enough to tell a single solution from several; a limit of 1 could
        // not.
        EXPECT_EQ(test::testSearch().count(*puzzle, 2).found, 1) << dateText(date);
        PathBoard board;
        board.load(*puzzle);
        EXPECT_EQ(gradePuzzle(board, test::testTables()).grade, dailyRequest(date).request.grade) << dateText(date);
        EXPECT_EQ(puzzle->hsize, dailyRequest(date).request.columns);
    }
}

TEST(Daily, ThePollCanStopIt)
{
    SearchLimits limits;
    // Asks to stop at the first poll. A stopped run must return no puzzle at all, not a partly
    // made one.
    limits.poll = [](std::uint64_t) { return true; };
    EXPECT_FALSE(dailyPuzzle({2026, 12, 27}, test::testSearch(), limits));
}
