// The puzzle of the day: the week's plan, the calendar's arithmetic and the seed of a date.
#include "core/daily.h"

#include <cstdio>
#include <random>


namespace lum {

namespace {

struct DayPlan {
    int side;
    Grade grade;
};

// Monday to Sunday.
constexpr DayPlan week[7] = {
    {6, Grade::easy},   {7, Grade::easy},   {7, Grade::medium}, {8, Grade::medium},
    {9, Grade::medium}, {9, Grade::hard},   {10, Grade::hard},
};

bool leapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(int year, int month)
{
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : lengths[month - 1];
}

// The seed of a date: its day number, mixed so that neighbouring days share no pattern.
std::uint32_t dateSeed(const CivilDate& date)
{
    // Unsigned arithmetic wraps, so a date before 1970, whose day number is negative, still gives
    // a defined seed. Changing any constant or shift here changes the puzzle of every date.
    std::uint64_t x = static_cast<std::uint64_t>(daysSinceEpoch(date)) + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(x ^ (x >> 31));
}

}  // namespace

std::optional<CivilDate> dateNamed(std::string_view text)
{
    // The length is tested first, so the fixed positions read below all lie inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const CivilDate date{digits(0, 4), digits(5, 2), digits(8, 2)};
    // The month's range must be tested before monthLength, which uses month - 1 as an index.
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1
        || date.day > monthLength(date.year, date.month))
        return std::nullopt;
    return date;
}

std::string dateText(const CivilDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

long daysSinceEpoch(const CivilDate& date)
{
    // Years counted from March, so that the leap day ends a year; eras of 400 years.
    const long year = date.year - (date.month <= 2);
    // Division truncates towards zero; taking off 399 first rounds negative years down, so year -1
    // falls in era -1 as its year 399.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    // Days before the month, with March as 0: April gives (153 + 2) / 5 = 31, May (306 + 2) / 5 =
    // 61, January (1530 + 2) / 5 = 306.
    const long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01, era 4 and day 135080 of it give 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

int weekday(const CivilDate& date)
{
    // 1970-01-01 was a Thursday.
    const long days = daysSinceEpoch(date) + 3;
    // The remainder of a negative number is negative or zero, hence the second step: 1969-12-28
    // has days = -1, which becomes 6, a Sunday.
    return static_cast<int>(((days % 7) + 7) % 7);
}

DailyRequest dailyRequest(const CivilDate& date)
{
    const DayPlan plan = week[weekday(date)];
    PuzzleRequest request;
    request.columns = plan.side;
    request.rows = plan.side;
    request.grade = plan.grade;
    return {request, dateSeed(date)};
}

std::optional<BoardState> dailyPuzzle(const CivilDate& date, FastSearch& search, const SearchLimits& limits)
{
    const DailyRequest daily = dailyRequest(date);
    for (std::uint32_t seed = daily.seed;; ++seed) {
        // A fresh generator for each seed keeps an attempt independent of the draws made by those
        // before it.
        std::mt19937 rng(seed);
        const std::optional<BoardState> puzzle = generatePuzzle(daily.request, rng, search, limits);
        if (!puzzle) {
            // An empty result alone does not tell a stop from a seed that gave nothing, so the
            // poll is asked before moving on.
            if (limits.poll && limits.poll(0))
                return std::nullopt;
            continue;
        }
        // Counting up to 2 is enough to tell a single solution from several.
        const SolutionCount count = search.count(*puzzle, 2, limits);
        if (count.stopped)
            return std::nullopt;
        if (count.found == 1)
            return puzzle;
    }
}

}  // namespace lum
