// The Statistics dialog.
#include "ui/statistics_dialog.h"

#include "game/clock_text.h"
#include "game/result_line.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lum {

namespace {

// Turns the figures into one HTML string and shows it in a text browser above a Close button.
// statisticsPage builds the page from top to bottom and passes the table values through cell,
// which escapes them so that their text cannot act as markup. The constructor builds the page
// once, so later changes to the statistics do not reach an open dialog.
QString cell(const QString& text, bool number = false)
{
    return QString(number ? "<td align=right>%1</td>" : "<td>%1</td>").arg(text.toHtmlEscaped());
}

// Tests whether a value is present, not whether it is non-zero: a stored 0 still goes through
// clockText, and only a missing time gives the dash.
QString timeOrDash(const std::optional<int>& seconds)
{
    return QString::fromStdString(seconds ? clockText(*seconds) : "-");
}

}  // namespace

QString statisticsPage(const Statistics& statistics)
{
    // Each arg() call fills the lowest-numbered marker left, so the calls must stay in the order
    // of %1 to %5.
    QString page = QString("<p>Games played: %1<br>Solved: %2 (by lum: %3)<br>Daily streak: %4 (longest: %5)</p>")
                       .arg(statistics.played)
                       .arg(statistics.solved)
                       .arg(statistics.solvedByProgram)
                       .arg(statistics.streak)
                       .arg(statistics.longestStreak);
    // Leaves before both tables: without figures by size and grade, lastGames is not shown either,
    // whatever it holds.
    if (statistics.bySizeAndGrade.empty())
        return page + "<p>No games yet.</p>";
    page += "<table cellspacing=0 cellpadding=3><tr><th align=left>Size</th><th>Played</th><th>Solved</th>"
            "<th>Best</th><th>Median</th></tr>";
    for (const SizeGradeFigures& size : statistics.bySizeAndGrade)
        page += "<tr>" + cell(QString::fromStdString(sizeAndGradeText(size.columns, size.rows, size.grade)))
              + cell(QString::number(size.played), true) + cell(QString::number(size.solved), true)
              + cell(timeOrDash(size.bestSeconds), true) + cell(timeOrDash(size.medianSeconds), true) + "</tr>";
    page += "</table><h4>Last games</h4><table cellspacing=0 cellpadding=3><tr><th align=left>Date</th>"
            "<th align=left>Size</th><th align=left>Time</th><th align=left>Hints</th><th align=left>Daily</th>"
            "<th align=left>Puzzle ID</th></tr>";
    for (const FinishedGame& game : statistics.lastGames)
        page += "<tr>" + cell(QString::fromStdString(game.date))
              + cell(QString::fromStdString(sizeAndGradeText(game.columns, game.rows, game.grade)))
              + cell(QString::fromStdString(outcomeText(game))) + cell(QString::fromStdString(hintsText(game.hints)))
              + cell(game.daily ? "yes" : "") + cell(QString::fromStdString(game.puzzleId)) + "</tr>";
    return page + "</table>";
}

StatisticsDialog::StatisticsDialog(const Statistics& statistics, QWidget* parent) : QDialog(parent)
{
    setObjectName("StatisticsDialog");
    setWindowTitle("Statistics");
    auto* browser = new QTextBrowser(this);
    browser->setObjectName("statisticsText");
    browser->setHtml(statisticsPage(statistics));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box emits rejected and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    resize(560, 480);
}

}  // namespace lum
