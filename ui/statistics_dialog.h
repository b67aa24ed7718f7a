// The Statistics dialog (Game > Statistics...): the figures of the record of games, as lum-cli stats
// prints them, in tables.
#pragma once

#include "game/statistics.h"

#include <QDialog>
#include <QString>

namespace lum {

// The figures as a page of HTML: the counts and streaks, a table by size and grade, the last games.
QString statisticsPage(const Statistics& statistics);

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    StatisticsDialog(const Statistics& statistics, QWidget* parent);
};

}  // namespace lum
