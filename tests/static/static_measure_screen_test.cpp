// The live static screen's object without its window: what it shows for a
// barred-over machine with nothing in the ring and with a zero gain, its
// headings by bodymaker type, the value font by height and the alarm disc.

#include "static/static_measure_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "hardware/hardware_rig.h"
#include "platform/recording_dc.h"
#include "platform/scripted_ui.h"
#include "static/static_drawing.h"
#include "static/static_screen_layout.h"
#include "support/temp_root.h"

namespace qv {
namespace {

struct Bench {
    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    Settings settings;
    SetupFile setup;
    GaugeCalibration calibration;
    AcquisitionState acquisition;
    DatabaseSelection selection;
    PrintState print;
    SensorFaultWatch faults;

    explicit Bench(const HardwareConfig& hw) {
        UseRig(acquisition, std::make_unique<HardwareRig>(hw, clock));
    }
    // Runs the screen for `passes` passes and returns what it then paints.
    std::vector<std::string> Run(StaticMeasureScreen& screen, int passes) {
        screen.OnInitDialog(1277, 843);
        ui.onPump = [&] {
            if (screen.Passes() >= passes) screen.OnClose();
        };
        screen.OnStartAcquisition();
        screen.OnDrawPoint();
        RecordingDc dc;
        screen.Paint(dc);
        return dc.TextStrings();
    }
    StaticContext Context() {
        return {settings, setup, calibration, acquisition, selection, root.Dir(), print, clock, ui};
    }
};

bool Has(const std::vector<std::string>& texts, const std::string& t) {
    return std::count(texts.begin(), texts.end(), t) > 0;
}

HardwareConfig Stopped(double angle) {
    HardwareConfig hw;
    hw.state = MachineState::Stopped;
    hw.stoppedAngleDeg = angle;
    return hw;
}

TEST(StaticMeasureScreenTest, NothingInTheRingShowsNoReadingAndWaitsHalfASecond) {
    Bench b(Stopped(0));  // the ram drawn back: nothing in the gauge
    StaticMeasureScreen screen(b.Context(), b.faults);
    const std::int64_t start = b.clock.Milliseconds();
    const auto texts = b.Run(screen, 4);
    EXPECT_EQ(screen.ValueTexts(), (std::array<std::string, 2>{"No Reading", "No Reading"}));
    EXPECT_FALSE(screen.MarkShown());
    EXPECT_GE(b.clock.Milliseconds() - start, 3 * kLiveNoReadingPauseMs);
    for (const char* t : {"VERTICAL", "HORIZONTAL", "Set-Up Settings",
                          "Gauge Ring:", "Gain Calibration:", "Gauge Orientation:", "TRIMMER",
                          "OPERATOR", "SIDE", "No Reading"})
        EXPECT_TRUE(Has(texts, t)) << t;
    EXPECT_FALSE(Has(texts, "VIEW"));

    // SAVE refuses: the gauge gives no reading.
    screen.OnSave();
    EXPECT_EQ(b.ui.shown.back().texts.at(0), "The gauge is not currently giving any reading.");
}

TEST(StaticMeasureScreenTest, AZeroGainShowsTheVoltagesOnlyAndAVerticalBodymakerItsHeadings) {
    Bench b(Stopped(90));
    b.calibration.punchGain = 0.0f;
    b.setup.BodymakerType = 3;
    b.setup.GaugeOrientation = 2;  // Sensor 4 on top, Sensor 1 on the left
    StaticMeasureScreen screen(b.Context(), b.faults);
    const auto texts = b.Run(screen, 12);
    EXPECT_EQ(screen.ValueTexts(), (std::array<std::string, 2>{}));
    EXPECT_FALSE(screen.MarkShown());
    EXPECT_NE(screen.VoltageTexts()[0].find(" V"), std::string::npos);
    for (const char* t :
         {"FRONT-BACK", "LEFT-RIGHT", "VIEW", "FROM", "ABOVE", "BACK", "FRONT", "LEFT", "RIGHT"})
        EXPECT_TRUE(Has(texts, t)) << t;
    EXPECT_FALSE(Has(texts, "TRIMMER"));

    // The sensor names beside the top and left boxes follow the orientation.
    RecordingDc dc;
    screen.Paint(dc);
    const StaticScreenLayout& l = screen.Layout();
    const auto nameAt = [&](Point p) {
        for (const auto& t : dc.texts)
            if (t.pos == p && t.text.starts_with("Sensor ")) return t.text;
        return std::string();
    };
    EXPECT_EQ(nameAt(l.sensorNames[0]), "Sensor 4");
    EXPECT_EQ(nameAt(l.sensorNames[1]), "Sensor 1");
}

TEST(StaticMeasureScreenTest, ValueFontByHeightAndTheAlarmDisc) {
    const std::pair<int, int> heights[] = {{528, 32}, {529, 36}, {619, 36}, {620, 40},  {729, 40},
                                           {730, 45}, {899, 45}, {900, 50}, {1099, 50}, {1100, 60}};
    for (const auto& [h, font] : heights) EXPECT_EQ(ValueFontHeight(h), font) << h;
    EXPECT_EQ(AlarmDiscRadius(250, 2.0f), 50);  // 20 % of the plot radius
    EXPECT_EQ(AlarmDiscRadius(250, 10.0f), 250);
    EXPECT_EQ(AlarmDiscRadius(250, 25.0f), 250);
    EXPECT_EQ(RingLabel(10, true), "250");
}

}  // namespace
}  // namespace qv
