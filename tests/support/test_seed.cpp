// Picking and printing the seed of a randomised test.
#include "tests/support/test_seed.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace lum::test {

unsigned testSeed()
{
    unsigned seed = 0;
    const char* given = std::getenv("LUM_TEST_SEED");
    char* end = nullptr;
    if (given != nullptr && *given != '\0')
        seed = static_cast<unsigned>(std::strtoul(given, &end, 10));
    // end stays null when the variable is unset or empty, and stops at the first unread character
    // otherwise, so "12x" draws a random seed instead of using 12.
    if (end == nullptr || *end != '\0')
        seed = std::random_device{}();
    std::cerr << "seed " << seed << " (replay with LUM_TEST_SEED=" << seed << ")\n";
    return seed;
}

}  // namespace lum::test
