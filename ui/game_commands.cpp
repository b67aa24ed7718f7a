// Puzzle of the Day: the day's puzzle made on the fast search's worker from the local date and shown in
// play mode as one entry of the history.
#include "ui/Unit1.h"

#include "core/daily.h"
#include "io/open_save_workers.h"
#include "ui/board_history.h"

#include <QDate>
#include <QLabel>

namespace lum {

void TForm1::showPuzzleOfTheDay()
{
    const QDate today = QDate::currentDate();
    showPuzzleOfTheDay({today.year(), today.month(), today.day()});
}

void TForm1::showPuzzleOfTheDay(const CivilDate& date)
{
    if (searching || !offerToSaveChanges())
        return;
    const BoardState asked = boardState();
    runFastSearch("generating...", [this, date, asked](FastSearch& search, const SearchLimits& limits) {
        const std::optional<BoardState> puzzle = dailyPuzzle(date, search, limits);
        return std::function<void()>([this, date, asked, puzzle] {
            if (!puzzle) {
                msglabel->setText("Search terminated.");
                return;
            }
            showMadePuzzle("Puzzle of the day", *puzzle, "puzzle of the day, " + dateText(date), asked,
                           dailyRequest(date).request.grade, true);
        });
    });
}

}  // namespace lum
