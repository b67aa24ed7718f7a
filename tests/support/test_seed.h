// The seed of a randomised test, so that a failing run can be replayed.
#pragma once

#include <cstdint>

namespace lum::test {

// LUM_TEST_SEED when the environment sets it, else a fresh seed; printed either way, as
// "LUM_TEST_SEED=<seed>", for running the test again with the same seed.
std::uint32_t testSeed();

}  // namespace lum::test
