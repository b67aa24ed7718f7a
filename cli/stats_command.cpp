// lum-cli stats: the figures of the record of games that the window keeps, read without changing it.
#include <iomanip>
#include <sstream>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/printable_name.h"
#include "game/clock_text.h"
#include "game/record_reading.h"
#include "game/result_line.h"
#include "game/statistics.h"

namespace lum::cli {

namespace {

// Prints the figures worked out from the record of games, as aligned text or as one line of JSON.
// statsCommand reads the record, stops with an error if it is unreadable, and otherwise has
// statisticsOf turn the games and today's local date into one Statistics value. writeText or
// writeJson then formats that value without working out any figures of its own. A missing time
// stays distinct from zero: a dash in the text, null in the JSON.
std::string timeOrDash(const std::optional<int>& seconds)
{
    return seconds ? clockText(*seconds) : "-";
}

// "6x6 easy", or "6x6" when the grade is not known: the keys of "best".
std::string sizeKey(const SizeGradeFigures& size)
{
    // to_string has to come first: 'x' then joins a string, while an int plus 'x' would add the
    // character's code.
    const std::string key = std::to_string(size.columns) + 'x' + std::to_string(size.rows);
    return size.grade.empty() ? key : key + ' ' + size.grade;
}

std::string jsonNumber(const std::optional<int>& value)
{
    return value ? std::to_string(*value) : "null";
}

void writeText(const Statistics& statistics, std::ostream& out)
{
    out << "Games played: " << statistics.played << '\n'
        << "Solved: " << statistics.solved << " (by lum: " << statistics.solvedByProgram << ")\n"
        << "Daily streak: " << statistics.streak << " (longest: " << statistics.longestStreak << ")\n";
    // Without any size entry the text ends after the three totals, and the heading of the last
    // games is left out too.
    if (statistics.bySizeAndGrade.empty())
        return;
    // setw holds for one item only, while left and right stay set, so each column states its width
    // again. The widths 17, 7, 8, 8 and 8 must match those of the rows below.
    out << '\n' << std::left << std::setw(17) << "Size" << std::right << std::setw(7) << "Played" << std::setw(8)
        << "Solved" << std::setw(8) << "Best" << std::setw(8) << "Median" << '\n';
    for (const SizeGradeFigures& size : statistics.bySizeAndGrade)
        out << std::left << std::setw(17) << sizeAndGradeText(size.columns, size.rows, size.grade) << std::right
            << std::setw(7) << size.played << std::setw(8) << size.solved << std::setw(8)
            << timeOrDash(size.bestSeconds) << std::setw(8) << timeOrDash(size.medianSeconds) << '\n';
    out << "\nLast games:\n";
    for (const FinishedGame& game : statistics.lastGames)
        out << "  " << gameSummary(game) << (game.daily ? " (puzzle of the day)" : "") << '\n';
}

void writeJson(const Statistics& statistics, std::ostream& out)
{
    out << "{\"played\":" << statistics.played << ",\"solved\":" << statistics.solved
        << ",\"solved_by_program\":" << statistics.solvedByProgram << ",\"streak\":" << statistics.streak
        << ",\"longest_streak\":" << statistics.longestStreak << ",\"best\":{";
    // Empty before the first entry and a comma after it, so no separator leads or trails. A size
    // without a best time is skipped and must leave it unchanged.
    const char* comma = "";
    for (const SizeGradeFigures& size : statistics.bySizeAndGrade)
        if (size.bestSeconds) {
            out << comma << jsonString(sizeKey(size)) << ':' << *size.bestSeconds;
            comma = ",";
        }
    out << "},\"sizes\":[";
    comma = "";
    // Unlike "best" above, this list keeps the sizes without a best time and writes null for it.
    for (const SizeGradeFigures& size : statistics.bySizeAndGrade) {
        out << comma << "{\"columns\":" << size.columns << ",\"rows\":" << size.rows
            << ",\"grade\":" << jsonString(size.grade) << ",\"played\":" << size.played << ",\"solved\":" << size.solved
            << ",\"best\":" << jsonNumber(size.bestSeconds) << ",\"median\":" << jsonNumber(size.medianSeconds) << '}';
        comma = ",";
    }
    out << "],\"last_games\":[";
    comma = "";
    for (const FinishedGame& game : statistics.lastGames) {
        // boolalpha writes bool values as true and false, which JSON needs instead of 1 and 0. The
        // flag outlasts the statement, so it is switched off again.
        out << comma << "{\"date\":" << jsonString(game.date) << ",\"puzzle_id\":" << jsonString(game.puzzleId)
            << ",\"columns\":" << game.columns << ",\"rows\":" << game.rows << ",\"grade\":" << jsonString(game.grade)
            << ",\"daily\":" << std::boolalpha << game.daily << ",\"solved\":" << game.solved
            << ",\"solved_by_program\":" << game.solvedByProgram << std::noboolalpha << ",\"seconds\":" << game.seconds
            << ",\"hints\":" << game.hints << '}';
        comma = ",";
    }
    out << "]}\n";
}

}  // namespace

int statsCommand(const StatsOptions& options, std::ostream& out, std::ostream& err)
{
    const std::string path = programRecordPath();
    const RecordReading reading = readRecord(path);
    // Only this outcome is an error; any other goes on with the games the reading holds. Nothing
    // has been written to out yet, so a JSON consumer never gets half a document.
    if (reading.outcome == RecordReadOutcome::unreadable) {
        err << "lum-cli: stats: " << printableName(path) << ": the record of games cannot be read ("
            << reading.problem << ")\n";
        return exitBadInput;
    }
    const Statistics statistics = statisticsOf(reading.games, localDateToday());
    if (options.json)
        writeJson(statistics, out);
    else
        writeText(statistics, out);
    return exitOk;
}

}  // namespace lum::cli
