// Random paths by "backbite" moves: an end of the path bites a neighbouring cell of the path and
// the piece between them turns round. Starting from a zigzag through the rows, enough moves leave
// a path that is not recognisably the zigzag.
#include "core/random_path.h"

#include <algorithm>

namespace lum {

std::vector<std::uint8_t> randomPath(int columns, int rows, std::mt19937& rng)
{
    const int count = columns * rows;
    std::vector<std::uint8_t> path;
    for (int y = 0; y < rows; ++y)
        for (int i = 0; i < columns; ++i) {
            const int x = y % 2 == 0 ? i : columns - 1 - i;
            path.push_back(static_cast<std::uint8_t>(y * columns + x + 1));
        }
    std::vector<int> place(count + 1);
    auto renumber = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            place[path[i]] = i;
    };
    renumber(0, count - 1);
    const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, -1, 0, 1};
    for (int move = count * count; move > 0; --move) {
        const bool front = rng() % 2 == 0;
        const int endCell = path[front ? 0 : count - 1] - 1;
        const int d = static_cast<int>(rng() % 4);
        const int x = endCell % columns + dx[d], y = endCell / columns + dy[d];
        if (x < 0 || x >= columns || y < 0 || y >= rows)
            continue;
        const int i = place[y * columns + x + 1];
        if (front && i > 1) {
            std::reverse(path.begin(), path.begin() + i);
            renumber(0, i - 1);
        } else if (!front && i < count - 2) {
            std::reverse(path.begin() + i + 1, path.end());
            renumber(i + 1, count - 1);
        }
    }
    return path;
}

bool pathJoins(const std::vector<std::uint8_t>& path, std::uint8_t a, std::uint8_t b)
{
    for (std::size_t i = 1; i < path.size(); ++i)
        if ((path[i - 1] == a && path[i] == b) || (path[i - 1] == b && path[i] == a))
            return true;
    return false;
}

}  // namespace lum
