// The calibration screen without a window: what it shows for a reading, and
// what it does at its opening and with a zero gain.

#include "calibration/calibration_screen.h"

#include <gtest/gtest.h>

#include "app/calibration_command.h"
#include "app/startup.h"
#include "calibration/gauge_reading.h"
#include "hardware/hardware_rig.h"
#include "model/preferences_file.h"
#include "platform/form_screen.h"
#include "platform/recording_dc.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// The sensor means lie exactly on the datums, so the measured part is zero and only the
// corrections that each method applies show up.
TEST(GaugeReadingTest, ShowsWhatTheZeroingMethodMeasuresAgainst) {
    GaugeCalibration c;
    c.horizontalDatum = 0.3;
    c.verticalDatum = -0.2;
    c.fixtureHorizontal = 0.2;
    c.wearBarCompensation = -1.0605;
    const SensorMeans atDatums{2.0 - 0.2, 2.0 + 0.3, 2.0, 2.0};  // L − R = hD, T − B = vD
    struct Case {
        int method;
        std::string vertical, horizontal;
    };
    // Method 0 subtracts both the fixture and the wear bar compensation: 1.0605 shows as 1.1, and
    // 0 - 0.2 as -0.2. Method 1 leaves out the fixture, and method 2 leaves out both.
    const Case cases[] = {{0, "1.1 thou", "-0.2 thou"},  // −0 − 0 − (−1.0605)
                          {1, "1.1 thou", "0.0 thou"},
                          {2, "0.0 thou", "0.0 thou"}};
    for (const Case& k : cases) {
        const GaugeReading r = CalibrationReading(atDatums, c, 0.159f, 0, k.method);
        const GaugeReadingTexts t = CalibrationReadingTexts(r, 0.159f, nullptr, false);
        EXPECT_EQ(t.vertical, k.vertical) << k.method;
        EXPECT_EQ(t.horizontal, k.horizontal) << k.method;
    }
    // Micrometres are cut toward zero, not rounded: -0.039 × 25 = -0.975 shows as 0, while -0.04 ×
    // 25 = -1 shows as -1.
    EXPECT_EQ(CalibrationReadingTexts({-0.039, 0.039}, 0.159f, nullptr, true).horizontal, "0 µm");
    EXPECT_EQ(CalibrationReadingTexts({-0.04, 0.0}, 0.159f, nullptr, true).horizontal, "-1 µm");
    // A zero gain takes precedence over the status text; with a usable gain the status text fills
    // both fields.
    const GaugeReadingTexts zero = CalibrationReadingTexts({}, 0.0f, "No Reading", false);
    EXPECT_EQ(zero.horizontal, "Gain = 0");
    EXPECT_EQ(zero.vertical, "Error");
    const GaugeReadingTexts none = CalibrationReadingTexts({}, 0.159f, "Power Off", false);
    EXPECT_EQ(none.vertical, "Power Off");
    EXPECT_EQ(none.horizontal, "Power Off");
}

// Runs the real command against scripted dialogs and a recording device context. state is declared
// after root, clock and ui because it is built from them.
class CalibrationScreenTest : public ::testing::Test {
  protected:
    CalibrationScreenTest() {
        EXPECT_TRUE(CreateInstallationFolders(state.paths));
        HardwareConfig hw;
        hw.state = MachineState::Cradle;
        UseRig(state.acquisition, std::make_unique<HardwareRig>(hw, clock));
    }
    // The command with the screen run headless; `atPump` works it. Forms
    // (the notice) are answered OK with their check box set to `tick`.
    void Run(std::function<void(CalibrationScreen&)> atPump, bool tick = false) {
        // Answers left over from an earlier Run still carry that run's tick, so they are dropped.
        // More are queued than one opening uses, since a notice or a restart adds dialogs.
        ui.replies.clear();
        for (int i = 0; i < 6; ++i)
            ui.replies.push_back(std::function<int(ModalScreen&)>([this, tick](ModalScreen& s) {
                // The id decides how a modal is handled: anything but the calibration screen is
                // answered as a form, and only past this test is the static_cast below valid.
                if (s.DialogId() != kCalibrationScreenDialog) {
                    for (FormItem& item : dynamic_cast<FormScreen&>(s).items)
                        if (item.kind == FormKind::Check) item.checked = tick;
                    return 0;
                }
                screen = &static_cast<CalibrationScreen&>(s);
                const int result = RunCalibrationScreenHeadless(*screen, dc);
                // The command owns the screen: keep what the tests read once it has gone.
                lastTexts = screen->ReadingTexts();
                lastMembers = screen->Members();
                return result;
            }));
        ui.onPump = [this, atPump] {
            // screen is null until the first calibration screen runs, so a pump before that does
            // nothing.
            if (screen && screen->Running()) atPump(*screen);
        };
        RunCalibrationCommand(
            CalibrationContext{state.paths, state.settings, state.setup, state.calibration, ui},
            CalibrationHardware{state.acquisition, clock}, true);
        // The command's screen is gone by now but onPump stays set, so the pointer must not be
        // left dangling.
        screen = nullptr;
    }
    int Shown(int id) const {
        int n = 0;
        for (const auto& s : ui.shown) n += s.id == id;
        return n;
    }

    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state{root.MakePaths(), clock, ui};
    RecordingDc dc;
    CalibrationScreen* screen = nullptr;  // while the command shows it
    GaugeReadingTexts lastTexts;          // of the screen last shown
    CalibrationMembers lastMembers;
};

