// The "Static Measurement" command: the reminder and the screen shown again
// after a cancel with the hardware, the saved measurements without it; the
// screen's core against the stopped machine (both paths) through SAVE.

#include "static/static_command.h"

#include <gtest/gtest.h>

#include "calibration/zero_calibration_reminder.h"
#include "hardware/hardware_rig.h"
#include "platform/scripted_ui.h"
#include "static/static_headless.h"
#include "static/static_names.h"
#include "static/static_viewer.h"
#include "support/temp_root.h"

namespace qv {
namespace {

struct Fixture {
    test::TempRoot root;
    Paths paths = root.MakePaths();
    VirtualClock clock;
    ScriptedUi ui;
    Settings settings;
    SetupFile setup;
    GaugeCalibration calibration;
    AcquisitionState acquisition;
    DatabaseSelection selection{"P", "L", "BM1"};
    PrintState print;
    StaticContext Context() {
        return {settings, setup, calibration, acquisition, selection, root.Dir() / "Data Files",
                print,    clock, ui};
    }
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto& s : ui.shown) ids.push_back(s.id);
        return ids;
    }
};

TEST(StaticCommandTest, WithHardwareTheScreenComesBackUntilClose) {
    Fixture f;
    f.ui.replies = {0, kIdCancel, kIdCancel, kIdOk};
    RunStaticMeasurement(f.Context(), f.paths, true);
    EXPECT_EQ(f.Shown(),
              (std::vector<int>{kZeroCalibrationReminderDialog, StaticMeasureScreen::kDialogId,
                                StaticMeasureScreen::kDialogId, StaticMeasureScreen::kDialogId}));
}

TEST(StaticCommandTest, WithoutHardwareTheSavedMeasurementsAreOffered) {
    Fixture f;
    f.ui.replies = {kIdCancel};
    RunStaticMeasurement(f.Context(), f.paths, false);
    EXPECT_EQ(f.Shown(), (std::vector<int>{StaticSelectScreen::kDialogId}));
}

TEST(StaticCommandTest, SaveTakesTheStoppedMachinesReadingOnBothPaths) {
    for (const int type : {0, 1}) {
        Fixture f;
        f.settings.HardwareType = type;
        f.setup.BodymakerType = 3;
        HardwareConfig hw;
        hw.state = MachineState::Stopped;
        hw.toolpackH = -3.0;
        hw.toolpackV = 2.0;  // the sleeve low: displayed vertical −2.0
        UseRig(f.acquisition, std::make_unique<HardwareRig>(hw, f.clock));
        fs::create_directories(f.root.Dir() / "Data Files" / "P" / "L" / "BM1");
        const HeadlessStaticOutcome out =
            SaveStaticReading(f.Context(), f.ui, HeadlessStaticSave{"P", "L", "BM1", 4});
        ASSERT_EQ(out.refused, "") << type;
        EXPECT_EQ(out.reading.verticalText, "-2.0 thou");
        EXPECT_EQ(out.reading.horizontalText, "-3.0 thou");
        const StaticFile file = ReadStaticFile(out.saved.file).value();
        EXPECT_EQ(file.marker, -2);
        EXPECT_EQ(file.counts[4], 1);
        EXPECT_NEAR(file.points.at(0).rawVertical, 2.0, 0.1);
        EXPECT_NEAR(file.points.at(0).horizontal, -3.0, 0.1);

        // No such line: nothing saved.
        const HeadlessStaticOutcome none =
            SaveStaticReading(f.Context(), f.ui, HeadlessStaticSave{"P", "Other", "BM1", 0});
        EXPECT_NE(none.refused, "");
    }
}

// The ring mounted as the set-up says, with electrical zero offsets of its
// own zeroed in orientation 0: whatever the orientation and bodymaker type,
// the screen shows the sleeve's offset (displayed vertical positive = high).
// A ring mounted otherwise than the set-up says swaps what it reads.
TEST(StaticCommandTest, EveryOrientationShowsTheOffsetOfARingMountedAsTheSetUpSays) {
    struct Row {
        int type, setupOrientation, ringOrientation;
        const char *vertical, *horizontal;
    };
    const Row rows[] = {
        {0, 0, 0, "0.8 thou", "1.2 thou"},
        {1, 1, 1, "0.8 thou", "1.2 thou"},
        {2, 2, 2, "0.8 thou", "1.2 thou"},
        {0, 3, 3, "0.8 thou", "1.2 thou"},
        {3, 1, 1, "0.8 thou", "1.2 thou"},
        // Set-up orientation 1 (Sensor 4 on the left) on a ring in orientation
        // 0 (Sensor 2 on the left): left and right are exchanged.
        {3, 1, 0, "0.8 thou", "-1.2 thou"},
    };
    for (const int path : {0, 1}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message()
                         << "path " << path << " type " << row.type << " set-up "
                         << row.setupOrientation << " ring " << row.ringOrientation);
            Fixture f;
            f.settings.HardwareType = path;
            f.setup.BodymakerType = static_cast<std::int16_t>(row.type);
            f.setup.GaugeOrientation = static_cast<std::int16_t>(row.setupOrientation);
            HardwareConfig hw;
            hw.state = MachineState::Stopped;
            hw.toolpackH = 1.2;
            hw.toolpackV = -0.8;
            hw.noiseVolts = 0;
            hw.orientation = row.ringOrientation;
            hw.datumH = 0.05;   // Sensor 2 − Sensor 4
            hw.datumV = -0.03;  // Sensor 1 − Sensor 3
            f.calibration.horizontalDatum = hw.datumH;
            f.calibration.verticalDatum = hw.datumV;
            f.calibration.calibratedOrientation = 0;
            UseRig(f.acquisition, std::make_unique<HardwareRig>(hw, f.clock));
            fs::create_directories(f.root.Dir() / "Data Files" / "P" / "L" / "BM1");
            const HeadlessStaticOutcome out =
                SaveStaticReading(f.Context(), f.ui, HeadlessStaticSave{"P", "L", "BM1", 1});
            ASSERT_EQ(out.refused, "");
            EXPECT_EQ(out.reading.verticalText, row.vertical);
            EXPECT_EQ(out.reading.horizontalText, row.horizontal);
            EXPECT_EQ(f.calibration.calibratedOrientation, row.setupOrientation);
        }
    }
}

}  // namespace
}  // namespace qv
