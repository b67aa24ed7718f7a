// The kept game's file: writing it whole, and reading it back or setting it aside.
#include "game/kept_game.h"

#include "core/board.h"
#include "core/checks.h"
#include "core/path.h"
#include "io/file_format.h"
#include "io/puzzle_id.h"
#include "io/puzzle_load.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>
#include <vector>

namespace lum {

namespace {

constexpr char fileName[] = "game.json";
constexpr char formatName[] = "lum kept game";
constexpr int formatVersion = 1;
// A kept game is a few hundred bytes; anything far larger is no kept game.
constexpr qint64 maxStateBytes = 64 * 1024;

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QJsonObject progressObject(const GameProgress& game)
{
    return QJsonObject{
        {"puzzleId", text(game.puzzleId)},
        {"columns", game.columns},
        {"rows", game.rows},
        {"grade", text(game.grade)},
        {"daily", game.daily},
        {"hints", game.hints},
        {"milliseconds", static_cast<double>(game.milliseconds)},
        {"started", game.started},
        {"ended", game.ended},
    };
}

// The puzzle on the board: a puzzle file's bytes with the path, else (numbers above what a file
// holds) its ID and the path's cells; nothing for a board that neither can hold.
std::optional<QJsonObject> puzzleObject(bool withPath)
{
    // The numbering check finds the start that the path is read from; the board is put back after.
    const BoardState board = boardState();
    checkNumbering();
    if (!withPath)
        clearPath();
    QJsonObject puzzle;
    if (numbersFitFile()) {
        packBoard();
        const std::vector<std::uint8_t> bytes = bufferBytes();
        puzzle["file"] = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())).toBase64());
    } else if (const std::optional<std::string> id = puzzleId()) {
        puzzle["id"] = text(*id);
        QJsonArray path;
        for (int cell : pathCells())
            path.append(cell);
        puzzle["path"] = path;
    }
    setBoardState(board);
    if (puzzle.isEmpty())
        return std::nullopt;
    return puzzle;
}

bool isDirection(int step, int columns, int from, int to)
{
    // Left and right stay in the row.
    if (step == 1 || step == -1)
        return (from - 1) / columns == (to - 1) / columns;
    return step == columns || step == -columns;
}

// Lays a kept path on the board: cells side by side, across no wall, from the start cell, each once.
bool layPath(const QJsonArray& kept)
{
    std::vector<std::uint8_t> path;
    for (const QJsonValue& value : kept) {
        const int cell = value.toInt(0);
        if (!value.isDouble() || !isBoardCell(cell))
            return false;
        if (!path.empty()) {
            const int from = path.back();
            if (!isDirection(cell - from, hsize, from, cell))
                return false;
            for (std::uint8_t dir : {dirRight, dirUp, dirLeft, dirDown})
                if (neighbour(static_cast<std::uint8_t>(from), dir) == cell && (cells[from].walls & dir))
                    return false;
        }
        path.push_back(static_cast<std::uint8_t>(cell));
    }
    setPath(path);
    checkNumbering();
    return pathLinksSound(hsize, vsize) && pathCells().size() == path.size();
}

// Puts the kept puzzle on the board; false, with the board possibly changed, when it is none.
bool placePuzzle(const QJsonObject& puzzle)
{
    if (puzzle["file"].isString()) {
        const QByteArray bytes = QByteArray::fromBase64(puzzle["file"].toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
        return !bytes.isEmpty()
            && loadPuzzle(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()))
                == openOk;
    }
    if (!puzzle["id"].isString() || !readPuzzleId(puzzle["id"].toString().toStdString()).ok)
        return false;
    return layPath(puzzle["path"].toArray());
}

bool readProgress(const QJsonObject& object, GameProgress& game)
{
    for (const char* key : {"columns", "rows", "hints", "milliseconds"})
        if (!object[key].isDouble() || object[key].toDouble() < 0)
            return false;
    for (const char* key : {"daily", "started", "ended"})
        if (!object[key].isBool())
            return false;
    for (const char* key : {"puzzleId", "grade"})
        if (!object[key].isString())
            return false;
    game.puzzleId = object["puzzleId"].toString().toStdString();
    game.columns = object["columns"].toInt();
    game.rows = object["rows"].toInt();
    game.grade = object["grade"].toString().toStdString();
    game.daily = object["daily"].toBool();
    game.hints = object["hints"].toInt();
    game.milliseconds = static_cast<std::int64_t>(object["milliseconds"].toDouble());
    game.started = object["started"].toBool();
    game.ended = object["ended"].toBool();
    return true;
}

// Reads a kept game onto the board; false, with the board as it was, when the text is none.
bool readState(const QByteArray& bytes, KeptGameState& state)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() || root["format"].toString() != formatName
        || root["version"].toInt(0) != formatVersion || !root["name"].isString() || !root["saveFile"].isString()
        || !root["playMode"].isBool() || !root["puzzle"].isObject() || !root["game"].isObject())
        return false;
    KeptGameState read;
    read.name = root["name"].toString().toStdString();
    read.saveFile = root["saveFile"].toString().toStdString();
    read.playMode = root["playMode"].toBool();
    read.unsaved = root["unsaved"].toBool(false);
    if (!readProgress(root["game"].toObject(), read.game))
        return false;
    const BoardState before = boardState();
    if (!placePuzzle(root["puzzle"].toObject())) {
        setBoardState(before);
        return false;
    }
    state = read;
    return true;
}

// Moves a damaged file out of the way under a name of its own; the new name, or empty when it stays.
QString setAside(const QString& path)
{
    const QString aside = path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    return QDir().rename(path, aside) ? aside : QString();
}

}  // namespace

KeptGame::KeptGame(const QString& folder) : folder_(folder), path_(QDir(folder).filePath(fileName)) {}

QString KeptGame::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool KeptGame::keep(const KeptGameState& state, bool withPath) const
{
    const std::optional<QJsonObject> puzzle = puzzleObject(withPath);
    if (!puzzle)
        return false;
    const QJsonObject root{
        {"format", formatName},
        {"version", formatVersion},
        {"name", text(state.name)},
        {"saveFile", text(state.saveFile)},
        {"playMode", state.playMode},
        {"unsaved", state.unsaved},
        {"puzzle", *puzzle},
        {"game", progressObject(state.game)},
    };
    if (!QDir().mkpath(folder_))
        return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson());
    return file.commit();
}

KeptGameReading KeptGame::takeUp() const
{
    KeptGameReading reading;
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink())
        return reading;
    QFile file(path_);
    if (info.isFile() && info.size() <= maxStateBytes && file.open(QIODevice::ReadOnly)
        && readState(file.readAll(), reading.state)) {
        reading.outcome = KeptGameOutcome::resumed;
        return reading;
    }
    file.close();
    reading.outcome = KeptGameOutcome::damaged;
    reading.movedTo = setAside(path_);
    return reading;
}

}  // namespace lum
