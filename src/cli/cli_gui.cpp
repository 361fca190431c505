/*
 * Makes the Qt application that painting needs, once per process, and picks the offscreen platform
 * when the environment names neither a display nor a platform.
 */
#include "cli/cli_gui.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace qv::cli {

namespace {

void KeepSeriousQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

std::unique_ptr<QGuiApplication> MakeGuiApplication() {
    if (QGuiApplication::instance()) return nullptr;
    qInstallMessageHandler(KeepSeriousQtMessages);
    // Qt reads this variable while the application is constructed, so it must be set first.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv, so they must outlive this function.
    static int argc = 1;
    static char name[] = "qvn-cli";
    static char* argv[] = {name, nullptr};
    // A widget application, so that the printed re-alignment page can draw its screen.
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace qv::cli
