// The presets' names and requests.
#include "core/presets.h"

namespace lum {

std::string presetName(const Preset& preset)
{
    // Starting from a std::string makes each + a string concatenation.
    return std::to_string(preset.columns) + " x " + std::to_string(preset.rows) + " " + gradeName(preset.grade);
}

PuzzleRequest presetRequest(const Preset& preset)
{
    // Any field other than size and grade keeps what PuzzleRequest's own initialisation gives it.
    PuzzleRequest request;
    request.columns = preset.columns;
    request.rows = preset.rows;
    request.grade = preset.grade;
    return request;
}

}  // namespace lum
