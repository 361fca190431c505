/*
 * Starts the application on a temporary installation with a data file given as its command line;
 * CQuorvApp drives QtAppFramework, and the outcome is read from the frame and from the AppState
 * that both were given.
 */
#include "app/qt/qt_app_framework.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include "app/app_state.h"
#include "app/qt/main_frame.h"
#include "app/quorv_app.h"
#include "platform/qt/qt_ui.h"
#include "record/data_file.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

TEST(QtAppFrameworkTest, StartsTheWindowOnTheFileNamedOnTheCommandLine) {
    // Keeps the recent-file list out of the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    test::TempRoot root;
    const std::string file =
        root.Write("run7.dat", EncodeDataFile(test::RecordBuilder().Comments("start").Build()))
            .string();
    VirtualClock clock;
    QtUi ui;
    AppState state(root.MakePaths(), clock, ui);
    QtAppFramework framework(state, ui, file);
    // The callback supplies the site profile when start-up asks for it; here 0.
    CQuorvApp app(state, framework, [] { return 0; });
    ASSERT_TRUE(app.InitInstance());

    ASSERT_NE(framework.Frame(), nullptr);
    EXPECT_TRUE(framework.Frame()->isVisible());
    EXPECT_FALSE(state.document.state.NothingLoaded);
    // The title drops both the folder and the extension: run7.dat becomes run7, and the frame puts
    // that before the program name.
    EXPECT_EQ(state.document.state.FileTitle[0], "run7");
    EXPECT_EQ(framework.Frame()->windowTitle(), "run7 - Quorvane");
    // Start-up read the installation after the window was made.
    EXPECT_EQ(state.settings.SetupName, "Default");
    EXPECT_TRUE(std::filesystem::exists(root.Dir() / "Hardware" / "hardware.ini"));
    EXPECT_NE(state.acquisition.rig, nullptr);
    framework.Frame()->hide();
}

}  // namespace
}  // namespace qv
