// The record's database file as Qt SQL sees it.
#include "game/record_database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace lum::record {

namespace {

// Marks a database as lum's record of games ("LUMr"), and the layout of its table.
constexpr int applicationId = 0x4c554d72;
// Written as user_version and compared exactly by checkDatabase(): a file marked 2 is refused as
// another layout, even if its columns would fit.
constexpr int layoutVersion = 1;

// The games table's columns, in the order of FinishedGame's fields.
const QStringList gameColumns = {"date",   "puzzle_id", "width",             "height",  "grade",
                                 "daily",  "solved",    "solved_by_program", "seconds", "hints"};

// The arguments of the application object a connection makes for itself.
int hostArgc = 1;
// QCoreApplication keeps references to its argc and argv, so these live as long as the program
// rather than in the constructor that uses them.
char hostName[] = "lum";
char* hostArgv[] = {hostName, nullptr};

QString errorOf(const QSqlQuery& query)
{
    return query.lastError().databaseText().isEmpty() ? query.lastError().text() : query.lastError().databaseText();
}

// Whether a statement failed only because another connection holds the database (SQLITE_BUSY, SQLITE_LOCKED).
bool heldElsewhere(const QSqlQuery& query)
{
    const QString code = query.lastError().nativeErrorCode();
    return code == "5" || code == "6";
}

// The single value a pragma or a count returns; nothing, with the problem, when it fails.
std::optional<QVariant> singleValue(const QSqlDatabase& database, const QString& statement, QString& problem,
                                    bool* busy = nullptr)
{
    QSqlQuery query(database);
    // A statement that runs but gives no row counts as failed too. busy is written only on
    // failure, so the caller sets its starting value.
    if (!query.exec(statement) || !query.next()) {
        problem = errorOf(query);
        if (busy)
            *busy = heldElsewhere(query);
        return std::nullopt;
    }
    return query.value(0);
}

}  // namespace

Connection::Connection(const QString& path, Access access)
{
    static QAtomicInt connections;
    // Qt keeps connections by name and replaces one whose name is added again, so each Connection
    // takes its own: lum-record-0, then lum-record-1.
    name_ = QString("lum-record-%1").arg(connections.fetchAndAddRelaxed(1));
    // Qt SQL needs an application object to load its drivers; one is made here only when the
    // program has none.
    if (!QCoreApplication::instance())
        host_ = std::make_unique<QCoreApplication>(hostArgc, hostArgv);
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name_);
    database.setDatabaseName(path);
    if (access == Access::readOnly)
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!database.open())
        problem_ = database.lastError().databaseText().isEmpty() ? database.lastError().text()
                                                                 : database.lastError().databaseText();
}

Connection::~Connection()
{
    // The temporary handle is gone by the end of this statement, as removeDatabase() should find
    // no handle in use. Copies from database() must therefore be gone before the Connection is
    // destroyed.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(name_, false);
}

// Runs from the whole file down to single columns, and the first test to fail decides the answer.
Check checkDatabase(const QSqlDatabase& database)
{
    QString problem;
    bool busy = false;
    const std::optional<QVariant> pages = singleValue(database, "PRAGMA quick_check", problem, &busy);
    if (!pages)
        return {busy ? Contents::busy : Contents::other, problem};
    if (pages->toString() != "ok")
        return {Contents::other, "damaged: " + pages->toString()};
    const std::optional<QVariant> tables =
        singleValue(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", problem);
    if (!tables)
        return {Contents::other, problem};
    // Comes before the marks are read: a database just made has an application_id of 0 and would
    // otherwise be refused as foreign.
    if (tables->toInt() == 0)
        return {Contents::nothing, {}};
    const std::optional<QVariant> id = singleValue(database, "PRAGMA application_id", problem);
    const std::optional<QVariant> version = singleValue(database, "PRAGMA user_version", problem);
    if (!id || !version)
        return {Contents::other, problem};
    if (id->toInt() != applicationId)
        return {Contents::other, "not a record of games"};
    if (version->toInt() != layoutVersion)
        return {Contents::other, QString("a record of games of another layout (%1)").arg(version->toInt())};
    // A missing games table gives an empty record, so the loop then reports its first column,
    // date. Extra columns are accepted.
    const QSqlRecord columns = database.record("games");
    for (const QString& column : gameColumns)
        if (!columns.contains(column))
            return {Contents::other, "the games table has no " + column};
    return {Contents::games, {}};
}

QString createGamesTable(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    const QString statements[] = {
        "CREATE TABLE games ("
        " id INTEGER PRIMARY KEY,"
        " date TEXT NOT NULL,"
        " puzzle_id TEXT NOT NULL,"
        " width INTEGER NOT NULL,"
        " height INTEGER NOT NULL,"
        " grade TEXT NOT NULL,"
        " daily INTEGER NOT NULL,"
        " solved INTEGER NOT NULL,"
        " solved_by_program INTEGER NOT NULL,"
        " seconds INTEGER NOT NULL,"
        " hints INTEGER NOT NULL)",
        QString("PRAGMA application_id = %1").arg(applicationId),
        QString("PRAGMA user_version = %1").arg(layoutVersion),
    };
    // A copy of the handle shares the connection and, unlike the const parameter, can begin a
    // transaction.
    QSqlDatabase writer = database;
    // Table and marks go in together: a table kept without its marks would make checkDatabase()
    // refuse the file at the next start.
    if (!writer.transaction())
        return writer.lastError().text();
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            const QString problem = errorOf(query);
            writer.rollback();
            return problem;
        }
    }
    return writer.commit() ? QString() : writer.lastError().text();
}

