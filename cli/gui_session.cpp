// The QGuiApplication of lum-cli's drawing commands.
#include "cli/gui_session.h"

#include <QGuiApplication>

namespace lum::cli {

namespace {

void onlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, QMessageLogContext(), message);
}

}  // namespace

GuiSession::GuiSession()
{
    // An application that already exists is used as it stands. application_ then stays null, which
    // tells the destructor to leave the message handler alone.
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application is built, so that warnings from its start are held back
    // too.
    qInstallMessageHandler(onlyCriticalMessages);
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

GuiSession::~GuiSession()
{
    if (!application_)
        return;
    // The application goes first, while its last messages are still filtered.
    application_.reset();
    qInstallMessageHandler(nullptr);
}

}  // namespace lum::cli
