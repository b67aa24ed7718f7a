// The record's database file as Qt SQL sees it: one connection, the games table, the check that a
// file holds a record of games, and reading and adding its rows. Shared by GameRecord, which keeps
// the record, and readRecord, which only reads it.
#pragma once

#include "game/finished_game.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QCoreApplication;

namespace lum::record {

// One named connection to a database file, removed with the object. Qt SQL needs an application
// object for its drivers: when there is none (lum-cli), the connection makes one for its lifetime.
class Connection {
public:
    enum class Access { readWrite, readOnly };
    Connection(const QString& path, Access access);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The opened database; empty problem when it opened.
    QSqlDatabase database() const;
    const QString& problem() const { return problem_; }

private:
    std::unique_ptr<QCoreApplication> host_;  // made when there was no application object
    QString name_;
    QString problem_;
};

// What a database holds.
enum class Contents {
    games,    // a record of games
    nothing,  // no table yet: a new file, ready for the games table
    other,    // damaged, not a database, or another program's tables
    busy,     // held by another program longer than the wait for it: not known, and not to be set aside
};

struct Check {
    Contents contents;
    QString problem;  // for `other`: what is wrong, in a few words
};

// Looks at every page of the database and at its tables.
Check checkDatabase(const QSqlDatabase& database);

// Makes the games table in a database that has none; the problem, or an empty string.
QString createGamesTable(const QSqlDatabase& database);

// Every game, oldest first; nothing when they cannot be read, with `problem` saying why.
std::optional<std::vector<FinishedGame>> readGames(const QSqlDatabase& database, QString& problem);

// Adds the game as one transaction; the problem, or an empty string.
QString addGame(QSqlDatabase& database, const FinishedGame& game);

// The best time the player took to solve a puzzle of that size and grade; nothing before the first.
std::optional<int> bestSeconds(const QSqlDatabase& database, int columns, int rows, const std::string& grade);

}  // namespace lum::record
