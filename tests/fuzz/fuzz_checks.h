// What the fuzz targets share: a broken promise aborts with a line saying what went wrong, a
// search's outcome must be sound, and the board's save image must read back as the same board.
#pragma once

#include <cstdint>

namespace lum::fuzz {

// Unless `promise` holds, writes "lum fuzz: " and `what` on standard error and aborts.
void require(bool promise, const char* what);

// What any search may leave in the cells for its status: a sound path; one through every cell by
// the rules when solved; no path fields when there is no solution; a path from the start when a
// bound stopped it.
void requireSoundOutcome(std::uint8_t status);

// Packs the board, loads the bytes again and requires the same sizes and cells back.
void requireSaveImageReadsBack();

}  // namespace lum::fuzz
