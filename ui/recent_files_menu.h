// The Game menu's Open Recent: the puzzle files opened or saved lately, each opened as the open
// command opens it, and a way to clear the list.
#pragma once

#include <QMenu>

namespace lum {

class TForm1;

class RecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    RecentFilesMenu(TForm1& form, QWidget* parent);

    // Lists the files as the settings hold them now; runs each time the menu opens.
    void refresh();

private:
    void open(const QString& path);

    TForm1& form_;
};

}  // namespace lum
