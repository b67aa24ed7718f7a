// Test helpers for the record of games.
#include "tests/game/record_fixtures.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <sstream>
#include <stdexcept>

namespace lum::test {

FinishedGame solvedGame(const std::string& date, int seconds, bool daily)
{
    // `solvedByProgram` is not set here and keeps the default of `FinishedGame`; a test that needs
    // it changes the returned copy.
    FinishedGame game;
    game.date = date;
    game.puzzleId = "6x6-test";
    game.columns = 6;
    game.rows = 6;
    game.grade = "easy";
    game.daily = daily;
    game.solved = true;
    game.seconds = seconds;
    return game;
}

void makeDatabase(const std::string& path, const std::string& statements)
{
    {
        // The inner block destroys the query and the database handle before `removeDatabase`,
        // since Qt wants no handle of a connection in use when it is removed.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        database.setDatabaseName(QString::fromStdString(path));
        if (!database.open())
            throw std::runtime_error("fixture database not opened");
        std::istringstream lines(statements);
        std::string statement;
        QSqlQuery query(database);
        // The text is cut at every semicolon, so a statement cannot hold one inside a string.
        // Pieces of only spaces and line ends, such as the one after a last semicolon, are
        // skipped.
        while (std::getline(lines, statement, ';'))
            if (statement.find_first_not_of(" \n") != std::string::npos && !query.exec(QString::fromStdString(statement)))
                throw std::runtime_error("fixture statement failed: " + statement);
        database.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

}  // namespace lum::test
