// Random clues for tests.
#include "tests/support/random_board.h"

#include <algorithm>

#include "core/board.h"
#include "tests/support/puzzle_setup.h"

namespace lum::test {

std::vector<int> placesAlongPath(int cells, int inner, std::mt19937& rng)
{
    std::vector<int> places = {0, cells - 1};
    // Draws from 1 to cells - 2, so the path needs at least 3 cells. With 9 cells, draws of 4, 2
    // and 4 give the places 0, 2, 4, 8.
    for (int k = 0; k < inner; ++k)
        places.push_back(1 + static_cast<int>(rng() % (cells - 2)));
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

void numberAlong(const std::vector<std::uint8_t>& path, const std::vector<int>& places)
{
    for (std::size_t k = 0; k < places.size(); ++k)
        cells[path[places[k]]].number = static_cast<std::uint8_t>(k + 1);
}

void repeatNumber(int number, int copies, std::mt19937& rng)
{
    // Ends only when every copy is placed, so the board must have at least that many cells without
    // a number.
    while (copies > 0) {
        const int cell = 1 + static_cast<int>(rng() % boardCells());
        if (cells[cell].number == 0) {
            cells[cell].number = static_cast<std::uint8_t>(number);
            --copies;
        }
    }
}

void addRandomWalls(int count, std::mt19937& rng)
{
    for (int k = 0; k < count; ++k) {
        const int cell = 1 + static_cast<int>(rng() % boardCells());
        const std::uint8_t dir = rng() % 2 ? dirRight : dirDown;
        // Border edges already have their wall and are passed over, so fewer than count walls may
        // be added. Only the drawn cell's own side is looked at.
        if (!(cells[cell].walls & dir))
            addWall(cell, dir, static_cast<WallSides>(rng() % 3));
    }
}

}  // namespace lum::test
