// The figures of the record of games: played and solved by size and grade, best and median times,
// the daily streak and the last games. Worked out from the games alone, for the window and lum-cli.
#pragma once

#include "game/finished_game.h"

#include <optional>
#include <string>
#include <vector>

namespace lum {

// The games of one size and grade.
struct SizeGradeFigures {
    int columns = 0;
    int rows = 0;
    std::string grade;  // empty when not known
    int played = 0;
    int solved = 0;                      // by the player
    std::optional<int> bestSeconds;      // of the games the player solved; none before the first
    std::optional<int> medianSeconds;    // the same; the lower of the two middle times when they are even
};

struct Statistics {
    int played = 0;            // every game, finished or abandoned
    int solved = 0;            // solved by the player
    int solvedByProgram = 0;
    int streak = 0;            // puzzles of the day solved on consecutive dates up to today or yesterday
    int longestStreak = 0;     // the longest such run ever
    std::vector<SizeGradeFigures> bySizeAndGrade;  // smaller boards first, then easy, medium, hard, unknown
    std::vector<FinishedGame> lastGames;           // the newest first, at most lastGamesShown
};

inline constexpr int lastGamesShown = 20;

// The figures of `games`, given oldest first, on the local date `today` (YYYY-MM-DD). Dates that are
// not YYYY-MM-DD count for nothing in the streaks.
Statistics statisticsOf(const std::vector<FinishedGame>& games, const std::string& today);

// The machine's local date, YYYY-MM-DD.
std::string localDateToday();

}  // namespace lum
