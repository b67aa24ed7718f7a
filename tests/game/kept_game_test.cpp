// The kept game's file in a folder of the test's own: a game kept and taken up again gives back its
// puzzle, path, mode and progress; a missing file is a first start; a damaged one is moved aside and
// leaves the board as it was.
#include <gtest/gtest.h>

#include "core/board.h"
#include "core/checks.h"
#include "core/path.h"
#include "game/kept_game.h"
#include "tests/support/puzzle_setup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

using namespace lum;
using lum::test::addWall;
using lum::test::emptyBoard;
using lum::test::numberedBoard;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the board holds the puzzle and path of `kept`: its size and its cells; cells beyond the size
// are what the board before left there.
bool holds(const BoardState& kept)
{
    BoardState now = boardState();
    for (int i = kept.hsize * kept.vsize + 1; i <= maxCells; ++i)
        now.cells[i] = kept.cells[i];
    return sameBoard(now, kept);
}

// The recorded path, read from the start that the numbering check finds.
std::vector<int> pathOnBoard()
{
    checkNumbering();
    return pathCells();
}

KeptGameState someState()
{
    KeptGameState state;
    state.name = "L_walls";
    state.saveFile = "/tmp/L_walls";
    state.playMode = true;
    state.game.puzzleId = "5x4-1r2";
    state.game.columns = 5;
    state.game.rows = 4;
    state.game.grade = "hard";
    state.game.daily = true;
    state.game.hints = 3;
    state.game.milliseconds = 754'321;
    state.game.started = true;
    return state;
}

void expectSameState(const KeptGameState& a, const KeptGameState& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.saveFile, b.saveFile);
    EXPECT_EQ(a.playMode, b.playMode);
    EXPECT_EQ(a.game.puzzleId, b.game.puzzleId);
    EXPECT_EQ(a.game.columns, b.game.columns);
    EXPECT_EQ(a.game.rows, b.game.rows);
    EXPECT_EQ(a.game.grade, b.game.grade);
    EXPECT_EQ(a.game.daily, b.game.daily);
    EXPECT_EQ(a.game.hints, b.game.hints);
    EXPECT_EQ(a.game.milliseconds, b.game.milliseconds);
    EXPECT_EQ(a.game.started, b.game.started);
    EXPECT_EQ(a.game.ended, b.game.ended);
}

class KeptGameTest : public testing::Test {
protected:
    QTemporaryDir data;
    // A folder not made yet: keeping the game makes it.
    KeptGame kept{data.filePath("lum/lum")};
};

}  // namespace

TEST_F(KeptGameTest, AKeptGameIsTakenUpWithItsPuzzlePathModeAndProgress)
{
    // A wall on one side of an edge only, as a hand-made file holds it, and a path of four cells.
    numberedBoard(5, 4, {{1, 1}, {20, 2}});
    addWall(7, dirDown);
    addWall(13, dirRight, lum::test::WallSides::cellOnly);
    setPath({1, 2, 7, 6});
    const BoardState board = boardState();
    const KeptGameState state = someState();
    ASSERT_TRUE(kept.keep(state, true));

    emptyBoard(6, 6);
    const KeptGameReading reading = kept.takeUp();
    ASSERT_EQ(reading.outcome, KeptGameOutcome::resumed);
    EXPECT_TRUE(holds(board));
    EXPECT_EQ(pathOnBoard(), (std::vector<int>{1, 2, 7, 6}));
    expectSameState(reading.state, state);
}

TEST_F(KeptGameTest, ABoardWithNumbersAboveWhatAFileHoldsIsKeptByItsIdAndPath)
{
    // Sixteen numbers along the rows of a 4 x 4 board, with its path half drawn.
    emptyBoard(4, 4);
    const std::vector<std::uint8_t> rows = {1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 16, 15, 14, 13};
    for (std::size_t i = 0; i < rows.size(); ++i)
        cells[rows[i]].number = static_cast<std::uint8_t>(i + 1);
    addWall(6, dirDown);
    setPath({1, 2, 3, 4, 8, 7});
    const BoardState board = boardState();
    KeptGameState state = someState();
    state.playMode = false;
    state.game.ended = true;
    ASSERT_TRUE(kept.keep(state, true));
    EXPECT_TRUE(readFile(kept.filePath()).contains("\"id\""));

    emptyBoard(6, 6);
    const KeptGameReading reading = kept.takeUp();
    ASSERT_EQ(reading.outcome, KeptGameOutcome::resumed);
    EXPECT_TRUE(holds(board));
    expectSameState(reading.state, state);
}

