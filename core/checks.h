// The two checks that decide whether a puzzle may be played or solved.
#pragma once

namespace lum {

// Finds startCell, endCell and maxNumber and reports whether 1..maxNumber all stand on the board.
// It leaves the three as its scan found them, also when it fails.
bool checkNumbering();

// Checkerboard parity: false when no path through every cell can join the start and the end.
// Runs only after checkNumbering passed.
bool parityPrecheck();

}  // namespace lum
