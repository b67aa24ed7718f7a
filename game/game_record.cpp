// The record of games.
#include "game/game_record.h"

#include "game/record_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lum {

using record::Connection;

namespace {

// A name beside `path` that nothing uses yet: record-damaged-1.sqlite, record-damaged-2.sqlite, ...
QString asideName(const QString& path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    for (int n = 1;; ++n) {
        const QString name =
            file.dir().filePath(QString("%1-damaged-%2%3").arg(file.completeBaseName()).arg(n).arg(suffix));
        // An existence test follows links, so a link whose target is gone needs its own test, or
        // its name would pass for free.
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return name;
    }
}

}  // namespace

GameRecord::GameRecord(const QString& path) : path_(path)
{
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool busy = false;
    const QString problem = open(busy);
    if (problem.isEmpty())
        return;
    // Decided before any move, since a held file may be a sound record that another program is
    // using.
    if (busy) {
        note_ = "The record of games is in use by another program: " + problem + ".";
        return;
    }
    note_ = moveAside(problem);
    if (note_.isEmpty())
        return;
    // A second failure replaces the note from moveAside().
    if (const QString again = open(busy); !again.isEmpty())
        note_ = "The record of games cannot be kept: " + again + ".";
}

// Defined where Connection is complete, because unique_ptr needs the full type to delete it.
GameRecord::~GameRecord() = default;

// Works on a local connection and gives it to connection_ only after the checks pass and the table
// exists. A failure before that destroys the local one, closing the file before the constructor
// tries to rename it.
QString GameRecord::open(bool& busy)
{
    busy = false;
    connection_.reset();
    const QFileInfo file(path_);
    if (file.exists() && !file.isFile())
        return "not a file";
    auto connection = std::make_unique<Connection>(path_, Connection::Access::readWrite);
    if (!connection->problem().isEmpty())
        return connection->problem();
    const record::Check check = record::checkDatabase(connection->database());
    busy = check.contents == record::Contents::busy;
    if (check.contents == record::Contents::other || busy)
        return check.problem;
    if (check.contents == record::Contents::nothing)
        if (const QString problem = record::createGamesTable(connection->database()); !problem.isEmpty())
            return problem;
    connection_ = std::move(connection);
    return {};
}

// SQLite finds a journal by its database's name, so one left at the old path could be taken for
// the new record's. It therefore moves under the same new name as the file.
QString GameRecord::moveAside(const QString& problem)
{
    const QString aside = asideName(path_);
    if (!QDir().rename(path_, aside))
        return "The record of games cannot be kept: " + problem + ".";
    // A journal left beside a damaged file belongs to it.
    if (QFileInfo::exists(path_ + "-journal"))
        QDir().rename(path_ + "-journal", aside + "-journal");
    return "The record of games could not be read (" + problem + "); it was kept as " + QFileInfo(aside).fileName()
         + " and a new record begun.";
}

QString GameRecord::add(const FinishedGame& game)
{
    if (!connection_)
        return "no record of games";
    // A copied handle refers to the same connection; addGame() needs one it can modify.
    QSqlDatabase database = connection_->database();
    return record::addGame(database, game);
}

std::vector<FinishedGame> GameRecord::games() const
{
    QString problem;
    if (!connection_)
        return {};
    // The problem is dropped, so a failed read looks the same as an empty record.
    return record::readGames(connection_->database(), problem).value_or(std::vector<FinishedGame>{});
}

std::optional<int> GameRecord::bestSeconds(int columns, int rows, const std::string& grade) const
{
    if (!connection_)
        return std::nullopt;
    return record::bestSeconds(connection_->database(), columns, rows, grade);
}

QString recordFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("record.sqlite");
}

}  // namespace lum
