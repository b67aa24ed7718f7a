// The questions the window asks before it lets the player's work go: whether to save a changed board
// before a command sets it aside, and whether a save may replace a file that is there.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace lum {

// Shows a question and returns the button chosen; tests answer in its place.
using RunQuestion = std::function<QMessageBox::StandardButton(QMessageBox&)>;

// Shows the question as a modal box and waits for the answer; Escape is Cancel, or No.
QMessageBox::StandardButton answerOf(QMessageBox& box);

// What the player wants done with a changed board before it is set aside.
enum class ChangesAnswer { save, discard, cancel };

// "Save changes to the puzzle?" with Save, Discard and Cancel.
ChangesAnswer askToSaveChanges(QWidget* parent, const RunQuestion& run);

// "NAME already exists. Do you want to replace it?" with Yes and No, No the default; whether to replace it.
bool askToReplaceFile(QWidget* parent, const QString& fileName, const RunQuestion& run);

}  // namespace lum
