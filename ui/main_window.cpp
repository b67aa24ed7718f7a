// The program's window: the form under the menu bar, the notes' status bar, the form's caption, a
// fixed size, where it stood last (else centred), and the settings it keeps.
#include "ui/main_window.h"

#include "ui/Unit1.h"

#include "game/game_record.h"
#include "ui/menu_bar.h"
#include "ui/settings.h"
#include "ui/toolkit/window_placement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>

namespace lum {

MainWindow::MainWindow() : form_(new TForm1(this))
{
    setWindowFlags(programWindowFlags);
    setCentralWidget(form_);
    buildMenuBar(*this, *form_);
    // The form's fixed size and the menu bar's height make the window's; it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowTitle(form_->windowTitle());
    connect(form_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // Notes that the form's status line does not hold go below the form.
    connect(form_, &TForm1::note, statusBar(), [this](const QString& text) { statusBar()->showMessage(text); });
    form_->openRecord(recordFilePath());
    adjustSize();
    placeAsBefore();
    keepSettings();
}

void MainWindow::placeAsBefore()
{
    // A place on a screen that is gone now would hide the window.
    if (const std::optional<QPoint> position = Settings().windowPosition()) {
        const QRect titleBar(*position, QSize(width(), 30));
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().intersects(titleBar)) {
                move(*position);
                return;
            }
        }
    }
    centreOnScreen(*this);
}

void MainWindow::keepSettings()
{
    const Settings settings;
    form_->CheckBox1->setChecked(settings.precheck());
    connect(form_->CheckBox1, &QCheckBox::toggled, this, [](bool on) { Settings().setPrecheck(on); });
    if (const QString folder = settings.lastFolder(); !folder.isEmpty() && QDir(folder).exists()) {
        form_->OpenDialog1->setDirectory(folder);
        form_->SaveDialog1->setDirectory(folder);
    }
    connect(form_, &TForm1::pictureWritten, this,
            [](const QString& path) { Settings().setLastFolder(QFileInfo(path).absolutePath()); });
    connect(form_, &TForm1::puzzleFileUsed, this, [](const QString& path) {
        Settings settings;
        settings.addRecentFile(path);
        settings.setLastFolder(QFileInfo(path).absolutePath());
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QCoreApplication::sendEvent(form_, event);
    if (event->isAccepted())
        Settings().setWindowPosition(pos());
}

}  // namespace lum
