// One finished or abandoned game, as the record of games keeps it.
#pragma once

#include <string>

namespace lum {

struct FinishedGame {
    std::string date;      // the local date the game ended, YYYY-MM-DD
    std::string puzzleId;  // the puzzle's ID
    int columns = 0;
    int rows = 0;
    std::string grade;     // "easy", "medium", "hard", or empty when not known
    bool daily = false;    // whether it was the puzzle of the day
    bool solved = false;   // whether the player solved it (false: abandoned, or solved by the program)
    bool solvedByProgram = false;
    int seconds = 0;       // the player's clock when the game ended
    int hints = 0;         // hints taken
};

}  // namespace lum
