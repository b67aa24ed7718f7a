// The puzzle of the day: one puzzle for each calendar date, the same for everyone, made from the
// date alone. Easy on Mondays, rising to hard on Sundays, 6 x 6 to 10 x 10 across the week.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/fast_search.h"
#include "core/generate.h"
#include "core/search_limits.h"

namespace lum {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    int year;   // 1..9999
    int month;  // 1..12
    int day;    // 1..the month's length

    bool operator==(const CivilDate& o) const { return year == o.year && month == o.month && day == o.day; }
};

// The date of "2026-12-17" (four-digit year, two-digit month and day); nothing for text that is no
// such date, such as "2026-02-30".
std::optional<CivilDate> dateNamed(std::string_view text);

// "2026-12-17".
std::string dateText(const CivilDate& date);

// Days since 1970-01-01 (negative before it), by the calendar's arithmetic alone.
long daysSinceEpoch(const CivilDate& date);

// 0 for Monday up to 6 for Sunday.
int weekday(const CivilDate& date);

// What the generator is asked for on a date, and the seed of its random choices.
struct DailyRequest {
    PuzzleRequest request;
    std::uint32_t seed;
};

DailyRequest dailyRequest(const CivilDate& date);

// The puzzle of the day: the graded puzzle of dailyRequest, checked by the solution counter to have
// exactly one solution (should a seed give nothing, the seeds after it are tried in turn, the same
// for everyone); `search` counts. Nothing only when the poll of `limits` stopped it. Reads no
// globals, so it may run on any thread.
[[nodiscard]] std::optional<BoardState> dailyPuzzle(const CivilDate& date, FastSearch& search,
                                                    const SearchLimits& limits = {});

}  // namespace lum
