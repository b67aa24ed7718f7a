// Copying the board for the path searches, and counting a run's work.
#include "core/path_board.h"

namespace lum {

void PathBoard::load(const BoardState& board)
{
    const int width = board.hsize;
    count = width * board.vsize;
    columns = width;
    start = board.startCell;
    end = board.endCell;
    top = board.maxNumber;
    const int delta[4] = {1, -width, -1, width};
    for (int i = 0; i <= count; ++i) {
        number[i] = i == 0 ? 0 : board.cells[i].number;
        for (int k = 0; k < 4; ++k)
            step[i][k] = i == 0 || (board.cells[i].walls & compass[k]) ? 0 : static_cast<std::uint8_t>(i + delta[k]);
        colour[i] = static_cast<std::int8_t>(((i - 1) % width + (i - 1) / width) % 2 == 0 ? 1 : -1);
    }
    // The border walls stand on the border cells, so a neighbour across an edge open on its side
    // alone is on the board.
    oneWay = false;
    for (int i = 0; i <= count; ++i)
        for (int k = 0; k < 4; ++k) {
            const int across = i + delta[k];
            const bool back = i != 0 && across >= 1 && across <= count && step[across][backward(k)] == i;
            link[i][k] = step[i][k] != 0 || back ? static_cast<std::uint8_t>(across) : 0;
            oneWay = oneWay || (step[i][k] != 0) != back;
        }
}

bool RunBudget::spend()
{
    if (stopped_ || (limits_.maxNodes != 0 && used_ >= limits_.maxNodes) ||
        ((used_ & 4095) == 0 && limits_.poll && limits_.poll(used_)))
        stopped_ = true;
    else
        ++used_;
    return stopped_;
}

bool RunBudget::interrupted()
{
    if (!stopped_ && limits_.poll && limits_.poll(used_))
        stopped_ = true;
    return stopped_;
}

}  // namespace lum
