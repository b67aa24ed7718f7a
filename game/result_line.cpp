// The line that shares a finished game.
#include "game/result_line.h"

#include "game/clock_text.h"

namespace lum {

namespace {

// Between the parts of the line: a middle dot with a space either side.
constexpr char separator[] = " \u00b7 ";

}  // namespace

std::string outcomeText(const FinishedGame& game)
{
    if (game.solved)
        return clockText(game.seconds);
    return game.solvedByProgram ? "solved by lum" : "not solved";
}

std::string hintsText(int hints)
{
    if (hints <= 0)
        return "no hints";
    return "with " + std::to_string(hints) + (hints == 1 ? " hint" : " hints");
}

std::string sizeAndGradeText(int columns, int rows, const std::string& grade)
{
    std::string text = std::to_string(columns) + " x " + std::to_string(rows);
    return grade.empty() ? text : text + ' ' + grade;
}

std::string resultLine(const FinishedGame& game)
{
    return "lum " + gameSummary(game);
}

std::string gameSummary(const FinishedGame& game)
{
    return game.date + separator + sizeAndGradeText(game.columns, game.rows, game.grade) + separator
         + outcomeText(game) + separator + hintsText(game.hints) + separator + game.puzzleId;
}

}  // namespace lum
