// The figures of the record of games: counts by size and grade, best and median times, streaks of
// puzzles of the day, the last games.
#include <gtest/gtest.h>

#include "game/statistics.h"
#include "tests/game/record_fixtures.h"

#include <sstream>

namespace lum::test {
namespace {

// Solved puzzles of the day on these dates, in the order given.
std::vector<FinishedGame> dailiesOn(std::initializer_list<const char*> dates)
{
    // The dates are not checked here, so a case can pass repeated dates, dates out of order and
    // text that is no date.
    std::vector<FinishedGame> games;
    for (const char* date : dates)
        games.push_back(solvedGame(date, 60, true));
    return games;
}

TEST(StatisticsTest, StreaksCountConsecutiveDatesOfSolvedPuzzlesOfTheDay)
{
    // `streak` is the run of days that ends today or yesterday, and `longest` is the longest run
    // anywhere in the games, so a broken streak can be 0 while the longest stays 2.
    struct Case {
        const char* what;
        std::vector<FinishedGame> games;
        const char* today;
        int streak;
        int longest;
    };
    // The three games that must not count are all dated the day before the 17th. If any of them
    // were counted, the streak in their case would be 2 and not 1.
    FinishedGame abandoned = solvedGame("2026-12-16", 60, true);
    abandoned.solved = false;
    FinishedGame notDaily = solvedGame("2026-12-16", 60, false);
    FinishedGame byProgram = abandoned;
    byProgram.solvedByProgram = true;
    std::vector<FinishedGame> withGaps = dailiesOn({"2026-12-15", "2026-12-17"});
    // Yesterday still counts because today's puzzle may yet be solved. In the split runs, 1 to 3
    // December make 3 days and 5 to 6 December make 2, so the streak is 2 and the longest 3. The
    // cases over the ends of a month, a February and a year need real calendar steps, as a
    // comparison of day numbers would break there.
    const Case cases[] = {
        {"no games", {}, "2026-12-17", 0, 0},
        {"solved today", dailiesOn({"2026-12-17"}), "2026-12-17", 1, 1},
        {"solved yesterday still counts", dailiesOn({"2026-12-15", "2026-12-16"}), "2026-12-17", 2, 2},
        {"two days ago ends it", dailiesOn({"2026-12-14", "2026-12-15"}), "2026-12-17", 0, 2},
        {"across a month's end", dailiesOn({"2026-11-29", "2026-11-30", "2026-12-01"}), "2026-12-01", 3, 3},
        {"across February of a leap year", dailiesOn({"2028-02-28", "2028-02-29", "2028-03-01"}), "2028-03-01", 3, 3},
        {"across a year's end", dailiesOn({"2026-12-31", "2027-01-01"}), "2027-01-02", 2, 2},
        {"a gap splits runs", dailiesOn({"2026-12-01", "2026-12-02", "2026-12-03", "2026-12-05", "2026-12-06"}),
         "2026-12-06", 2, 3},
        {"twice on a day is one day", dailiesOn({"2026-12-16", "2026-12-16", "2026-12-17"}), "2026-12-17", 2, 2},
        {"out of order", dailiesOn({"2026-12-17", "2026-12-15", "2026-12-16"}), "2026-12-17", 3, 3},
        {"abandoned, by the program or not the daily: no day",
         {abandoned, notDaily, byProgram, solvedGame("2026-12-17", 60, true)}, "2026-12-17", 1, 1},
        {"a gap of an unsolved day", withGaps, "2026-12-17", 1, 1},
        {"dates that are no dates count for nothing", dailiesOn({"2026-12-16", "garbage", "2026-13-01", "2026-12-17"}),
         "2026-12-17", 2, 2},
    };
    for (const Case& c : cases) {
        // Today is handed in as a text and not taken from the system, so the results are the same
        // on whatever day the tests run.
        const Statistics statistics = statisticsOf(c.games, c.today);
        EXPECT_EQ(statistics.streak, c.streak) << c.what;
        EXPECT_EQ(statistics.longestStreak, c.longest) << c.what;
    }
}

TEST(StatisticsTest, CountsAndTimesGoBySizeAndGrade)
{
    std::vector<FinishedGame> games;
    // Given out of order, so the figures must sort them: 30, 60, 90, 120. With four times the
    // median is the second, 60, and not the mean of 75.
    for (int seconds : {90, 30, 60, 120})
        games.push_back(solvedGame("2026-12-17", seconds));
    // Five seconds is less than any solved time, so a best time that took in unsolved games would
    // be 5 and not 30.
    FinishedGame abandoned = solvedGame("2026-12-17", 5);
    abandoned.solved = false;
    // Copied from the abandoned game, so `solved` is false here too: a solution by the program
    // adds to the games played and to its own count, never to the player's solved ones.
    FinishedGame byProgram = abandoned;
    byProgram.solvedByProgram = true;
    games.push_back(abandoned);
    games.push_back(byProgram);
    FinishedGame hard = solvedGame("2026-12-17", 200);
    hard.grade = "hard";
    FinishedGame unknown = solvedGame("2026-12-17", 100);
    unknown.grade = "";
    FinishedGame small = solvedGame("2026-12-17", 40);
    small.columns = 5;
    small.rows = 5;
    FinishedGame medium = solvedGame("2026-12-17", 70);
    medium.grade = "medium";
    // Added in an order unlike the expected table, which goes by size and then easy, medium, hard
    // and last the unknown grade. Sorting the grades by their letters would put hard before
    // medium.
    for (const FinishedGame& game : {hard, unknown, small, medium})
        games.push_back(game);

    const Statistics statistics = statisticsOf(games, "2026-12-17");
    // Four easy games, two unsolved ones and four of other kinds make 10 played; without the two
    // unsolved ones 8 are solved.
    EXPECT_EQ(statistics.played, 10);
    EXPECT_EQ(statistics.solved, 8);
    EXPECT_EQ(statistics.solvedByProgram, 1);
    // The rows are written into one text so that a single comparison checks their order, their
    // number and their figures; a time that is absent would show as a dash.
    std::ostringstream table;
    for (const SizeGradeFigures& f : statistics.bySizeAndGrade)
        table << f.columns << 'x' << f.rows << ' ' << (f.grade.empty() ? "?" : f.grade) << ' ' << f.played << ' '
              << f.solved << ' ' << (f.bestSeconds ? std::to_string(*f.bestSeconds) : "-") << ' '
              << (f.medianSeconds ? std::to_string(*f.medianSeconds) : "-") << '\n';
    // 6 x 6 easy: 30 60 90 120 solved, the median the lower middle one.
    EXPECT_EQ(table.str(), "5x5 easy 1 1 40 40\n"
                           "6x6 easy 6 4 30 60\n"
                           "6x6 medium 1 1 70 70\n"
                           "6x6 hard 1 1 200 200\n"
                           "6x6 ? 1 1 100 100\n");
}

TEST(StatisticsTest, ASizeNeverSolvedHasNoTimes)
{
    FinishedGame abandoned = solvedGame("2026-12-17", 5);
    abandoned.solved = false;
    const Statistics statistics = statisticsOf({abandoned}, "2026-12-17");
    ASSERT_EQ(statistics.bySizeAndGrade.size(), 1u);
    EXPECT_EQ(statistics.bySizeAndGrade[0].played, 1);
    // No time is given as an empty optional and not as 0, which would read as a best time of no
    // seconds.
    EXPECT_EQ(statistics.bySizeAndGrade[0].bestSeconds, std::nullopt);
    EXPECT_EQ(statistics.bySizeAndGrade[0].medianSeconds, std::nullopt);
}

TEST(StatisticsTest, TheMedianOfAnOddCountIsTheMiddleTime)
{
    std::vector<FinishedGame> games;
    for (int seconds : {500, 10, 70})
        games.push_back(solvedGame("2026-12-17", seconds));
    // Sorted, the times are 10, 70, 500, so the median is 70; the one in the middle as given would
    // be 10.
    EXPECT_EQ(statisticsOf(games, "2026-12-17").bySizeAndGrade[0].medianSeconds, 70);
}

TEST(StatisticsTest, TheLastGamesAreTheNewestTwentyNewestFirst)
{
    std::vector<FinishedGame> games;
    // The seconds number the games from 1 to 25. All have the same date, so only their place in
    // the list tells which is newest: the last one. Twenty from the end are 25 down to 6.
    for (int n = 1; n <= 25; ++n)
        games.push_back(solvedGame("2026-12-17", n));
    const Statistics statistics = statisticsOf(games, "2026-12-17");
    ASSERT_EQ(statistics.lastGames.size(), 20u);
    EXPECT_EQ(statistics.lastGames.front().seconds, 25);
    EXPECT_EQ(statistics.lastGames.back().seconds, 6);
    // With fewer than twenty games, the list is just as long as the record.
    EXPECT_EQ(statisticsOf({games[0]}, "2026-12-17").lastGames.size(), 1u);
}

}  // namespace
}  // namespace lum::test
