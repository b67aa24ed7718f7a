// Writing and reading puzzle IDs.
#include "io/puzzle_id.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "core/board.h"

namespace lum {

namespace {

constexpr int longestRun = 26;   // cells one letter of CELLS passes
constexpr int longestGap = 25;   // edges z passes in WALLS
constexpr int highestIdNumber = maxCells;
// The longest ID any board can need: the size, each cell a number of three digits with a '.' between
// two, a '-', then a letter for each inner edge at most (every letter of WALLS passes one edge or more).
constexpr std::size_t longestId = std::char_traits<char>::length("10x10-") + 4 * maxCells - 1 + 1
    + 2 * maxSize * (maxSize - 1);

// An inner edge: a cell and the side (right or down) it shares with the next cell that way.
struct Edge {
    std::uint8_t cell;
    std::uint8_t dir;
};

// The inner edges of a columns x rows board in the order WALLS runs through them.
std::vector<Edge> innerEdges(int columns, int rows)
{
    std::vector<Edge> edges;
    for (int c = 1; c <= columns * rows; ++c) {
        const int x = (c - 1) % columns, y = (c - 1) / columns;
        if (x < columns - 1)
            edges.push_back({static_cast<std::uint8_t>(c), dirRight});
        if (y < rows - 1)
            edges.push_back({static_cast<std::uint8_t>(c), dirDown});
    }
    return edges;
}

char letter(int k)
{
    return static_cast<char>('a' + k);
}

std::string cellsText()
{
    std::string text;
    int run = 0;
    bool afterNumber = false;
    for (int c = 1; c <= boardCells(); ++c) {
        const int number = cells[c].number;
        if (number == 0) {
            if (++run == longestRun) {
                text += letter(longestRun - 1);
                run = 0;
            }
            afterNumber = false;
            continue;
        }
        if (run > 0)
            text += letter(run - 1);
        else if (afterNumber)
            text += '.';
        run = 0;
        text += std::to_string(number);
        afterNumber = true;
    }
    if (run > 0)
        text += letter(run - 1);
    return text;
}

// The WALLS part, or nothing when an edge has its wall on one side only.
std::optional<std::string> wallsText()
{
    std::string text;
    int gap = 0;
    for (const Edge& e : innerEdges(hsize, vsize)) {
        const bool here = cells[e.cell].walls & e.dir;
        const bool there = cells[neighbour(e.cell, e.dir)].walls & opposite[e.dir];
        if (here != there)
            return std::nullopt;
        if (!here) {
            ++gap;
            continue;
        }
        for (; gap >= longestGap; gap -= longestGap)
            text += 'z';
        text += letter(gap);
        gap = 0;
    }
    return text;
}

// Reads the ID into these before anything on the board changes.
struct ParsedId {
    int columns = 0, rows = 0;
    std::array<int, maxCells + 1> numbers{};
    std::vector<Edge> walls;
};

class IdParser {
public:
    explicit IdParser(const std::string& text) : s_(text) {}

