// The program's window: the form under the menu bar, the notes' status bar, the form's caption, a fixed
// size, centred.
#include "main_window.h"

#include "Unit1.h"

#include "menu_bar.h"
#include "window_placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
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
    adjustSize();
    centreOnScreen(*this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QCoreApplication::sendEvent(form_, event);
}

}  // namespace lum
