// The rules a solution path obeys, checked cell by cell, for tests that judge what a search found.
#pragma once

#include <vector>

namespace lum::test {

// Whether `path` (cell indices, start first) is a solution as the searches accept one: every
// board cell once, from the start cell of a passed numbering check; each step through an open
// edge of the cell it leaves (a wall stored on one side only closes the edge for that cell alone);
// never into another 1; into a number only when it is at most the next number due, meeting the
// due number moves it on; the highest number only as the last cell.
bool followsTheRules(const std::vector<int>& path);

}  // namespace lum::test
