// Every preset, every grade the random puzzle dialog offers on its narrowest boards, and the puzzle
// of every day of a week make their puzzle on 20 seeds in a row. Slow (ten minutes or so, most of it
// the 10 x 10 presets), so ctest runs it under the label "slow"; LUM_SWEEP_ALL=1 sweeps every board
// size the dialog offers a grade for (an hour or more).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/daily.h"
#include "core/grade.h"
#include "core/graded_generate.h"
#include "core/path_board.h"
#include "core/presets.h"
#include "tests/support/board_search.h"
#include "tests/support/test_seed.h"

using namespace lum;

namespace {

// Makes a puzzle of the preset's size and grade on 20 seeds from `first`, each of that grade.
void twentyInARow(const Preset& preset, unsigned first)
{
    for (unsigned seed = first; seed != first + 20; ++seed) {
        std::mt19937 rng(seed);
        const std::optional<BoardState> puzzle = generateGradedPuzzle(preset.columns, preset.rows, preset.grade, rng);
        ASSERT_TRUE(puzzle) << presetName(preset) << ", seed " << seed;
        PathBoard board;
        board.load(*puzzle);
        EXPECT_EQ(gradePuzzle(board, test::testTables()).grade, preset.grade) << presetName(preset) << ", seed " << seed;
    }
}

}  // namespace

TEST(GeneratorSweep, EveryPresetOnTwentySeedsInARow)
{
    const unsigned first = test::testSeed();
    for (const Preset& preset : presets)
        twentyInARow(preset, first);
}

TEST(GeneratorSweep, EveryGradeTheDialogOffersOnTwentySeedsInARow)
{
    const unsigned first = test::testSeed();
    const char* all = std::getenv("LUM_SWEEP_ALL");
    const bool everySize = all && std::string(all) == "1";
    for (int columns = minSize; columns <= maxSize; ++columns)
        for (int rows = minSize; rows <= maxSize; ++rows) {
            // The narrowest boards that fit a grade are where it is scarcest.
            if (!everySize && std::min(columns, rows) > narrowestGradedSide)
                continue;
            for (Grade grade : {Grade::easy, Grade::medium, Grade::hard})
                if (gradeFits(columns, rows, grade))
                    twentyInARow({columns, rows, grade}, first);
        }
}

TEST(GeneratorSweep, ThePuzzleOfEveryDayOfAWeekHasItsGradeAndOneSolution)
{
    for (int day = 21; day <= 27; ++day) {
        const CivilDate date{2026, 12, day};
        const std::optional<BoardState> puzzle = dailyPuzzle(date, test::testSearch());
        ASSERT_TRUE(puzzle) << dateText(date);
        EXPECT_EQ(test::testSearch().count(*puzzle, 2).found, 1) << dateText(date);
        PathBoard board;
        board.load(*puzzle);
        EXPECT_EQ(gradePuzzle(board, test::testTables()).grade, dailyRequest(date).request.grade) << dateText(date);
    }
}
