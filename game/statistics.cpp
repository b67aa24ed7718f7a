// The figures of the record of games.
#include "game/statistics.h"

#include <QDate>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace lum {

namespace {

// Where a grade stands in the table: easy, medium, hard, then any other and the unknown.
int gradeRank(const std::string& grade)
{
    static const char* const grades[] = {"easy", "medium", "hard"};
    const auto found = std::find(std::begin(grades), std::end(grades), grade);
    return grade.empty() ? 4 : static_cast<int>(found - std::begin(grades));
}

// The day number of a YYYY-MM-DD date, or nothing when it is no such date.
std::optional<qint64> dayOf(const std::string& date)
{
    const QDate parsed = QDate::fromString(QString::fromStdString(date), Qt::ISODate);
    if (!parsed.isValid() || date.size() != 10)
        return std::nullopt;
    return parsed.toJulianDay();
}

// The current and the longest run of consecutive days among `days`; the current one ends today or
// yesterday, else there is none.
std::pair<int, int> streaksOf(const std::set<qint64>& days, qint64 today)
{
    int longest = 0;
    int run = 0;
    std::map<qint64, int> runEndingAt;
    for (auto day = days.begin(); day != days.end(); ++day) {
        run = day != days.begin() && *std::prev(day) == *day - 1 ? run + 1 : 1;
        runEndingAt[*day] = run;
        longest = std::max(longest, run);
    }
    for (const qint64 end : {today, today - 1})
        if (const auto found = runEndingAt.find(end); found != runEndingAt.end())
            return {found->second, longest};
    return {0, longest};
}

void addTimes(SizeGradeFigures& figures, std::vector<int> times)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    figures.bestSeconds = times.front();
    figures.medianSeconds = times[(times.size() - 1) / 2];
}

}  // namespace

Statistics statisticsOf(const std::vector<FinishedGame>& games, const std::string& today)
{
    Statistics statistics;
    using Key = std::tuple<int, int, int, std::string>;  // area, columns, grade's rank, grade
    std::map<Key, SizeGradeFigures> figures;
    std::map<Key, std::vector<int>> times;
    std::set<qint64> dailyDays;
    for (const FinishedGame& game : games) {
        ++statistics.played;
        statistics.solved += game.solved ? 1 : 0;
        statistics.solvedByProgram += game.solvedByProgram ? 1 : 0;
        const Key key{game.columns * game.rows, game.columns, gradeRank(game.grade), game.grade};
        SizeGradeFigures& size = figures[key];
        size.columns = game.columns;
        size.rows = game.rows;
        size.grade = game.grade;
        ++size.played;
        if (game.solved) {
            ++size.solved;
            times[key].push_back(game.seconds);
            if (const std::optional<qint64> day = dayOf(game.date); day && game.daily)
                dailyDays.insert(*day);
        }
    }
    for (auto& [key, size] : figures) {
        addTimes(size, times[key]);
        statistics.bySizeAndGrade.push_back(size);
    }
    const std::optional<qint64> todayDay = dayOf(today);
    std::tie(statistics.streak, statistics.longestStreak) = streaksOf(dailyDays, todayDay.value_or(0));
    const std::size_t shown = std::min<std::size_t>(games.size(), lastGamesShown);
    statistics.lastGames.assign(games.rbegin(), games.rbegin() + static_cast<std::ptrdiff_t>(shown));
    return statistics;
}

std::string localDateToday()
{
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

}  // namespace lum
