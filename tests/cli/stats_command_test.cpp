// lum-cli stats: the record of games the window keeps, as text and JSON, read from the data folder
// that XDG_DATA_HOME names; a missing record gives zeros, a damaged one an error and stays as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <QDate>
#include <QString>

#include "game/finished_game.h"
#include "game/game_record.h"
#include "tests/cli/cli_run.h"

using lum::FinishedGame;
using lum::test::CliRun;
using lum::test::runLumCli;
using lum::test::TempDir;

namespace {

// The data folder in a fresh temporary folder while the test runs; the player's own is never read.
class StatsCommand : public testing::Test {
protected:
    // Runs before each test body, since gtest builds a fresh fixture for every test, so no test
    // sees a record written by another.
    StatsCommand()
    {
        // The old value is copied into a std::string because the pointer from getenv may stop
        // being valid once setenv changes the same variable.
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            oldDataHome_ = old;
        setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
    }
    // Puts the variable back as it was found. One that was unset is removed rather than set to an
    // empty string, which would be a different state for whatever runs next in this process.
    ~StatsCommand() override
    {
        if (oldDataHome_)
            setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    // Must be the place where the command looks for its record, because the tests write here
    // directly and then expect the command to find it.
    std::filesystem::path recordPath() const { return data_.path() / "lum" / "lum" / "record.sqlite"; }

    // Writes the games in the order given through GameRecord itself. The record object is
    // destroyed on return, before a test starts the command. A failed ASSERT leaves only this
    // helper, not the calling test, which then goes on to its own checks.
    void record(std::initializer_list<FinishedGame> games) const
    {
        lum::GameRecord record(QString::fromStdString(recordPath().string()));
        ASSERT_TRUE(record.isOpen()) << record.note().toStdString();
        for (const FinishedGame& game : games)
            ASSERT_TRUE(record.add(game).isEmpty());
    }

    // The local date `days` before today.
    static std::string daysAgo(int days)
    {
        return QDate::currentDate().addDays(-days).toString(Qt::ISODate).toStdString();
    }

    // Built before the constructor body uses its path and destroyed after the destructor body, so
    // the variable no longer names this folder when the folder object goes.
    const TempDir data_;

private:
    // Empty means the variable was not set at all.
    std::optional<std::string> oldDataHome_;
};

TEST_F(StatsCommand, AMissingRecordGivesZeros)
{
    const CliRun text = runLumCli({"stats"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "Games played: 0\nSolved: 0 (by lum: 0)\nDaily streak: 0 (longest: 0)\n");
    const CliRun json = runLumCli({"stats", "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, "{\"played\":0,\"solved\":0,\"solved_by_program\":0,\"streak\":0,\"longest_streak\":0,"
                        "\"best\":{},\"sizes\":[],\"last_games\":[]}\n");
    // Asking for the figures must not create the record as a side effect.
    EXPECT_FALSE(std::filesystem::exists(recordPath()));
}

TEST_F(StatsCommand, PrintsTheFiguresAsTextAndJson)
{
    // After the grade come daily, solved, solved by the program, seconds and hints. The three
    // daily games solved on three successive days make the streak of 3; today's unsolved 5x4-e is
    // not a daily game and does not break it.
    record({
        {daysAgo(2), "6x6-a", 6, 6, "easy", true, true, false, 65, 0},
        {daysAgo(1), "6x6-b", 6, 6, "easy", true, true, false, 95, 1},
        {daysAgo(1), "8x8-c", 8, 8, "hard", false, false, true, 300, 2},
        {daysAgo(0), "8x8-d", 8, 8, "hard", true, true, false, 134, 0},
        {daysAgo(0), "5x4-e", 5, 4, "", false, false, false, 12, 0},
    });
    const CliRun text = runLumCli({"stats"});
    EXPECT_EQ(text.status, 0) << text.err;
    const std::string dot = " \u00b7 ";
    // 8x8-c counts as played and as solved by lum, but not among the 3 solved, and its 300 seconds
    // stay out of best and median, leaving 134 seconds, 2:14. With two times, 65 and 95, the
    // median is the lower one, 1:05, not their mean of 80. The last games run newest first, and
    // within a day the later added comes first.
    EXPECT_EQ(text.out,
              "Games played: 5\n"
              "Solved: 3 (by lum: 1)\n"
              "Daily streak: 3 (longest: 3)\n"
              "\n"
              "Size              Played  Solved    Best  Median\n"
              "5 x 4                  1       0       -       -\n"
              "6 x 6 easy             2       2    1:05    1:05\n"
              "8 x 8 hard             2       1    2:14    2:14\n"
              "\n"
              "Last games:\n"
              "  " + daysAgo(0) + dot + "5 x 4" + dot + "not solved" + dot + "no hints" + dot + "5x4-e\n"
              "  " + daysAgo(0) + dot + "8 x 8 hard" + dot + "2:14" + dot + "no hints" + dot + "8x8-d (puzzle of the day)\n"
              "  " + daysAgo(1) + dot + "8 x 8 hard" + dot + "solved by lum" + dot + "with 2 hints" + dot + "8x8-c\n"
              "  " + daysAgo(1) + dot + "6 x 6 easy" + dot + "1:35" + dot + "with 1 hint" + dot + "6x6-b (puzzle of the day)\n"
              "  " + daysAgo(2) + dot + "6 x 6 easy" + dot + "1:05" + dot + "no hints" + dot + "6x6-a (puzzle of the day)\n");

    const CliRun json = runLumCli({"stats", "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    // Compares everything before the list of games. A size with no solved game, such as 5 x 4, is
    // left out of "best" but keeps its entry in "sizes" with null times.
    EXPECT_EQ(json.out.substr(0, json.out.find(",\"last_games\":")),
              "{\"played\":5,\"solved\":3,\"solved_by_program\":1,\"streak\":3,\"longest_streak\":3,"
              "\"best\":{\"6x6 easy\":65,\"8x8 hard\":134},\"sizes\":["
              "{\"columns\":5,\"rows\":4,\"grade\":\"\",\"played\":1,\"solved\":0,\"best\":null,\"median\":null},"
              "{\"columns\":6,\"rows\":6,\"grade\":\"easy\",\"played\":2,\"solved\":2,\"best\":65,\"median\":65},"
              "{\"columns\":8,\"rows\":8,\"grade\":\"hard\",\"played\":2,\"solved\":1,\"best\":134,\"median\":134}]");
    // Only the newest game is checked in full. Its 12 seconds are given here although the text
    // shows just "not solved".
    EXPECT_NE(json.out.find(",\"last_games\":[{\"date\":\"" + daysAgo(0) + "\",\"puzzle_id\":\"5x4-e\",\"columns\":5,"
                            "\"rows\":4,\"grade\":\"\",\"daily\":false,\"solved\":false,\"solved_by_program\":false,"
                            "\"seconds\":12,\"hints\":0},"),
              std::string::npos)
        << json.out;
    EXPECT_EQ(json.out.back(), '\n');
}

TEST_F(StatsCommand, ADamagedRecordIsAnErrorAndStaysAsItWas)
{
    std::filesystem::create_directories(recordPath().parent_path());
    // The temporary stream closes at the end of this statement, so all 3000 bytes are written
    // before the command runs. They do not begin with the header of an SQLite file.
    std::ofstream(recordPath()) << std::string(3000, 'x');
    // The empty string stands for no option and is not passed on as an argument.
    for (const char* option : {"", "--json"}) {
        const CliRun run = runLumCli(option[0] ? std::vector<std::string>{"stats", option} : std::vector<std::string>{"stats"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "lum-cli: stats: " + recordPath().string()
                               + ": the record of games cannot be read (file is not a database)\n");
    }
    // No journal, backup or replacement file may appear beside the damaged record.
    EXPECT_EQ(lum::test::namesIn(recordPath().parent_path()), std::vector<std::string>{"record.sqlite"});
    EXPECT_EQ(std::filesystem::file_size(recordPath()), 3000u);
}

TEST_F(StatsCommand, RefusesAnUnknownOption)
{
    const CliRun run = runLumCli({"stats", "--frob"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "lum-cli: stats: unknown option --frob\n");
}

}  // namespace
