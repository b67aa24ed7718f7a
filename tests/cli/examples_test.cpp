// The bundled example puzzles: each one opens and gives the outcome it was made for, with the
// same path from both searches.
#include <gtest/gtest.h>

#include "tests/cli/cli_run.h"

using lum::test::runLumCli;

// Runs lum-cli on the bundled puzzles, so a changed example file or a changed search shows up. The
// step search must take exactly the listed number of tries, which pins the order in which it
// works; the fast search must reach the same status and path. The graded puzzles are held to one
// solution and to the grade in their name.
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
    // Cuts out the text from the path's key to the first closing bracket, leaving aside times and
    // counts that differ between the searches. A line without the key makes substr throw, which
    // fails the test.
    auto pathIn = [](const std::string& json) {
        const std::size_t from = json.find("\"path\":");
        return json.substr(from, json.find(']', from) + 1 - from);
    };
    for (const auto& e : examples) {
        const std::string file = std::string(LUM_EXAMPLES_DIR "/") + e.name;
        const auto step = runLumCli({"solve", "--json", "--engine", "step", file});
        EXPECT_EQ(step.err, "") << e.name;
        // The comma at the end closes the number, so 14 tries can't match 140.
        const std::string outcome = std::string("\"status\":\"") + e.status + "\",\"engine\":\"step\",\"tries\":"
            + std::to_string(e.tries) + ",";
        EXPECT_NE(step.out.find(outcome), std::string::npos) << step.out;
        const auto fast = runLumCli({"solve", "--json", file});
        EXPECT_NE(fast.out.find(std::string("\"status\":\"") + e.status + "\",\"engine\":\"fast\","), std::string::npos)
            << fast.out;
        EXPECT_EQ(pathIn(fast.out), pathIn(step.out)) << e.name;
    }
}

// The graded examples, named L_<size>_<grade>: exactly one solution each, and the grade in the name.
TEST(Examples, EachGradedPuzzleHasExactlyOneSolutionAndItsGrade)
{
    const char* graded[] = {"L_5x5_easy", "L_6x6_easy", "L_8x8_easy", "L_6x6_medium", "L_7x7_medium",
                            "L_9x9_medium", "L_7x7_hard", "L_8x8_hard", "L_10x10_hard"};
    for (const std::string name : graded) {
        const std::string file = std::string(LUM_EXAMPLES_DIR "/") + name;
        const auto count = runLumCli({"count", file});
        EXPECT_EQ(count.status, 0) << count.err;
        EXPECT_EQ(count.out, file + ": 1\n");
        const auto grade = runLumCli({"grade", "--json", file});
        // What follows the last underscore is the grade: L_10x10_hard gives hard.
        const std::string gradeName = name.substr(name.rfind('_') + 1);
        EXPECT_NE(grade.out.find("\"grade\":\"" + gradeName + "\""), std::string::npos) << grade.out;
    }
}
