// The record of games: every finished or abandoned game, kept in an SQLite database in the program's
// data folder, one transaction a game. The window opens it once and adds each game as it ends.
#pragma once

#include "game/finished_game.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lum {

namespace record {
class Connection;
}

class GameRecord {
public:
    // Opens the record at `path`, making the file and its folder when they are missing. A file there
    // that holds no record of games (damaged, truncated, not a database, a folder, other tables) is
    // moved aside, kept for whoever wants to look at it, and a new record begins; note() says so.
    // When even that fails, or another program holds the file longer than the wait for it, the record
    // stays closed and the games are not kept.
    explicit GameRecord(const QString& path);
    ~GameRecord();
    GameRecord(const GameRecord&) = delete;
    GameRecord& operator=(const GameRecord&) = delete;

    bool isOpen() const { return connection_ != nullptr; }
    // What became of a file that was not a record of games, or why there is no record; empty when
    // the record opened as it was.
    const QString& note() const { return note_; }
    const QString& path() const { return path_; }

    // Adds the game in one transaction; the problem, or an empty string when it is kept.
    QString add(const FinishedGame& game);
    // Every game, oldest first; none when the record cannot be read.
    std::vector<FinishedGame> games() const;
    // The best time of a puzzle of that size and grade that the player solved; nothing before the first.
    std::optional<int> bestSeconds(int columns, int rows, const std::string& grade) const;

private:
    QString open(bool& busy);  // the problem, or an empty string; busy: only held by another program
    QString moveAside(const QString& problem);  // the note

    QString path_;
    QString note_;
    std::unique_ptr<record::Connection> connection_;
};

// Where the program keeps its record: record.sqlite in its data folder.
QString recordFilePath();

}  // namespace lum
