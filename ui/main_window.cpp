// The program's window: the form under the menu bar, the form's caption, a fixed size, centred.
#include "main_window.h"

#include "Unit1.h"

#include "menu_bar.h"
#include "window_placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>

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
    adjustSize();
    centreOnScreen(*this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QCoreApplication::sendEvent(form_, event);
}

}  // namespace lum
