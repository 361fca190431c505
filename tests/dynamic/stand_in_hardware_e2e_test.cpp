// hardware.ini is read again at every hardware check: a changed file takes
// effect at the next measurement, and a refused one is told with all its bad
// lines instead of the vendor library's configuration text.

#include <gtest/gtest.h>

#include <string>

#include "acquisition/config_mismatch_dlg.h"
#include "acquisition/hardware_not_detected_dlg.h"
#include "app/app_state.h"
#include "calibration/setup_store.h"
#include "dynamic/headless_measurement.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// Holds one application whose hardware is attached once, in the constructor; the tests then
// rewrite the file underneath it. The valid file has to be written before attaching, which must
// come back false for it.
class StandInHardwareTest : public ::testing::Test {
  protected:
    StandInHardwareTest() : app(root.MakePaths(), clock, ui) {
        CreateDefaultSetup(app.paths, app.setup, app.settings, app.calibration);
        app.settings.HardwareType = 1;
        Write("speed_cpm = 250\n");
        EXPECT_FALSE(AttachStandInHardware(app.acquisition, app.paths, clock));
    }
    void Write(const std::string& text) {
        root.Write("Hardware/hardware.ini", Bytes(text.begin(), text.end()));
    }
    // Clears the shown dialogs first, so a test's look at `ui.shown` or `ui.Last` concerns the
    // latest measurement alone. At 250 cpm twelve strokes take about 2.9 s, so the stroke count
    // ends a good run long before the 30 s limit.
    MeasureOutcome Measure() {
        ui.shown.clear();
        MeasureRequest request;
        request.strokes = 12;
        request.seconds = 30;
        return MeasureDynamic(app, request);
    }

    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState app;
};

// Both paths start again from 250 cpm, so the second pass also has to pick up a change, from the
// 400 left by the first.
TEST_F(StandInHardwareTest, AChangedFileTakesEffectAtTheNextMeasurement) {
    for (bool usb : {true, false}) {
        SCOPED_TRACE(usb ? "usb" : "pccard");
        app.settings.HardwareType = usb ? 1 : 0;
        Write("speed_cpm = 250\n");
        ASSERT_EQ(Measure().strokesCaptured, 12);
        EXPECT_NEAR(app.document.records[0].SpeedCpm, 250, 1);
        Write("speed_cpm = 400\n");
        ASSERT_EQ(Measure().strokesCaptured, 12);
        EXPECT_NEAR(app.document.records[0].SpeedCpm, 400, 1);
    }
    app.settings.HardwareType = 1;
    Write("usb_board = none\n");
    // The refusal text is the same as for an unreadable file; the configuration mismatch dialog is
    // what tells the two cases apart.
    EXPECT_EQ(Measure().refused, "Hardware not detected");
    EXPECT_NE(ui.Last(kConfigMismatchDialogId), nullptr) << "a board the library does not know";
}

// Both lines are bad, and the first message must name them as :1 and :2, so reading cannot stop at
// the first error.
TEST_F(StandInHardwareTest, ARefusedFileIsToldWithEveryBadLineNotAsTheLibrarysConfiguration) {
    Write("speed_cpm = fast\norientation = 9\n");
    EXPECT_EQ(Measure().refused, "Hardware not detected");
    ASSERT_FALSE(ui.shown.empty());
    const std::string told = ui.shown.front().texts.front();
    const std::string file = (root.Dir() / "Hardware" / "hardware.ini").string();
    EXPECT_NE(told.find("stand-in hardware is not in use"), std::string::npos) << told;
    EXPECT_NE(told.find(file + ":1: speed_cpm"), std::string::npos) << told;
    EXPECT_NE(told.find(file + ":2: orientation"), std::string::npos) << told;
    EXPECT_EQ(ui.Last(kConfigMismatchDialogId), nullptr);
    EXPECT_NE(ui.Last(kHardwareNotDetectedDialogId), nullptr);

    Write("speed_cpm = 300\n");
    EXPECT_EQ(Measure().strokesCaptured, 12) << "mended without a restart";
}

}  // namespace
}  // namespace qv