TEST_F(KeptGameTest, APathNotAskedForIsLeftOutAndTheBoardKeepsIt)
{
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    setPath({1, 2, 3});
    ASSERT_TRUE(kept.keep(someState(), false));
    EXPECT_EQ(pathOnBoard().size(), 3u);
    emptyBoard(6, 6);
    ASSERT_EQ(kept.takeUp().outcome, KeptGameOutcome::resumed);
    EXPECT_EQ(cells[9].number, 2);
    EXPECT_EQ(pathOnBoard(), (std::vector<int>{1}));
}

TEST_F(KeptGameTest, NoFileIsAFirstStart)
{
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    const BoardState board = boardState();
    EXPECT_EQ(kept.takeUp().outcome, KeptGameOutcome::none);
    EXPECT_TRUE(sameBoard(boardState(), board));
}

TEST_F(KeptGameTest, ADamagedFileIsMovedAsideAndTheBoardStaysAsItWas)
{
    numberedBoard(5, 4, {{1, 1}, {20, 2}});
    setPath({1, 2, 3});
    ASSERT_TRUE(kept.keep(someState(), true));
    const QByteArray good = readFile(kept.filePath());
    QByteArray wrongVersion = good;
    wrongVersion.replace("\"version\": 1", "\"version\": 2");
    ASSERT_NE(wrongVersion, good);
    QByteArray badPuzzle = good;
    badPuzzle.replace("\"file\": \"", "\"file\": \"AAAA");
    QByteArray brokenPath = good;
    brokenPath.replace("\"file\"", "\"id\": \"5x4-1r2\", \"path\": [1, 3], \"x\"");
    QByteArray pathOverAWall = good;
    pathOverAWall.replace("\"file\"", "\"id\": \"3x3-1g2-a\", \"path\": [1, 2], \"x\"");
    QByteArray negativeClock = good;
    negativeClock.replace("\"milliseconds\": 754321", "\"milliseconds\": -1");
    ASSERT_NE(negativeClock, good);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"truncated", good.left(good.size() / 2)},
        {"empty", QByteArray()},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 18)},
        {"not an object", "[1, 2, 3]"},
        {"wrong version", wrongVersion},
        {"bad puzzle bytes", badPuzzle},
        {"a path that skips a cell", brokenPath},
        {"a path across a wall", pathOverAWall},
        {"a negative clock", negativeClock},
        {"far too large", QByteArray(100'000, ' ') + good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(kept.filePath(), c.bytes);
        numberedBoard(3, 3, {{1, 1}, {9, 2}});
        const BoardState board = boardState();
        const KeptGameReading reading = kept.takeUp();
        EXPECT_EQ(reading.outcome, KeptGameOutcome::damaged);
        EXPECT_TRUE(sameBoard(boardState(), board));
        EXPECT_FALSE(QFile::exists(kept.filePath()));
        EXPECT_EQ(readFile(reading.movedTo), c.bytes);
        QFile::remove(reading.movedTo);
        // Once moved aside, the next start is a first start.
        EXPECT_EQ(kept.takeUp().outcome, KeptGameOutcome::none);
    }
}

TEST_F(KeptGameTest, AFolderInTheFilesPlaceIsMovedAsideAndTheGameIsKeptAgain)
{
    ASSERT_TRUE(QDir().mkpath(kept.filePath() + "/inside"));
    numberedBoard(3, 3, {{1, 1}, {9, 2}});
    EXPECT_FALSE(kept.keep(someState(), true));
    const KeptGameReading reading = kept.takeUp();
    EXPECT_EQ(reading.outcome, KeptGameOutcome::damaged);
    EXPECT_TRUE(QFileInfo(reading.movedTo).isDir());
    EXPECT_TRUE(kept.keep(someState(), true));
    EXPECT_EQ(kept.takeUp().outcome, KeptGameOutcome::resumed);
}
