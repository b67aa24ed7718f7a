// The line that shares a finished game.
#include <gtest/gtest.h>

#include "game/clock_text.h"
#include "game/result_line.h"

namespace lum::test {
namespace {

TEST(ResultLineTest, SaysDateSizeGradeTimeHintsAndIdLast)
{
    struct Case {
        FinishedGame game;
        const char* line;
    };
    // The values after the grade are daily, solved, solved by the program, seconds and hints. 134
    // seconds are 2 x 60 + 14, so 2:14. An empty grade leaves only the size, and one hint is
    // written in the singular. A game the player did not solve shows how it ended in place of its
    // 50 seconds. The second game is a daily one, which leaves no mark in the line.
    const Case cases[] = {
        {{"2026-12-17", "8x8-abc", 8, 8, "hard", false, true, false, 134, 0},
         "lum 2026-12-17 \u00b7 8 x 8 hard \u00b7 2:14 \u00b7 no hints \u00b7 8x8-abc"},
        {{"2026-12-17", "6x5-q", 6, 5, "", true, true, false, 7, 1},
         "lum 2026-12-17 \u00b7 6 x 5 \u00b7 0:07 \u00b7 with 1 hint \u00b7 6x5-q"},
        {{"2027-01-01", "10x10-z", 10, 10, "medium", false, true, false, 3723, 2},
         "lum 2027-01-01 \u00b7 10 x 10 medium \u00b7 1:02:03 \u00b7 with 2 hints \u00b7 10x10-z"},
        {{"2027-01-01", "7x7-s", 7, 7, "easy", false, false, true, 50, 0},
         "lum 2027-01-01 \u00b7 7 x 7 easy \u00b7 solved by lum \u00b7 no hints \u00b7 7x7-s"},
        {{"2027-01-01", "7x7-s", 7, 7, "easy", false, false, false, 50, 3},
         "lum 2027-01-01 \u00b7 7 x 7 easy \u00b7 not solved \u00b7 with 3 hints \u00b7 7x7-s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultLine(c.game), c.line);
}

TEST(ClockTextTest, WritesMinutesAndTwoDigitsOfSeconds)
{
    // The hour appears only when there is one: 4509 is 3600 + 15 x 60 + 9, so 1:15:09, with the
    // minutes then at two digits as well.
    EXPECT_EQ(clockText(0), "0:00");
    EXPECT_EQ(clockText(59), "0:59");
    EXPECT_EQ(clockText(60), "1:00");
    EXPECT_EQ(clockText(4509), "1:15:09");
    EXPECT_EQ(clockText(-3), "0:00");
}

}  // namespace
}  // namespace lum::test
