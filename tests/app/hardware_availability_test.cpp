/*
 * Checks two decisions that need no device: whether the selected hardware is available, and which
 * orientation a cradle calibration uses. The USB check is passed in as a callable, so the test can
 * count how often it is asked.
 */
#include "app/hardware_availability.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HardwareAvailabilityTest, TheSelectedPathDecides) {
    int usbChecks = 0;
    auto usb = [&usbChecks](bool result) {
        return [&usbChecks, result] {
            ++usbChecks;
            return result;
        };
    };
    EXPECT_TRUE(HardwareAvailable(1, false, usb(true)));
    EXPECT_FALSE(HardwareAvailable(1, true, usb(false)));
    EXPECT_EQ(usbChecks, 2);
    // The card path never asks the USB board.
    EXPECT_TRUE(HardwareAvailable(0, true, usb(false)));
    EXPECT_FALSE(HardwareAvailable(0, false, usb(true)));
    EXPECT_EQ(usbChecks, 2);
    // An unknown type is unavailable even when both the card and the USB board answer yes.
    EXPECT_FALSE(HardwareAvailable(7, true, usb(true)));
}

TEST(HardwareAvailabilityTest, CradleCalibrationFoldsTheTurnedOrientations) {
    struct Case {
        int zeroing, orientation, passed;
        bool noticeDue;
    };
    // With zeroing 0, orientations 2 and 3 fold to 0 and 1 and the notice is due; 4 stays 4 but is
    // also due. Other zeroings pass unchanged.
    const Case cases[] = {
        {0, 0, 0, false}, {0, 1, 1, false}, {0, 2, 0, true},  {0, 3, 1, true},
        {0, 4, 4, true},  {1, 2, 2, false}, {1, 3, 3, false}, {2, 3, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalibrationOrientation(c.zeroing, c.orientation), c.passed)
            << c.zeroing << "/" << c.orientation;
        EXPECT_EQ(ZeroCalibrationNoticeDue(c.zeroing, 0, c.orientation), c.noticeDue)
            << c.zeroing << "/" << c.orientation;
        EXPECT_FALSE(ZeroCalibrationNoticeDue(c.zeroing, 1, c.orientation));
    }
}

}  // namespace
}  // namespace qv
