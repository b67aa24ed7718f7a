// The presets and the grades a board's size fits: the table's entries, the reason a request that no
// seed can meet is turned down, and a small board's medium and hard puzzles on every seed.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "core/board.h"
#include "core/generate.h"
#include "core/grade.h"
#include "core/graded_generate.h"
#include "core/path_board.h"
#include "core/presets.h"
#include "tests/support/board_search.h"
#include "tests/support/test_seed.h"

using namespace lum;

TEST(Presets, EachIsAGradedRequestTheGeneratorTakes)
{
    for (const Preset& preset : presets) {
        const PuzzleRequest request = presetRequest(preset);
        EXPECT_EQ(requestProblem(request), "") << presetName(preset);
        EXPECT_EQ(request.grade, preset.grade) << presetName(preset);
    }
    EXPECT_EQ(presetName(presets[2]), "6 x 6 medium");
}

TEST(Presets, ABoardNarrowerThanFourCellsIsTurnedDownForMediumAndHardWithTheReason)
{
    const struct {
        int columns, rows;
        Grade grade;
        bool fits;
    } cases[] = {
        {3, 3, Grade::easy, true},    {3, 3, Grade::medium, false}, {3, 3, Grade::hard, false},
        {3, 10, Grade::medium, false}, {10, 3, Grade::hard, false}, {4, 4, Grade::medium, true},
        {4, 10, Grade::hard, true},   {10, 10, Grade::hard, true},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.columns) + " x " + std::to_string(c.rows) + " " + gradeName(c.grade);
        EXPECT_EQ(gradeFits(c.columns, c.rows, c.grade), c.fits) << what;
        PuzzleRequest request;
        request.columns = c.columns;
        request.rows = c.rows;
        request.grade = c.grade;
        EXPECT_EQ(requestProblem(request), c.fits ? "" : "a board narrower than 4 cells makes only easy puzzles")
            << what;
        if (!c.fits) {
            std::mt19937 rng(1);
            EXPECT_FALSE(generatePuzzle(request, rng, test::testSearch())) << what;
        }
    }
}

// The smallest board that fits medium and hard puzzles has few paths, and the easy rules solve most
// of its puzzles: every seed still gives one of the grade.
TEST(Presets, FourByFourMediumAndHardTurnUpOnTwentySeedsInARow)
{
    const unsigned first = test::testSeed();
    for (Grade grade : {Grade::medium, Grade::hard})
        for (unsigned seed = first; seed != first + 20; ++seed) {
            std::mt19937 rng(seed);
            const std::optional<BoardState> puzzle = generateGradedPuzzle(4, 4, grade, rng);
            ASSERT_TRUE(puzzle) << gradeName(grade) << ", seed " << seed;
            PathBoard board;
            board.load(*puzzle);
            EXPECT_EQ(gradePuzzle(board, test::testTables()).grade, grade) << "seed " << seed;
        }
}
