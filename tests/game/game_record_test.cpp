// The record of games: games kept across openings, one transaction each, and files that hold no
// record set aside with a note while a new record begins.
#include <gtest/gtest.h>

#include "game/game_record.h"
#include "game/record_reading.h"
#include "tests/game/record_fixtures.h"
#include "tests/io/file_fixtures.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>
#include <functional>

namespace lum::test {
namespace {

// Drives GameRecord against real SQLite files, each test in a temporary folder of its own. Most
// tests put something at the record's path, open a GameRecord there, then look at its note, its
// games and the names left in the folder. An empty note means nothing went wrong on opening, and
// an empty string from add means the game was kept. Where a test opens the same path again, an
// inner block destroys the first GameRecord beforehand. This operator compares games field by
// field for the test of reopening.
bool operator==(const FinishedGame& a, const FinishedGame& b)
{
    return a.date == b.date && a.puzzleId == b.puzzleId && a.columns == b.columns && a.rows == b.rows
        && a.grade == b.grade && a.daily == b.daily && a.solved == b.solved && a.solvedByProgram == b.solvedByProgram
        && a.seconds == b.seconds && a.hints == b.hints;
}

QString recordIn(const TempDir& dir)
{
    return QString::fromStdString((dir.path() / "record.sqlite").string());
}

TEST(GameRecordTest, KeepsEveryFieldOfEveryGameAcrossOpenings)
{
    const TempDir dir;
    // Neither solve flag is set and the grade is empty; the quotes in the ID must come back
    // unchanged, which SQL text pasted together without escaping would not manage.
    FinishedGame abandoned{"2026-12-17", "8x8-a'b\"c", 8, 8, "", false, false, false, 4000, 0};
    FinishedGame byProgram{"2026-12-18", "10x7-xyz", 10, 7, "hard", true, false, true, 61, 3};
    const FinishedGame solved = solvedGame("2026-12-19", 83, true);
    {
        // The block ends before the second opening, so the games read later come from the file and
        // not from this object's memory.
        GameRecord record(recordIn(dir));
        ASSERT_TRUE(record.isOpen());
        EXPECT_TRUE(record.note().isEmpty());
        for (const FinishedGame& game : {abandoned, byProgram, solved})
            EXPECT_TRUE(record.add(game).isEmpty());
    }
    const GameRecord again(recordIn(dir));
    EXPECT_TRUE(again.note().isEmpty());
    // The order counts too: games come back in the order they were added, which here is also the
    // order of their dates.
    const std::vector<FinishedGame> games = again.games();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_TRUE(games[0] == abandoned);
    EXPECT_TRUE(games[1] == byProgram);
    EXPECT_TRUE(games[2] == solved);
}

TEST(GameRecordTest, CommitsEachGameAsItIsAdded)
{
    // Another reader sees each game at once, and no transaction is left open behind it.
    const TempDir dir;
    GameRecord record(recordIn(dir));
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(record.add(solvedGame("2026-12-17", 60 + n)).isEmpty());
        // Reads the file by its path while `record` is still open, so a game waiting in an
        // uncommitted transaction would be missing from the count.
        const RecordReading reading = readRecord(record.path().toStdString());
        ASSERT_EQ(reading.outcome, RecordReadOutcome::read) << reading.problem;
        EXPECT_EQ(reading.games.size(), static_cast<std::size_t>(n));
        // In SQLite's rollback journal mode this file exists while a write is under way and is
        // deleted at the commit.
        EXPECT_FALSE(QFile::exists(record.path() + "-journal"));
    }
}

// Of the 6 x 6 easy games, 95 and 65 are the player's and 10 is the program's, so the best is 65.
// The games of 20 and 30 seconds would win if grade or size were ignored.
TEST(GameRecordTest, BestTimeIsThePlayersFastestSolveOfThatSizeAndGrade)
{
    const TempDir dir;
    GameRecord record(recordIn(dir));
    // With no matching game the answer is no value rather than 0, which would read as an
    // unbeatable time.
    EXPECT_EQ(record.bestSeconds(6, 6, "easy"), std::nullopt);
    FinishedGame fasterByProgram = solvedGame("2026-12-17", 10);
    fasterByProgram.solved = false;
    fasterByProgram.solvedByProgram = true;
    FinishedGame otherGrade = solvedGame("2026-12-17", 20);
    otherGrade.grade = "hard";
    FinishedGame otherSize = solvedGame("2026-12-17", 30);
    otherSize.rows = 7;
    for (const FinishedGame& game :
         {solvedGame("2026-12-17", 95), fasterByProgram, otherGrade, otherSize, solvedGame("2026-12-18", 65)})
        record.add(game);
    EXPECT_EQ(record.bestSeconds(6, 6, "easy"), 65);
    EXPECT_EQ(record.bestSeconds(6, 6, "hard"), 20);
    EXPECT_EQ(record.bestSeconds(6, 7, "easy"), 30);
    EXPECT_EQ(record.bestSeconds(6, 6, "medium"), std::nullopt);
}

TEST(GameRecordTest, AnEmptyFileBecomesANewRecordWithoutANote)
{
    const TempDir dir;
    // SQLite takes a file of zero bytes for an empty database, so this is a fresh start and not
    // damage.
    dir.write("record.sqlite", {});
    GameRecord record(recordIn(dir));
    EXPECT_TRUE(record.isOpen());
    EXPECT_TRUE(record.note().isEmpty());
    EXPECT_TRUE(record.add(solvedGame("2026-12-17", 60)).isEmpty());
    // No file set aside and no journal remains beside the record.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"record.sqlite"});
}

TEST(GameRecordTest, MakesTheDataFolderWhenItIsMissing)
{
    const TempDir dir;
    // Two folder levels are missing, so creating just the last one would not be enough.
    GameRecord record(QString::fromStdString((dir.path() / "a" / "b" / "record.sqlite").string()));
    EXPECT_TRUE(record.isOpen());
    EXPECT_TRUE(record.add(solvedGame("2026-12-17", 60)).isEmpty());
}

// A valid record of many games, cut short.
void truncatedRecord(const std::string& path)
{
    { GameRecord record(QString::fromStdString(path)); }
    // The recursive query counts x from 1 to 300 and adds one game for each, with x as its
    // seconds, so the file has many pages to lose. The games table already exists because the
    // GameRecord above was opened and closed first.
    makeDatabase(path, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 300) "
                       "INSERT INTO games (date, puzzle_id, width, height, grade, daily, solved, solved_by_program, "
                       "seconds, hints) SELECT '2026-12-17', '6x6-test', 6, 6, 'easy', 0, 1, 0, x, 0 FROM n");
    // SQLite pages are powers of two from 512 bytes up, so half the file plus 100 bytes ends
    // inside a page: 40,960 bytes would become 20,580. The header at the start survives.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2 + 100);
}

