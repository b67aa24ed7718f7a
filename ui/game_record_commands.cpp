// The record of games in the window: opened once, a game added as it ends, the Statistics dialog and
// the shared result of the last game.
#include "ui/Unit1.h"

#include "game/game_record.h"
#include "game/result_line.h"
#include "game/statistics.h"
#include "ui/statistics_dialog.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lum {

void TForm1::openRecord(const QString& path)
{
    gameRecord = std::make_unique<GameRecord>(path);
    if (!gameRecord->note().isEmpty())
        emit note(gameRecord->note());
}

void TForm1::recordGame(const FinishedGame& game)
{
    lastGame = game;
    if (gameRecord) {
        if (const QString problem = gameRecord->add(game); !problem.isEmpty())
            emit note("The game was not recorded: " + problem + ".");
    }
    emit commandsChanged();
}

void TForm1::showStatistics()
{
    const std::vector<FinishedGame> games = gameRecord ? gameRecord->games() : std::vector<FinishedGame>{};
    auto* dialog = new StatisticsDialog(statisticsOf(games, localDateToday()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TForm1::copyResult()
{
    if (!lastGame)
        return;
    const QString line = QString::fromStdString(resultLine(*lastGame));
    QGuiApplication::clipboard()->setText(line);
    emit note("Result copied: " + line);
}

}  // namespace lum
