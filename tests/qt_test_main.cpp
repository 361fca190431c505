#include <QApplication>

#include <gtest/gtest.h>

// Screen tests need one application object for the whole run.
// Test discovery runs the program without the test environment, so the
// offscreen platform is chosen here as well.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
