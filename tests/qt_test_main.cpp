#include <QApplication>

#include <gtest/gtest.h>

#include "support/temp_home.h"

// Screen tests need one application object for the whole run, and run in a
// temporary HOME of their own.
// Test discovery runs the program without the test environment, so the
// offscreen platform is chosen here as well.
int main(int argc, char** argv) {
    const qv::test::TempHome home;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
