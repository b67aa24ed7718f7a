// The bundled example puzzles: each one opens and gives the outcome it was made for.
#include <gtest/gtest.h>

#include "cli_run.h"

using lum::test::runLumCli;

TEST(Examples, EachBundledPuzzleGivesItsOutcome)
{
    const struct {
        const char* name;
        const char* status;
        int tries;
    } examples[] = {
        {"L_example", "solved", 3449},
        {"L_3x3_three_numbers", "solved", 14},
        {"L_3x3_start_in_the_middle", "solved", 20},
        {"L_3x3_end_below_the_start", "solved", 16},
        {"L_3x3_no_solution", "no solution", 31},
    };
    for (const auto& e : examples) {
        const auto run = runLumCli({"solve", "--json", std::string(LUM_EXAMPLES_DIR "/") + e.name});
        EXPECT_EQ(run.err, "") << e.name;
        const std::string outcome = std::string("\"status\":\"") + e.status + "\",\"tries\":" + std::to_string(e.tries) + ",";
        EXPECT_NE(run.out.find(outcome), std::string::npos) << run.out;
    }
}
