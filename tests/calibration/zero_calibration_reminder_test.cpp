/*
 * Checks when the zero calibration reminder appears, on a virtual clock and a scripted UI that
 * records the dialogs shown. It is due without a stamp, silent up to the age limit and due again
 * beyond it.
 */
#include "calibration/zero_calibration_reminder.h"

#include <gtest/gtest.h>

#include "calibration/calibration_store.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

TEST(ZeroCalibrationReminderTest, DueWithoutAZeroCalibrationAndAfter36Hours) {
    test::TempRoot root;
    const Paths paths = root.MakePaths();
    VirtualClock clock;
    ScriptedUi ui;
    SetupFile setup;

    EXPECT_TRUE(RemindOfZeroCalibration(paths, setup, clock, ui));  // never calibrated
    ASSERT_NE(ui.Last(kZeroCalibrationReminderDialog), nullptr);
    EXPECT_EQ(ui.Last(kZeroCalibrationReminderDialog)->texts.at(1),
              "The gauge should be Zero Calibrated before use.");

    std::filesystem::create_directories(paths.CalibrationFolder());
    ASSERT_TRUE(StampLastZero(paths, setup, clock));
    ui.shown.clear();
    // Exactly at the limit nothing is due; the two seconds added further down cross it.
    clock.Advance(kZeroCalibrationMaxAge * 1'000'000);
    EXPECT_FALSE(RemindOfZeroCalibration(paths, setup, clock, ui));
    clock.Advance(2'000'000);
    EXPECT_TRUE(RemindOfZeroCalibration(paths, setup, clock, ui));
    EXPECT_EQ(ui.shown.size(), 1u);
}

}  // namespace
}  // namespace qv
