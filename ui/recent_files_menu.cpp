// Open Recent: its entries from the settings, an open through the window's history, and a file that is
// gone dropped from the list.
#include "ui/recent_files_menu.h"

#include "ui/Unit1.h"

#include "io/puzzle_load.h"
#include "ui/settings.h"

#include <QDir>
#include <QFileInfo>

namespace lum {

RecentFilesMenu::RecentFilesMenu(TForm1& form, QWidget* parent) : QMenu("Open &Recent", parent), form_(form)
{
    setObjectName("menuOpenRecent");
    menuAction()->setObjectName("actionOpenRecent");
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
    connect(&form, &TForm1::commandsChanged, this, [this] { menuAction()->setEnabled(!form_.searching); });
    refresh();
}

void RecentFilesMenu::refresh()
{
    clear();
    const QStringList files = Settings().recentFiles();
    int number = 0;
    for (const QString& file : files) {
        // The number is the entry's access key; a name's own '&' is shown as it is.
        const QString name = QFileInfo(file).fileName().replace('&', "&&");
        QAction* entry = addAction(QString("&%1 %2").arg(++number).arg(name));
        entry->setObjectName(QString("actionRecent%1").arg(number));
        entry->setToolTip(QDir::toNativeSeparators(file));
        entry->setStatusTip(QDir::toNativeSeparators(file));
        connect(entry, &QAction::triggered, this, [this, file] { open(file); });
    }
    addSeparator();
    QAction* clearList = addAction("&Clear List");
    clearList->setObjectName("actionClearRecent");
    clearList->setEnabled(!files.isEmpty());
    connect(clearList, &QAction::triggered, this, [this] {
        Settings().clearRecentFiles();
        refresh();
    });
}

void RecentFilesMenu::open(const QString& path)
{
    const std::optional<OpenResult> result = form_.openNamedFile(path);
    if (!result)
        return;
    // A file that is gone has no place in the list; one that could not be read this time keeps it.
    if (*result != openOk && !QFileInfo::exists(path))
        Settings().removeRecentFile(path);
    refresh();
}

}  // namespace lum
