/*
 * Drives the USB acquisition calls against an emulated library whose data flow follows a virtual
 * clock. A fixture installs the rig, the calls act on the shared AcquisitionState, and sleeping on
 * the clock lets samples arrive in the ring that PollUsb reports on. Failures are provoked through
 * the configuration, by a board that stalls, or by an unconfigured board number, and are read back
 * from the dialogs the scripted UI has recorded.
 */
#include "acquisition/usb_acquisition.h"

#include <gtest/gtest.h>

#include "acquisition/config_mismatch_dlg.h"
#include "acquisition/hardware_not_detected_dlg.h"
#include "hardware/hardware_rig.h"
#include "platform/scripted_ui.h"

namespace qv {
namespace {

struct UsbFixture {
    VirtualClock clock;
    ScriptedUi ui;
    AcquisitionState acq;
    explicit UsbFixture(HardwareConfig config = {}) {
        UseRig(acq, std::make_unique<HardwareRig>(config, clock));
    }
    // The downcast holds only because the constructor installs a HardwareRig; with another library
    // in acq it would be undefined.
    const EmulatedUniversalLibrary& Library() const {
        return static_cast<const EmulatedUniversalLibrary&>(*acq.library);
    }
};

// Inside the ring the index is rounded down to a multiple of four (7 gives 4, 31 gives 28).
// Indexes -1, 0 and 1 wrap back to 15868, the last scan start in 15872 words.
TEST(UsbAcquisitionTest, NewestScanRule) {
    const struct {
        std::int32_t curIndex;
        int scan;
    } rows[] = {{-1, 15868}, {0, 15868}, {1, 15868}, {2, 0},        {3, 0},
                {5, 4},      {7, 4},     {31, 28},   {15871, 15868}};
    for (const auto& r : rows) EXPECT_EQ(NewestScanIndex(r.curIndex), r.scan) << r.curIndex;
}

TEST(UsbAcquisitionTest, ScanRateFollowsTheBodymakerSpeed) {
    EXPECT_EQ(UsbScanRate(true), 5000);
    EXPECT_EQ(UsbScanRate(false), 2000);
}

TEST(UsbAcquisitionTest, CheckShowsTheErrorScreenForAnUnconfiguredBoard) {
    UsbFixture f;
    EXPECT_FALSE(CheckUsbHardware(f.acq, f.ui, 3, true, true));
    EXPECT_FALSE(f.acq.UsbAvailable);
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].id, kConfigMismatchDialogId);
    EXPECT_EQ(f.ui.shown[0].caption, "Error");
    EXPECT_EQ(f.ui.shown[0].texts, ConfigMismatchDialog().texts);
    EXPECT_EQ(f.ui.shown[0].texts[0],
              "The CB.CFG config file does not match the USB hardware device.");
}

TEST(UsbAcquisitionTest, CheckDeclaresTheRevisionAndRunsTheTestScan) {
    UsbFixture f;
    EXPECT_TRUE(CheckUsbHardware(f.acq, f.ui, 0, true, true));
    EXPECT_TRUE(f.acq.UsbAvailable);
    EXPECT_FLOAT_EQ(f.Library().DeclaredRevision(), 5.91f);
    EXPECT_TRUE(f.ui.shown.empty());

    HardwareConfig stalled;
    stalled.stallAfterS = 0.001;
    UsbFixture g(stalled);
    // Sleeping 10 ms passes the 1 ms stall point, so the test scan gets no data.
    g.clock.Sleep(10);
    EXPECT_FALSE(CheckUsbHardware(g.acq, g.ui, 0, true, true));  // the test scan fails
    EXPECT_TRUE(CheckUsbHardware(g.acq, g.ui, 0, true, false));  // the name alone is there
    EXPECT_TRUE(g.ui.shown.empty());
}

TEST(UsbAcquisitionTest, DynamicScanFillsTheRingUntilStopped) {
    UsbFixture f;
    ASSERT_EQ(StartDynamicScan(f.acq, f.clock, f.ui, 0, true), UsbStart::Running);
    EXPECT_EQ(f.acq.UsbRing.size(), 15872u);
    f.clock.Sleep(1000);
    const UsbStatus s = PollUsb(f.acq, 0);
    EXPECT_EQ(s.status, kCbRunning);
    // One second at 5000 scans of four words is 20000 words. The ring has wrapped once by then:
    // (20000 - 1) % 15872 puts the newest word at 4127.
    EXPECT_NEAR(s.CurCount, 20000, 64);
    EXPECT_EQ(s.CurIndex, (s.CurCount - 1) % 15872);
    StopDynamicScan(f.acq, 0);
    EXPECT_EQ(PollUsb(f.acq, 0).status, kCbIdle);
}

TEST(UsbAcquisitionTest, BoardThatNeverDeliversIsReportedNotDetected) {
    HardwareConfig stalled;
    stalled.stallAfterS = 0.001;
    UsbFixture f(stalled);
    f.clock.Sleep(10);
    EXPECT_EQ(StartDynamicScan(f.acq, f.clock, f.ui, 0, true), UsbStart::NoData);
    ASSERT_NE(f.ui.Last(kHardwareNotDetectedDialogId), nullptr);
    EXPECT_EQ(f.ui.Last(kHardwareNotDetectedDialogId)->caption, "Hardware not detected");
    EXPECT_EQ(f.ui.Last(kHardwareNotDetectedDialogId)->texts, HardwareNotDetectedDialog().texts);
    EXPECT_EQ(PollUsb(f.acq, 0).status, kCbIdle);

    int pumps = 0;
    // The callback is asked during the wait, and its fifth answer ends the start as Stopped before
    // the wait can end as NoData.
    EXPECT_EQ(StartDynamicScan(f.acq, f.clock, f.ui, 0, true, [&] { return ++pumps == 5; }),
              UsbStart::Stopped);
}

}  // namespace
}  // namespace qv
