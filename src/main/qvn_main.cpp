// qvn: the desktop program.

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <clocale>
#include <filesystem>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_app_framework.h"
#include "app/qt/screen_registry.h"
#include "app/quorv_app.h"
#include "platform/clock.h"
#include "platform/qt/qt_ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication takes the user's locale for the C library too; every figure the program
    // writes and every value it reads uses the decimal point ("%.1f thou"), as its files do.
    std::setlocale(LC_NUMERIC, "C");
    // The desktop entry and icon the installed program is known by.
    QApplication::setDesktopFileName(QV_APP_ID);
    QApplication::setWindowIcon(QIcon::fromTheme(QV_APP_ID, QIcon(":/" QV_APP_ID ".png")));

    // The only argument: a data file to open at start.
    std::optional<std::string> file;
    const QStringList args = QApplication::arguments();
    // Named in full, as the recent-file list keeps it.
    if (args.size() > 1) file = std::filesystem::absolute(args[1].toStdString()).string();

    qv::RealClock clock;
    qv::QtUi ui;
    qv::AppState state(qv::Paths::ForCurrentUser(), clock, ui);
    qv::RegisterScreens(ui, state);

    qv::QtAppFramework framework(state, ui, file);
    qv::CQuorvApp quorv(state, framework);
    if (!quorv.InitInstance()) return 1;
    framework.Frame()->TellStartupProblems(quorv.StartupProblems());
    return app.exec();
}
