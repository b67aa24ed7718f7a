// Test helpers for the record of games: games to add, and database files of other kinds.
#pragma once

#include "game/finished_game.h"

#include <string>

namespace lum::test {

// A game with these fields, and the rest of a solved 6 x 6 easy game of no hints.
FinishedGame solvedGame(const std::string& date, int seconds, bool daily = false);

// Makes an SQLite database at `path` with these statements run in it.
void makeDatabase(const std::string& path, const std::string& statements);

}  // namespace lum::test
