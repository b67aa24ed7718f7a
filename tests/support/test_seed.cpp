// Seeds for randomised tests.
#include "test_seed.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace lum::test {

std::uint32_t testSeed()
{
    const char* given = std::getenv("LUM_TEST_SEED");
    const std::uint32_t seed =
        given != nullptr && *given != '\0' ? static_cast<std::uint32_t>(std::stoul(given)) : std::random_device{}();
    std::cout << "LUM_TEST_SEED=" << seed << std::endl;
    return seed;
}

}  // namespace lum::test
