// The About box.
#include "ui/about_box.h"

#include <QMessageBox>

namespace lum {

// Each call builds a fresh window-modal message box on the heap, which outlives the function.
void showAboutBox(QWidget& parent, const QString& version)
{
    // The text is HTML, so a `<` in the version must be escaped.
    auto* box = new QMessageBox(QMessageBox::NoIcon, "About lum", "<b>lum</b> " + version.toHtmlEscaped(),
                                QMessageBox::Ok, &parent);
    box->setObjectName("AboutBox");
    box->setInformativeText("A desktop program for the LUM grid path puzzle: enter puzzles, draw their path "
                            "by hand or let lum search for it.");
    // Otherwise each closed box would linger until `parent` is destroyed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace lum
