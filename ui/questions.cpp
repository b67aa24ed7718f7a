// The questions before the player's work goes: their texts, buttons and answers.
#include "ui/questions.h"

#include <QPushButton>

namespace lum {

QMessageBox::StandardButton answerOf(QMessageBox& box)
{
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

ChangesAnswer askToSaveChanges(QWidget* parent, const RunQuestion& run)
{
    QMessageBox box(QMessageBox::Question, "lum", "Save changes to the puzzle?",
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Some platforms call it "Close without Saving", which does not fit an open or a new puzzle.
    box.button(QMessageBox::Discard)->setText("&Discard");
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (run(box)) {
    case QMessageBox::Save: return ChangesAnswer::save;
    case QMessageBox::Discard: return ChangesAnswer::discard;
    default: return ChangesAnswer::cancel;
    }
}

bool askToReplaceFile(QWidget* parent, const QString& fileName, const RunQuestion& run)
{
    QMessageBox box(QMessageBox::Warning, "lum",
                    QString("%1 already exists.\nDo you want to replace it?").arg(fileName),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes;
}

}  // namespace lum
