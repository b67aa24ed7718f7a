// The rules of a solution path, checked one step at a time.
#include "tests/support/path_rules.h"

#include "core/board.h"

namespace lum::test {

bool followsTheRules(const std::vector<int>& path)
{
    if (static_cast<int>(path.size()) != boardCells() || path.front() != startCell)
        return false;
    std::vector<bool> seen(boardCells() + 1);
    seen[startCell] = true;
    int expected = 2;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int c = path[i];
        // The range is checked before seen is indexed, so a wrong cell number in the path gives
        // false instead of a read outside the vector.
        if (c < 1 || c > boardCells() || seen[c])
            return false;
        seen[c] = true;
        const auto from = static_cast<std::uint8_t>(path[i - 1]);
        bool joined = false;
        for (std::uint8_t dir : {dirRight, dirUp, dirLeft, dirDown})
            joined = joined || (!(cells[from].walls & dir) && neighbour(from, dir) == c);
        const int n = cells[c].number;
        const bool last = i + 1 == path.size();
        // With 3 due, a second 2 may be entered but a 4 may not. The last comparison refuses the
        // highest number before the end as well as an end without it.
        if (!joined || n == 1 || n > expected || (n == maxNumber) != last)
            return false;
        expected += n == expected;
    }
    return true;
}

}  // namespace lum::test