// One way to spoil a record: `make` puts the damaged thing at the given path, and `name` becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

class DamagedRecordTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecordTest, IsKeptAsideWithANoteAndANewRecordBegins)
{
    const TempDir dir;
    const std::string path = (dir.path() / "record.sqlite").string();
    GetParam().make(path);
    // Asked before the record opens, because opening moves the damaged thing away and puts a new
    // file at this path. A folder has no bytes to compare, so for it only the kind is checked
    // later.
    const bool wasFile = std::filesystem::is_regular_file(path);
    const std::vector<std::uint8_t> before = wasFile ? readAll(path) : std::vector<std::uint8_t>{};

    GameRecord record(QString::fromStdString(path));
    EXPECT_TRUE(record.note().contains("kept as record-damaged-1.sqlite")) << record.note().toStdString();
    ASSERT_TRUE(record.isOpen());
    EXPECT_TRUE(record.games().empty());
    // The new record must be usable at once, not merely open: it starts empty and takes a game.
    EXPECT_TRUE(record.add(solvedGame("2026-12-17", 60)).isEmpty());
    EXPECT_EQ(record.games().size(), 1u);
    const std::string aside = (dir.path() / "record-damaged-1.sqlite").string();
    if (wasFile)
        EXPECT_EQ(readAll(aside), before);
    else
        EXPECT_TRUE(std::filesystem::is_directory(aside));
}

