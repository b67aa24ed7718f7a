// Drawing the board as ASCII text.
#include "cli/board_text.h"

#include <cstdio>

#include "cli/commands.h"
#include "core/board.h"
#include "core/path.h"

namespace lum::cli {

namespace {

constexpr int cellWidth = 6;

const TCell& at(int x, int y)
{
    return cells[y * hsize + x + 1];
}

// Whether a wall stands on the boundary above row y (0..vsize), seen from either side.
bool wallAboveRow(int x, int y)
{
    return (y > 0 && (at(x, y - 1).walls & dirDown)) || (y < vsize && (at(x, y).walls & dirUp));
}

// Whether a wall stands on the boundary left of column x (0..hsize), seen from either side.
bool wallLeftOfColumn(int x, int y)
{
    return (x > 0 && (at(x - 1, y).walls & dirRight)) || (x < hsize && (at(x, y).walls & dirLeft));
}

// A cell's text with its digits in columns 2 and 3, so numbers and places on the path line up.
std::string cellText(const std::string& digits, char before, char after)
{
    std::string text(cellWidth, ' ');
    text.replace(4 - digits.size(), digits.size(), digits);
    if (before != ' ') {
        text[3 - digits.size()] = before;
        text[4] = after;
    }
    return text;
}

}  // namespace

std::string boardText()
{
    int order[maxCells + 1] = {};
    const std::vector<int> path = pathCells();
    const bool withPath = path.size() > 1;
    for (std::size_t k = 0; k < path.size(); ++k)
        order[path[k]] = static_cast<int>(k + 1);

    std::string text;
    auto boundaryLine = [&](int y) {
        for (int x = 0; x < hsize; ++x)
            text += '+' + std::string(cellWidth, wallAboveRow(x, y) ? '-' : ' ');
        text += "+\n";
    };
    auto contentLine = [&](int y, auto content) {
        for (int x = 0; x < hsize; ++x)
            text += (wallLeftOfColumn(x, y) ? '|' : ' ') + content(y * hsize + x + 1);
        text += wallLeftOfColumn(hsize, y) ? "|\n" : " \n";
    };
    for (int y = 0; y < vsize; ++y) {
        boundaryLine(y);
        contentLine(y, [](int c) {
            return cells[c].number ? cellText(std::to_string(cells[c].number), '[', ']') : cellText("", ' ', ' ');
        });
        if (withPath)
            contentLine(y, [&](int c) { return cellText(order[c] ? std::to_string(order[c]) : "", ' ', ' '); });
    }
    boundaryLine(vsize);
    return text;
}

}  // namespace lum::cli
