// The next step of a drawn path as the deduction solver decides it, and its reason in one sentence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/deduction.h"
#include "core/path_board.h"

namespace lum {

struct DeducedStep {
    bool found;          // false: the rules do not decide the next step (or take the board or the path)
    std::uint8_t cell;   // the cell the path goes on to from its last cell
    Deduction reason;    // the deduction that decided it: the step itself, or the last other way ruled out
};

// With the path `drawn` (cells side by side, the start first) taken as edges already used, applies
// the rules level by level until one decides where the path goes from its last cell. Cells already
// on the path are no way on, so a deduction that leaves one way on decides the step. As the rules
// are sound, the step holds in every solution that begins with `drawn`; when no solution does, the
// answer means nothing. Reads no globals.
DeducedStep deduceNextStep(const PathBoard& board, const std::vector<std::uint8_t>& drawn);

// The reason for a deduction in one short sentence that names cells by row and column, one
// template for each rule: "Cell in row 3, column 5 has only two open sides: the path must use both."
std::string reasonText(const PathBoard& board, const Deduction& deduction);

}  // namespace lum