std::optional<std::vector<FinishedGame>> readGames(const QSqlDatabase& database, QString& problem)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // Naming the columns makes value(0) to value(9) below follow gameColumns, whatever their order
    // in the file.
    if (!query.exec("SELECT " + gameColumns.join(", ") + " FROM games ORDER BY id")) {
        problem = errorOf(query);
        return std::nullopt;
    }
    std::vector<FinishedGame> games;
    while (query.next()) {
        FinishedGame game;
        game.date = query.value(0).toString().toStdString();
        game.puzzleId = query.value(1).toString().toStdString();
        game.columns = query.value(2).toInt();
        game.rows = query.value(3).toInt();
        game.grade = query.value(4).toString().toStdString();
        game.daily = query.value(5).toBool();
        game.solved = query.value(6).toBool();
        game.solvedByProgram = query.value(7).toBool();
        game.seconds = query.value(8).toInt();
        game.hints = query.value(9).toInt();
        games.push_back(game);
    }
    // next() returns false both after the last row and on an error, so this tells them apart; rows
    // read before an error are dropped.
    if (query.lastError().isValid()) {
        problem = errorOf(query);
        return std::nullopt;
    }
    return games;
}

QString addGame(QSqlDatabase& database, const FinishedGame& game)
{
    if (!database.transaction())
        return database.lastError().text();
    QSqlQuery query(database);
    // The ten marks, gameColumns and values must keep the same number and order, because binding
    // goes by position.
    query.prepare("INSERT INTO games (" + gameColumns.join(", ") + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QVariant values[] = {QString::fromStdString(game.date),  QString::fromStdString(game.puzzleId),
                               game.columns,                       game.rows,
                               QString::fromStdString(game.grade), game.daily,
                               game.solved,                        game.solvedByProgram,
                               game.seconds,                       game.hints};
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        const QString problem = errorOf(query);
        database.rollback();
        return problem;
    }
    if (!database.commit()) {
        // Taken before the rollback, which could put its own error in its place. The rollback ends
        // the transaction that a failed commit can leave open, so that the next game can begin
        // one.
        const QString problem = database.lastError().text();
        database.rollback();
        return problem;
    }
    return {};
}

std::optional<int> bestSeconds(const QSqlDatabase& database, int columns, int rows, const std::string& grade)
{
    QSqlQuery query(database);
    // GameSession reports a solution laid by the program with solved false, so it does not count
    // here. Solves of 90 and 65 seconds give 65.
    query.prepare("SELECT min(seconds) FROM games WHERE solved AND width = ? AND height = ? AND grade = ?");
    query.addBindValue(columns);
    query.addBindValue(rows);
    query.addBindValue(QString::fromStdString(grade));
    // min() over no rows still gives one row, holding NULL; without the null test toInt() would
    // make it a best time of 0 seconds.
    if (!query.exec() || !query.next() || query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toInt();
}

}  // namespace lum::record