const DamageCase damageCases[] = {
    {"GarbageBytes",
     [](const std::string& path) { std::ofstream(path) << std::string(3000, 'x') << "not a database"; }},
    {"ShortHeader",
     [](const std::string& path) {
         truncatedRecord(path);
         // Shorter than the 100 bytes of an SQLite header, so not even that can be read whole.
         std::filesystem::resize_file(path, 50);
     }},
    {"Truncated", truncatedRecord},
    {"Folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    {"OtherTables", [](const std::string& path) { makeDatabase(path, "CREATE TABLE notes (text TEXT)"); }},
    {"OtherLayout",
     [](const std::string& path) {
         { GameRecord record(QString::fromStdString(path)); }
         // The tables stay as GameRecord made them; only the layout number changes.
         makeDatabase(path, "PRAGMA user_version = 7");
     }},
    {"ColumnMissing",
     [](const std::string& path) {
         makeDatabase(path, "CREATE TABLE games (id INTEGER PRIMARY KEY, date TEXT);"
                            "PRAGMA application_id = 1280658802; PRAGMA user_version = 1");
     }},
};

// Makes one test per entry, ending in its name, as in
// Cases/DamagedRecordTest.IsKeptAsideWithANoteAndANewRecordBegins/Folder.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecordTest, testing::ValuesIn(damageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(GameRecordTest, ASecondDamagedRecordIsKeptUnderTheNextName)
{
    const TempDir dir;
    const std::string path = (dir.path() / "record.sqlite").string();
    for (const char* expected : {"record-damaged-1.sqlite", "record-damaged-2.sqlite"}) {
        // Removes nothing on the first pass; on the second it clears the new record that the first
        // pass began, so that garbage can take its place.
        std::filesystem::remove(path);
        std::ofstream(path) << std::string(2000, 'y');
        const GameRecord record(QString::fromStdString(path));
        EXPECT_TRUE(record.note().contains(expected)) << record.note().toStdString();
    }
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"record-damaged-1.sqlite", "record-damaged-2.sqlite", "record.sqlite"}));
}

TEST(GameRecordTest, ARecordThatCannotBeKeptSaysSoAndAddsNothing)
{
    // Its folder's place is taken by a file.
    const TempDir dir;
    // A plain file called data stands where the folder would have to be, so the folder cannot be
    // created.
    const std::string blocked = dir.write("data", {'x'});
    GameRecord record(QString::fromStdString(blocked + "/record.sqlite"));
    EXPECT_FALSE(record.isOpen());
    EXPECT_TRUE(record.note().startsWith("The record of games cannot be kept")) << record.note().toStdString();
    // A non-empty string is the failure message; the reading calls below give empty answers
    // instead of failing.
    EXPECT_FALSE(record.add(solvedGame("2026-12-17", 60)).isEmpty());
    EXPECT_TRUE(record.games().empty());
    EXPECT_EQ(record.bestSeconds(6, 6, "easy"), std::nullopt);
}

TEST(GameRecordTest, ARecordHeldByAnotherProgramIsLeftWhereItIs)
{
    const TempDir dir;
    {
        GameRecord record(recordIn(dir));
        record.add(solvedGame("2026-12-17", 60));
    }
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(recordIn(dir));
        ASSERT_TRUE(holder.open());
        // An exclusive transaction keeps other connections from reading the file as well as from
        // writing it.
        QSqlQuery(holder).exec("BEGIN EXCLUSIVE");
        {
            // A locked file cannot be read, yet it is not damaged, so it must be told apart and
            // not moved: its holder still uses it.
            const GameRecord record(recordIn(dir));
            EXPECT_FALSE(record.isOpen());
            EXPECT_TRUE(record.note().startsWith("The record of games is in use")) << record.note().toStdString();
        }
        QSqlQuery(holder).exec("ROLLBACK");
        holder.close();
    }
    // Qt wants every QSqlDatabase copy gone before its connection is removed, hence the block
    // around `holder`.
    QSqlDatabase::removeDatabase("holder");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "record-damaged-1.sqlite"));
    // The game added before the lock is still there once the lock is released.
    EXPECT_EQ(GameRecord(recordIn(dir)).games().size(), 1u);
}

TEST(GameRecordTest, LivesInTheProgramsDataFolder)
{
    // Qt builds this folder from the application's name, so the expected path is computed rather
    // than written out.
    EXPECT_EQ(recordFilePath(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/record.sqlite");
}

}  // namespace
}  // namespace lum::test
