// The seed of a randomised test: fresh each run, printed, and taken from LUM_TEST_SEED to replay one.
#pragma once

namespace lum::test {

// LUM_TEST_SEED when it is set to a number, else a fresh random seed; either way it is printed on
// standard error with the line that replays it, before the test uses it.
unsigned testSeed();

}  // namespace lum::test
