// The program's window: the form under the menu bar, the status bar of notes and whole messages, the
// form's caption, a fixed size, where it stood last (else centred), the settings it keeps, and the
// player's game (PlayerGame: its clock in the status bar, and the game kept between runs).
#include "ui/main_window.h"

#include "ui/Unit1.h"

#include "game/game_record.h"
#include "ui/board_history.h"
#include "ui/menu_bar.h"
#include "ui/player_game.h"
#include "ui/settings.h"
#include "ui/status_bar_text.h"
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
    game_ = new PlayerGame(*this, *form_, KeptGame::defaultFolder());
    showFirstPuzzle = [this] { form_->showPuzzleOfTheDay(); };
    // However the program ends, the game is kept for the next start.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, game_, &PlayerGame::keepNow);
    // The form's fixed size and the menu bar's height make the window's; it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The form's caption, marked the platform's way while the board has changes that are not saved.
    const auto showCaption = [this](const QString& caption) {
        // A "[*]" of the puzzle's own name is shown as it is.
        setWindowTitle(QString(caption).replace("[*]", "[*][*]") + "[*]");
    };
    showCaption(form_->windowTitle());
    connect(form_, &QWidget::windowTitleChanged, this, showCaption);
    connect(&form_->history->stack(), &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    // Notes, and the whole of a message that the form's status line cuts, go below the form.
    auto* words = new StatusBarText(*statusBar());
    connect(form_, &TForm1::note, words, &StatusBarText::showNote);
    connect(form_->msglabel, &StatusLine::messageShown, words, &StatusBarText::showMessage);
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

void MainWindow::startGame(bool withFirstPuzzle)
{
    if (!game_->start() && withFirstPuzzle && showFirstPuzzle)
        showFirstPuzzle();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QCoreApplication::sendEvent(form_, event);
    if (event->isAccepted()) {
        Settings().setWindowPosition(pos());
        game_->keepNow();
    }
}

}  // namespace lum
