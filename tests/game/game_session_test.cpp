// The game in progress: a new puzzle begins a game, the first step starts the clock, a solve by the
// player or by the program ends it once, and a game replaced after a step ends abandoned; each end
// tells the finished game's facts.
#include <gtest/gtest.h>

#include "game/game_session.h"

#include <vector>

using namespace lum;
using namespace std::chrono_literals;

namespace {

class GameSessionTest : public testing::Test {
protected:
    GameSessionTest()
    {
        QObject::connect(&session, &GameSession::finished, [this](const FinishedGame& game) { ended.push_back(game); });
        session.puzzleShown("6x6-1ai2", 6, 6);
    }

    PlayerClock::Milliseconds now{0};
    GameSession session{[this] { return now; }, [] { return std::string("2026-12-17"); }};
    std::vector<FinishedGame> ended;
};

}  // namespace

TEST_F(GameSessionTest, ASolveByThePlayerEndsTheGameOnceWithItsFacts)
{
    session.describePuzzle("6x6-1ai2", "medium", true);
    now += 5s;
    EXPECT_EQ(session.clock().seconds(), 0);
    session.stepTaken();
    now += 40s;
    session.hintTaken();
    session.hintTaken();
    now += 43s;
    session.solvedByPlayer();
    now += 10s;
    session.solvedByPlayer();
    session.solvedByProgram();
    ASSERT_EQ(ended.size(), 1u);
    const FinishedGame& game = ended[0];
    EXPECT_EQ(game.date, "2026-12-17");
    EXPECT_EQ(game.puzzleId, "6x6-1ai2");
    EXPECT_EQ(game.columns, 6);
    EXPECT_EQ(game.rows, 6);
    EXPECT_EQ(game.grade, "medium");
    EXPECT_TRUE(game.daily);
    EXPECT_TRUE(game.solved);
    EXPECT_FALSE(game.solvedByProgram);
    EXPECT_EQ(game.seconds, 83);
    EXPECT_EQ(game.hints, 2);
    EXPECT_EQ(solvedText(game, std::nullopt), "Solved in 1:23 with 2 hints \u00b7 a new best");
    EXPECT_TRUE(session.ended());
    EXPECT_TRUE(session.clock().stopped());
}

TEST_F(GameSessionTest, ASolveByTheProgramEndsTheGameUnsolved)
{
    session.stepTaken();
    now += 7s;
    session.solvedByProgram();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].solved);
    EXPECT_TRUE(ended[0].solvedByProgram);
    EXPECT_EQ(ended[0].seconds, 7);
    // Drawn again afterwards, the puzzle makes no second game.
    session.stepTaken();
    session.solvedByPlayer();
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(GameSessionTest, AnotherPuzzleAfterAStepEndsTheGameAbandonedAndBeginsANewOne)
{
    session.describePuzzle("7x7-1a2", "hard", false);
    session.stepTaken();
    now += 12s;
    session.puzzleShown("7x7-1a2", 7, 7);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].solved);
    EXPECT_FALSE(ended[0].solvedByProgram);
    EXPECT_EQ(ended[0].puzzleId, "6x6-1ai2");
    EXPECT_EQ(ended[0].seconds, 12);
    // The new game: at rest at 0:00, with what was told of its puzzle.
    EXPECT_EQ(session.clock().seconds(), 0);
    EXPECT_FALSE(session.clock().started());
    EXPECT_EQ(session.progress().grade, "hard");
    EXPECT_EQ(session.hints(), 0);
}

TEST_F(GameSessionTest, ReplacingAGameWithoutAStepOrAnEndedOneTellsNothing)
{
    // Solved by the program before a step: no game, but over all the same.
    session.solvedByProgram();
    EXPECT_TRUE(session.ended());
    session.stepTaken();
    EXPECT_FALSE(session.clock().started());
    session.puzzleShown("7x7-1a2", 7, 7);
    session.stepTaken();
    session.solvedByPlayer();
    session.puzzleShown("8x8-1b2", 8, 8);
    // The same puzzle shown again is the same game.
    session.stepTaken();
    now += 3s;
    session.puzzleShown("8x8-1b2", 8, 8);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(session.clock().seconds(), 3);
}

TEST_F(GameSessionTest, ATakenUpGameGoesOnWhereItWasLeft)
{
    session.describePuzzle("6x6-1ai2", "easy", false);
    session.stepTaken();
    session.hintTaken();
    now += 61s;
    const GameProgress kept = session.progress();
    EXPECT_EQ(kept.milliseconds, 61000);
    EXPECT_TRUE(kept.started);
    EXPECT_FALSE(kept.ended);

    GameSession later{[this] { return now; }, [] { return std::string("2026-12-18"); }};
    std::vector<FinishedGame> laterEnded;
    QObject::connect(&later, &GameSession::finished, [&](const FinishedGame& game) { laterEnded.push_back(game); });
    later.resume(kept);
    later.puzzleShown("6x6-1ai2", 6, 6);
    now += 9s;
    later.solvedByPlayer();
    ASSERT_EQ(laterEnded.size(), 1u);
    EXPECT_EQ(laterEnded[0].seconds, 70);
    EXPECT_EQ(laterEnded[0].hints, 1);
    EXPECT_EQ(laterEnded[0].grade, "easy");
    EXPECT_EQ(laterEnded[0].date, "2026-12-18");
}

TEST_F(GameSessionTest, AHeldClockLeavesOutTheTimeThePlayerCouldNotPlay)
{
    session.stepTaken();
    now += 10s;
    session.hold(true);
    now += 100s;
    session.hold(false);
    now += 5s;
    session.solvedByPlayer();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].seconds, 15);
}

TEST(SolvedText, NamesTheHintsTakenAndTheBestTimeBefore)
{
    const struct {
        int hints;
        std::optional<int> bestBefore;
        const char* text;
    } cases[] = {
        {0, std::nullopt, "Solved in 0:42 \u00b7 a new best"},  // the first of its size and grade
        {1, 50, "Solved in 0:42 with 1 hint \u00b7 a new best"},
        {3, 42, "Solved in 0:42 with 3 hints \u00b7 best 0:42"},  // a tie is no new best
        {0, 30, "Solved in 0:42 \u00b7 best 0:30"},
    };
    for (const auto& c : cases) {
        FinishedGame game;
        game.seconds = 42;
        game.hints = c.hints;
        EXPECT_EQ(solvedText(game, c.bestBefore), c.text) << c.hints;
    }
}
