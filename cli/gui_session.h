// What the drawing commands of lum-cli need from Qt: a QGuiApplication, for fonts, without a display.
#pragma once

#include <memory>

class QGuiApplication;

namespace lum::cli {

// Makes a QGuiApplication for its lifetime unless one exists, on the offscreen platform unless
// QT_QPA_PLATFORM names another, so that lum-cli draws alike with or without a display. Qt's own
// warnings stay off standard error, which keeps one line per problem.
class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    int argc_ = 1;
    char name_[8] = "lum-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace lum::cli
