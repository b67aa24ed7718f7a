// Reading the record of games without changing it.
#include "game/record_reading.h"

#include "game/game_record.h"
#include "game/record_database.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lum {

// Runs its tests from cheapest to deepest and returns at the first that fails: the path, the
// opening, the check of the contents, then the rows. Only a path with nothing at it gives missing.
RecordReading readRecord(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    // exists() follows a link, so a link whose target is gone also gives false; isSymLink() sends
    // it on to the next test, which reports "not a file" instead of missing.
    if (!info.exists() && !info.isSymLink())
        return {RecordReadOutcome::missing, {}, {}};
    if (!info.isFile())
        return {RecordReadOutcome::unreadable, "not a file", {}};
    const record::Connection connection(file, record::Connection::Access::readOnly);
    if (!connection.problem().isEmpty())
        return {RecordReadOutcome::unreadable, connection.problem().toStdString(), {}};
    const record::Check check = record::checkDatabase(connection.database());
    if (check.contents == record::Contents::other || check.contents == record::Contents::busy)
        return {RecordReadOutcome::unreadable, check.problem.toStdString(), {}};
    // Returns before readGames, as there is no games table to query yet.
    if (check.contents == record::Contents::nothing)
        return {RecordReadOutcome::read, {}, {}};
    QString problem;
    std::optional<std::vector<FinishedGame>> games = record::readGames(connection.database(), problem);
    if (!games)
        return {RecordReadOutcome::unreadable, problem.toStdString(), {}};
    return {RecordReadOutcome::read, {}, std::move(*games)};
}

std::string programRecordPath()
{
    // lum-cli reads what the window keeps, under the window's names.
    QCoreApplication::setOrganizationName("lum");
    // Both names are static and stay set for the whole process; they must be in place before
    // recordFilePath() is called.
    QCoreApplication::setApplicationName("lum");
    return recordFilePath().toStdString();
}

}  // namespace lum
