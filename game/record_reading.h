// Reading the record of games without changing it, for lum-cli: a record that cannot be read is
// reported, and left where it is for the window to set aside.
#pragma once

#include "game/finished_game.h"

#include <string>
#include <vector>

namespace lum {

enum class RecordReadOutcome {
    read,     // the games, none or more
    missing,  // no record yet: no games
    unreadable,  // damaged, not a record of games, or held by another program; `problem` says why
};

struct RecordReading {
    RecordReadOutcome outcome;
    std::string problem;
    std::vector<FinishedGame> games;  // oldest first
};

RecordReading readRecord(const std::string& path);

// The record the window keeps: record.sqlite in the data folder of the program named "lum".
std::string programRecordPath();

}  // namespace lum
