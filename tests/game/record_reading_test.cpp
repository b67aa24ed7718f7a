// Reading the record of games without changing it, as lum-cli does.
#include <gtest/gtest.h>

#include "game/game_record.h"
#include "game/record_reading.h"
#include "tests/game/record_fixtures.h"
#include "tests/io/file_fixtures.h"

#include <filesystem>
#include <fstream>

namespace lum::test {
namespace {

TEST(RecordReadingTest, AMissingRecordHasNoGames)
{
    // SQLite by default creates a file that it is asked to open, so the test also checks that the
    // folder is still empty after the reading.
    const TempDir dir;
    const RecordReading reading = readRecord((dir.path() / "record.sqlite").string());
    EXPECT_EQ(reading.outcome, RecordReadOutcome::missing);
    EXPECT_TRUE(reading.games.empty());
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

TEST(RecordReadingTest, ReadsTheGamesOldestFirst)
{
    const TempDir dir;
    const std::string path = (dir.path() / "record.sqlite").string();
    {
        // The block destroys the writing record before `readRecord` opens the same path, so the
        // reading has only the file to go by.
        GameRecord record(QString::fromStdString(path));
        record.add(solvedGame("2026-12-16", 61));
        record.add(solvedGame("2026-12-17", 62));
    }
    const RecordReading reading = readRecord(path);
    ASSERT_EQ(reading.outcome, RecordReadOutcome::read);
    ASSERT_EQ(reading.games.size(), 2u);
    EXPECT_EQ(reading.games[0].seconds, 61);
    EXPECT_EQ(reading.games[1].date, "2026-12-17");
}

TEST(RecordReadingTest, ADamagedRecordIsReportedAndLeftAsItWas)
{
    // `make` puts the unusable record at the path it is given, and `problem` is the exact text the
    // reading must report for it.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* problem;
    };
    // The three cases fail at different steps: 2000 letters are no SQLite file, a folder is no
    // file at all, and the last is a sound database that lacks the record's tables.
    const Case cases[] = {
        {"garbage", [](const std::string& path) { std::ofstream(path) << std::string(2000, 'x'); },
         "file is not a database"},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "not a file"},
        {"other tables", [](const std::string& path) { makeDatabase(path, "CREATE TABLE notes (text TEXT)"); },
         "not a record of games"},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        const std::string path = (dir.path() / "record.sqlite").string();
        c.make(path);
        // Listed after `make` and before the reading, so a file moved aside, renamed or left
        // beside the record would show up as a difference.
        const std::vector<std::string> before = namesIn(dir.path());
        const RecordReading reading = readRecord(path);
        EXPECT_EQ(reading.outcome, RecordReadOutcome::unreadable) << c.what;
        EXPECT_EQ(reading.problem, c.problem) << c.what;
        EXPECT_EQ(namesIn(dir.path()), before) << c.what;
    }
}

TEST(RecordReadingTest, AnEmptyFileHasNoGamesAndStaysEmpty)
{
    const TempDir dir;
    // SQLite takes a file of no bytes for an empty database, so this counts as read with no games
    // and not as unreadable. The size of 0 at the end shows that no tables were made in it.
    const std::string path = dir.write("record.sqlite", {});
    const RecordReading reading = readRecord(path);
    EXPECT_EQ(reading.outcome, RecordReadOutcome::read);
    EXPECT_TRUE(reading.games.empty());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

}  // namespace
}  // namespace lum::test