    // Empty when the whole text is read into `id`; else what is wrong.
    std::string parse(ParsedId& id)
    {
        if (!readSize(id.columns) || !take('x') || !readSize(id.rows))
            return "it must begin with the size, such as 6x6, with 3 to 10 columns and rows";
        if (!take('-'))
            return "a '-' must follow the size";
        const int count = id.columns * id.rows;
        int cell = 0;
        bool afterNumber = false;
        while (pos_ < s_.size() && s_[pos_] != '-') {
            const char ch = s_[pos_];
            if (ch >= 'a' && ch <= 'z') {
                cell += ch - 'a' + 1;
                ++pos_;
                afterNumber = false;
            } else if (ch == '.' && afterNumber) {
                ++pos_;
                afterNumber = false;
                if (pos_ == s_.size() || !std::isdigit(static_cast<unsigned char>(s_[pos_])))
                    return "a '.' must stand between two numbers";
            } else if (std::isdigit(static_cast<unsigned char>(ch)) && !afterNumber) {
                if (ch == '0')
                    return "numbers run from 1 to " + std::to_string(highestIdNumber);
                int number = 0;
                while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) && number <= highestIdNumber)
                    number = number * 10 + (s_[pos_++] - '0');
                if (number < 1 || number > highestIdNumber)
                    return "numbers run from 1 to " + std::to_string(highestIdNumber);
                if (++cell <= count)
                    id.numbers[cell] = number;
                afterNumber = true;
            } else {
                return unexpected();
            }
            if (cell > count)
                break;
        }
        if (cell != count)
            return "its cells add up to " + std::to_string(cell) + ", not " + std::to_string(count);
        if (take('-')) {
            const std::vector<Edge> edges = innerEdges(id.columns, id.rows);
            std::size_t edge = 0;
            while (pos_ < s_.size()) {
                const char ch = s_[pos_];
                if (ch < 'a' || ch > 'z')
                    return unexpected();
                ++pos_;
                edge += ch == 'z' ? longestGap : ch - 'a';
                if (edge >= edges.size())
                    return "its walls run past the last inner edge";
                if (ch != 'z')
                    id.walls.push_back(edges[edge++]);
            }
        }
        return pos_ == s_.size() ? std::string() : unexpected();
    }

private:
    bool take(char ch)
    {
        if (pos_ < s_.size() && s_[pos_] == ch) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool readSize(int& size)
    {
        if (pos_ + 1 < s_.size() && s_[pos_] == '1' && s_[pos_ + 1] == '0') {
            pos_ += 2;
            size = 10;
        } else if (pos_ < s_.size() && s_[pos_] >= '3' && s_[pos_] <= '9') {
            size = s_[pos_++] - '0';
        } else {
            return false;
        }
        return true;
    }

    // The character at pos_ as it is: a whole UTF-8 sequence for a letter beyond ASCII, such as
    // "character 'é'"; a control character or a byte that is no UTF-8 by its kind.
    std::string unexpected() const
    {
        const unsigned char ch = static_cast<unsigned char>(s_[pos_]);
        std::string shown;
        if (ch < 0x80)
            shown = std::isprint(ch) ? std::string("'") + s_[pos_] + "'" : "a control character";
        else if (const std::size_t length = utf8Length(pos_); length == 0)
            shown = "a byte that is not UTF-8";
        else if (ch == 0xc2 && static_cast<unsigned char>(s_[pos_ + 1]) < 0xa0)
            shown = "a control character";  // U+0080 to U+009F
        else
            shown = "character '" + s_.substr(pos_, length) + "'";
        return "unexpected " + shown + " at position " + std::to_string(pos_ + 1);
    }

    // The length of the well-formed UTF-8 sequence that begins at `at`; 0 when there is none.
    std::size_t utf8Length(std::size_t at) const
    {
        const unsigned char lead = static_cast<unsigned char>(s_[at]);
        const std::size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
            : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
        if (length == 0 || at + length > s_.size())
            return 0;
        const unsigned char second = static_cast<unsigned char>(s_[at + 1]);
        // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are no UTF-8.
        const unsigned char least = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        const unsigned char most = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        if (second < least || second > most)
            return 0;
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(s_[at + k]) & 0xc0) != 0x80)
                return 0;
        return length;
    }

    const std::string& s_;
    std::size_t pos_ = 0;
};

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::optional<std::string> puzzleId()
{
    const std::optional<std::string> walls = wallsText();
    if (!walls)
        return std::nullopt;
    std::string id = std::to_string(hsize) + "x" + std::to_string(vsize) + "-" + cellsText();
    if (!walls->empty())
        id += "-" + *walls;
    return id;
}

IdReading readPuzzleId(const std::string& text)
{
    const std::string id = trimmed(text);
    if (id.empty())
        return {false, "the puzzle ID is empty"};
    if (id.size() > longestId)
        return {false, "it is longer than any puzzle ID can be (" + std::to_string(longestId) + " characters)"};
    ParsedId parsed;
    const std::string problem = IdParser(id).parse(parsed);
    if (!problem.empty())
        return {false, problem};
    resizeBoard(static_cast<std::uint8_t>(parsed.columns), static_cast<std::uint8_t>(parsed.rows));
    for (int c = 1; c <= boardCells(); ++c)
        cells[c].number = static_cast<std::uint8_t>(parsed.numbers[c]);
    for (const Edge& e : parsed.walls)
        setWall(e.cell, e.dir, true);
    return {true, std::string()};
}

}  // namespace lum
