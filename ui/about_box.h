// The About box: the program's name, its version and what it is.
#pragma once

class QString;
class QWidget;

namespace lum {

// Shows the box over `parent` without waiting for it to close; `version` as the window shows it.
void showAboutBox(QWidget& parent, const QString& version);

}  // namespace lum