TEST_F(CalibrationScreenTest, OpeningAndClosingAtOnceStampsTheLastZero) {
    Run([](CalibrationScreen& s) { s.OnClose(); });
    // The four-byte stamp appears although no calibration was started.
    EXPECT_EQ(ReadWholeFile(state.paths.CalibrationFolder() / "last.zcd")->size(), 4u);
    EXPECT_EQ(Shown(kCalibrationScreenDialog), 1);
}

TEST_F(CalibrationScreenTest, AZeroGainShowsGainZeroAndCalibratesNothing) {
    state.calibration.punchGain = 0.0f;
    // Both commands are pressed on four pumps in a row, and the fourth also closes the screen.
    int pumps = 0;
    Run([&](CalibrationScreen& s) {
        s.OnZeroCalibrate();
        s.OnAdvancedFunctions();
        if (++pumps > 3) s.OnClose();
    });
    EXPECT_EQ(lastTexts.horizontal, "Gain = 0");
    EXPECT_EQ(lastTexts.vertical, "Error");
    EXPECT_EQ(ui.shown.size(), 1u) << "no dialog but the screen";
}

TEST_F(CalibrationScreenTest, VersionNoticeOncePerOpeningOnTheCradle) {
    state.setup.GaugeOrientation = 3;
    // Not ticked: shown at each opening from the menu, not after a restart.
    for (const bool tick : {false, false, true, false}) {
        // Counts across both screens of one opening: the second pump cancels, which brings up a
        // fresh screen, and the fourth closes that one.
        int pumps = 0;
        Run(
            [&](CalibrationScreen& s) {
                if (++pumps == 2) s.OnCancel();  // a restart
                if (pumps == 4) s.OnClose();
            },
            tick);
    }
    // The first three openings show the notice once each; the third ticks its box, so the fourth
    // stays without.
    EXPECT_EQ(Shown(kCalibrationNoticeDialog), 3) << "not after the tick";
    // Four openings with two screens each, because every one includes a restart.
    EXPECT_EQ(Shown(kCalibrationScreenDialog), 8);
    // The set-up says 3, yet the cradle calibrates with 1, even at this last opening, where no
    // notice appeared.
    EXPECT_EQ(lastMembers.calibrationOrientation, 1);
    EXPECT_EQ(state.settings.CalibrationNoticeSeen, 1);
    // The tick must reach the preferences file as well as the settings in memory.
    EXPECT_EQ(*ReadWholeFile(PreferencesFilePath(state.paths)), EncodePreferences(state.settings));

    // Not on the cradle: never.
    state.settings.CalibrationNoticeSeen = 0;
    // The seen flag has just been cleared, so only the zeroing method can keep the notice away.
    state.settings.ZeroingMethod = 1;
    // Shown counts over the whole list, which still holds the three notices from above.
    ui.shown.clear();
    Run([](CalibrationScreen& s) { s.OnClose(); });
    EXPECT_EQ(Shown(kCalibrationNoticeDialog), 0);
    // Away from the cradle the orientation of the set-up is used unchanged.
    EXPECT_EQ(lastMembers.calibrationOrientation, 3);
}

}  // namespace
}  // namespace qv
