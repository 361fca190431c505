// The "Dynamic Measurement" command against the simulated bodymaker under
// the virtual clock, with the screen worked headless: its checks, the run,
// the stop decisions and the record it leaves.

#include "dynamic/dynamic_measurement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_state.h"
#include "calibration/calibration_store.h"
#include "dynamic/dynamic_measure_screen.h"
#include "dynamic/gauge_position_choice.h"
#include "measurement_fixture.h"
#include "platform/recording_dc.h"
#include "record/document_commands.h"

namespace qv {
namespace {

using Texts = std::vector<std::string>;

// Matches a whole drawn string, so a text that was split or had something appended does not count.
bool Has(const Texts& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// The ids come in the order of opening, so comparing the list checks the sequence of dialogs as
// well as their presence.
std::vector<int> ShownIds(const ScriptedUi& ui) {
    std::vector<int> ids;
    for (const auto& s : ui.shown) ids.push_back(s.id);
    return ids;
}

// Works dialog 130 as its window would: the first paint, ARM TRIGGER, and
// "STOP MEASUREMENT" after `stopAfter` strokes (0: never). `onStroke` runs
// after each stroke is shown.
struct ScreenDriver {
    // Strokes count from 1, so the default 0 matches no stroke and the run must end some other
    // way.
    int stopAfter = 0;
    std::function<void(DynamicMeasureScreen&, int stroke)> onStroke;
    std::function<void(DynamicMeasureScreen&)> beforeArm;
    int strokes = 0;
    std::int64_t armedMs = 0, endedMs = 0;
    Texts texts;  // drawn by a paint after the run
    int result = 0;
    int scale = 0;
    CaptureEnd end = CaptureEnd::None;

    // The reply captures this driver and the clock by reference; both must outlive the command
    // that plays it. A dialog of another type makes the reference cast throw, which fails the
    // test.
    ScriptedUi::Reply Reply(Clock& clock) {
        return std::function<int(ModalScreen&)>([this, &clock](ModalScreen& s) {
            auto& screen = dynamic_cast<DynamicMeasureScreen&>(s);
            // The hook is installed before the dialog starts, and its redraws serve as the stroke
            // count. OnArmTrigger returns when the capture is over, so stopping has to happen from
            // inside this callback.
            screen.window.redraw = [this, &screen] {
                ++strokes;
                // The test's own action comes before the stop, so onStroke still sees the stroke
                // on which the run ends.
                if (onStroke) onStroke(screen, strokes);
                if (strokes == stopAfter) screen.OnOK();
            };
            screen.window.end = [this](int r) { result = r; };
            screen.OnInitDialog(1279, 836);
            RecordingDc first;
            screen.Paint(first);
            if (beforeArm) beforeArm(screen);
            // The two clock readings bracket the whole capture, since the arming call contains it.
            armedMs = clock.Milliseconds();
            screen.OnArmTrigger();
            endedMs = clock.Milliseconds();
            // A separate recorder keeps the texts of the opening paint out of what the tests
            // examine. Scale and end reason are copied too, because the screen belongs to the
            // command and may be gone when the test looks.
            RecordingDc after;
            screen.Paint(after);
            texts = after.TextStrings();
            scale = screen.DisplayScale();
            end = screen.End();
            return result;
        });
    }
};

class DynamicCommand : public ::testing::Test {
  protected:
    // Must run first in a test, as App() and Ui() dereference the rig. Stamping a zero calibration
    // keeps the reminder, dialog 245, from using up the first scripted reply.
    void Make(const HardwareConfig& hw, bool usb, bool autoCapture) {
        m = std::make_unique<test::MeasurementRig>(hw, usb, autoCapture);
        ASSERT_TRUE(EnsureFolder(m->app.paths.CalibrationFolder()));
        ASSERT_TRUE(StampLastZero(m->app.paths, m->app.setup, m->clock));
    }
    AppState& App() { return m->app; }
    ScriptedUi& Ui() { return m->ui; }

    std::unique_ptr<test::MeasurementRig> m;
    ScreenDriver driver;
};

// Two strokes are recorded for each one shown, so seven shown give 14. That is enough for the
// first-and-last view, where the four recorded in the manual test below get the first-five view.
TEST_F(DynamicCommand, AutoCaptureFillsTheRecordAndReturnsToThePrimaryDisplay) {
    Make(test::MachineAt(1, 400, false), true, true);
    CQuorvDoc& doc = App().document;
    // Starts from the split screen so that the return to the primary display is a real change. The
    // expected menu is a separate copy, edited before the command runs.
    ChooseSplitScreen(doc, App().menu);
    MenuBar primaryMenu = App().menu;
    EditMenuForPrimaryDisplay(primaryMenu);
    driver.stopAfter = 7;
    Ui().replies.push_back(driver.Reply(m->clock));

    OnDynamicMeasurement(App());

    EXPECT_EQ(ShownIds(Ui()), (std::vector<int>{DynamicMeasureScreen::kDialogId}));
    EXPECT_EQ(driver.strokes, 7);
    EXPECT_EQ(driver.result, kIdOk);
    const MeasurementRecord& r = doc.records[0];
    EXPECT_EQ(r.StrokeCount, 14);
    EXPECT_EQ(r.GaugePositionIndex, 0);
    EXPECT_EQ(TextOf(r.GaugePositionName), TextOf(App().setup.Positions[0].Name));
    EXPECT_NEAR(r.SpeedCpm, 400, 2);
    EXPECT_EQ(doc.state.ViewOption, kFirstAndLastFiveStrokes);
    EXPECT_EQ(doc.state.SplitScreen, 0);
    EXPECT_EQ(doc.state.ActiveSide, 0);
    EXPECT_TRUE(doc.state.NotSavedYet);
    EXPECT_TRUE(doc.state.DataNotSaved);
    EXPECT_EQ(App().menu, primaryMenu);

    const Texts& t = driver.texts;
    for (const char* s : {"Set-Up File:", "Default", "Gauge Position:", "Machine Speed (cpm):",
                          "Run Duration (min:sec):", "Trimmer", "Operator", "Side"})
        EXPECT_TRUE(Has(t, s)) << s;
    for (const std::string& line : ExplanationLines()) EXPECT_TRUE(Has(t, line)) << line;
    EXPECT_TRUE(Has(t, TextOf(App().setup.Positions[0].Name)))
        << "recognised after the third stroke";
    // The value is taken as the string drawn directly after its label, so this depends on the
    // screen drawing the two in succession.
    const auto speed = std::find(t.begin(), t.end(), "Machine Speed (cpm):");
    ASSERT_NE(speed, t.end());
    EXPECT_NEAR(std::stoi(*(speed + 1)), 400, 2);
    EXPECT_FALSE(Has(t, "Low Speed Measurement Option"));
    EXPECT_FALSE(Has(t, "after 1st stroke"));
}

// Replies are consumed in order of opening: first the position choice, which manual capture needs,
// then the measuring screen.
TEST_F(DynamicCommand, ManualCaptureOnThePcCardAtLowSpeed) {
    Make(test::MachineAt(2, 120, false), false, false);
    // Autostop is switched on for its two lines of text. Three strokes at 120 a minute end long
    // before 90 s, so the stop still comes from the driver.
    App().settings.AutoStop = 1;
    App().settings.AutoStopSeconds = 90;
    Ui().replies.push_back(std::function<int(ModalScreen&)>([](ModalScreen& s) {
        auto& choice = dynamic_cast<GaugePositionChoice&>(s);
        choice.Choose(1);
        return kIdOk;
    }));
    driver.stopAfter = 3;
    Ui().replies.push_back(driver.Reply(m->clock));

    OnDynamicMeasurement(App());

    EXPECT_EQ(ShownIds(Ui()),
              (std::vector<int>{GaugePositionChoice::kDialogId, DynamicMeasureScreen::kDialogId}));
    EXPECT_EQ(driver.strokes, 3);
    const MeasurementRecord& r = App().document.records[0];
    // Three strokes are shown, but the first pair is overwritten, leaving (3 − 1) × 2 = 4.
    EXPECT_EQ(r.StrokeCount, 4) << "the first stroke is overwritten by the second";
    EXPECT_EQ(r.GaugePositionIndex, 1);
    EXPECT_EQ(App().document.state.ViewOption, kFirstFiveStrokes);
    const Texts& t = driver.texts;
    EXPECT_TRUE(Has(t, "Low Speed (60 - 160 CPM) Measurement Option"));
    EXPECT_TRUE(Has(t, TextOf(App().setup.Positions[1].Name)));
    EXPECT_TRUE(Has(t, "Autostop in 90 seconds"));
    EXPECT_TRUE(Has(t, "after 1st stroke"));
}

// No stopAfter is set, so the timer must end the run. RunStart is copied at the first stroke
// because the store belongs to the screen.
TEST_F(DynamicCommand, AutoStopCountsFromTheFirstStroke) {
    Make(test::MachineAt(1, 250, false), true, true);
    App().settings.AutoStop = 1;
    App().settings.AutoStopSeconds = 2;
    std::int64_t firstStrokeMs = 0;
    driver.onStroke = [&](DynamicMeasureScreen& s, int stroke) {
        if (stroke == 1) firstStrokeMs = s.store.RunStart;
    };
    Ui().replies.push_back(driver.Reply(m->clock));

    OnDynamicMeasurement(App());

    EXPECT_EQ(driver.end, CaptureEnd::Stopped);
    EXPECT_GT(firstStrokeMs, driver.armedMs);
    // The first check more than 2 s after the first stroke.
    EXPECT_GT(driver.endedMs - firstStrokeMs, 2000);
    // At 250 strokes a minute a stroke takes 240 ms. The 100 ms allowance therefore requires the
    // time to be checked between strokes, not just when one arrives.
    EXPECT_LT(driver.endedMs - firstStrokeMs, 2100);
    EXPECT_EQ(App().document.records[0].RunDurationSec, 2);
}

// Two requests are made: one before arming, which must not end the run at once, and one during
// stroke 4, which must. Strokes already taken are kept, 4 × 2 = 8.
TEST_F(DynamicCommand, OnlyARepaintAfterTheOpeningEndsTheCapture) {
    Make(test::MachineAt(1, 400, false), true, true);
    // The paint of the opening is pending at the first check: ignored.
    driver.onStroke = [](DynamicMeasureScreen& s, int stroke) {
        if (stroke == 4) s.RepaintRequested();
    };
    driver.beforeArm = [](DynamicMeasureScreen& s) { s.RepaintRequested(); };
    Ui().replies.push_back(driver.Reply(m->clock));

    OnDynamicMeasurement(App());

    EXPECT_EQ(driver.strokes, 4);
    EXPECT_EQ(App().document.records[0].StrokeCount, 8);
}

// The rig is exchanged after the screen has opened, so the checks made before opening have already
// passed and the failure is met on arming.
TEST_F(DynamicCommand, ACardLostBeforeArmingCancelsTheScreen) {
    Make(test::MachineAt(1, 400, false), false, true);
    driver.beforeArm = [this](DynamicMeasureScreen&) {
        HardwareConfig none = test::MachineAt(1, 400, false);
        none.pcCardSocket.reset();
        UseRig(App().acquisition, std::make_unique<HardwareRig>(none, m->clock));
    };
    Ui().replies.push_back(driver.Reply(m->clock));

    OnDynamicMeasurement(App());

    // The error box follows the screen in the list, since the loss is found while the screen is
    // still open.
    EXPECT_EQ(ShownIds(Ui()), (std::vector<int>{DynamicMeasureScreen::kDialogId, 154}));
    EXPECT_EQ(driver.result, kIdCancel);
    EXPECT_EQ(driver.strokes, 0);
    // A cancelled run must leave the record and its unsaved mark as they were.
    EXPECT_EQ(App().document.records[0].StrokeCount, 0);
    EXPECT_FALSE(App().document.state.NotSavedYet);
}

TEST_F(DynamicCommand, ReminderWhenTheLastZeroCalibrationIsOld) {
    Make(test::MachineAt(1, 400, false), true, true);
    // The clock advances in microseconds: 129,601 s is 36 hours and one second after the stamp
    // made in Make.
    m->clock.Advance(129'601'000'000LL);
    driver.stopAfter = 1;
    // The reminder is a warning, not a refusal: after OK the measuring screen opens as usual.
    Ui().replies.push_back("OK");
    Ui().replies.push_back(driver.Reply(m->clock));

    OnDynamicMeasurement(App());

    EXPECT_EQ(ShownIds(Ui()), (std::vector<int>{245, DynamicMeasureScreen::kDialogId}));
    EXPECT_EQ(Ui().shown[0].caption, "Zero Calibration");
    EXPECT_EQ(Ui().shown[0].texts,
              (Texts{"Warning.", "The gauge should be Zero Calibrated before use.",
                     "It should be Zero Calibrated every day the gauge is used."}));
}

// `shown` is the full list of dialogs expected, so an extra box fails the case as well. An empty
// `text` means that caption and wording are not compared.
struct Refusal {
    const char* name;
    std::function<void(test::MeasurementRig&)> arrange;
    std::vector<int> shown;
    std::string text;  // of the last box
};

// The measuring screen is in none of the expected lists: the command must stop before it opens,
// leaving the record's stroke count unchanged.
TEST(DynamicCommandRefusals, EachCheckEndsTheCommand) {
    const std::vector<Refusal> cases = {
        {"no hardware",
         [](test::MeasurementRig& r) {
             HardwareConfig none = test::MachineAt(1, 400, false);
             none.usbBoard.reset();
             UseRig(r.app.acquisition, std::make_unique<HardwareRig>(none, r.clock));
         },
         {247, 154},
         ""},
        {"unsaved data kept",
         [](test::MeasurementRig& r) {
             r.app.document.state.DataNotSaved = true;
             r.ui.replies.push_back("Go back and save");
         },
         {155},
         ""},
        {"no position enabled",
         [](test::MeasurementRig& r) {
             r.app.setup.Positions[0].Enabled = r.app.setup.Positions[1].Enabled = 0;
         },
         {212},
         "Neither Gauge Positions 1 or 2 are enabled in the Set-Up file."},
        {"zero gain",
         [](test::MeasurementRig& r) { r.app.calibration.ramGain = 0.0f; },
         {136},
         "The Gain Calibration for Punch or Ram is currently set to zero. "},
        {"manual capture cancelled",
         [](test::MeasurementRig& r) {
             // Turning automatic triggering off leads to the choice dialog. Cancelling it and
             // pressing OK with nothing chosen must end alike.
             r.app.setup.AutoTrigger = 0;
             r.ui.replies.push_back(kIdCancel);
         },
         {137},
         ""},
        {"manual capture without a choice",
         [](test::MeasurementRig& r) {
             r.app.setup.AutoTrigger = 0;
             r.ui.replies.push_back(kIdOk);
         },
         {137},
         ""},
    };
    for (const Refusal& c : cases) {
        test::MeasurementRig r(test::MachineAt(1, 400, false), true, true);
        // A copy rather than a reference, taken before the case is arranged, so that it cannot
        // change along with the document.
        const MeasurementRecord before = r.app.document.records[0];
        c.arrange(r);
        OnDynamicMeasurement(r.app);
        EXPECT_EQ(ShownIds(r.ui), c.shown) << c.name;
        if (!c.text.empty()) {
            ASSERT_FALSE(r.ui.shown.empty());
            EXPECT_EQ(r.ui.shown.back().caption, "Error") << c.name;
            EXPECT_EQ(r.ui.shown.back().texts, Texts{c.text}) << c.name;
        }
        EXPECT_EQ(r.app.document.records[0].StrokeCount, before.StrokeCount) << c.name;
        // NotSavedYet is the flag to test for the whole table, because the unsaved-data case sets
        // DataNotSaved itself.
        EXPECT_FALSE(r.app.document.state.NotSavedYet) << c.name;
    }
}

// The chosen index starts at −1, meaning no choice. Choosing a disabled position is ignored rather
// than reported, so a caller must still test for −1 after OK.
TEST(GaugePositionChoice, DisabledPositionCannotBeChosen) {
    SetupFile setup;
    SetText(setup.Positions[0].Name, "Front");
    SetText(setup.Positions[1].Name, "Back");
    setup.Positions[1].Enabled = 0;
    GaugePositionChoice choice(setup);
    EXPECT_EQ(choice.names, (std::array<std::string, 2>{"Front", "Back"}));
    EXPECT_EQ(choice.enabled, (std::array<bool, 2>{true, false}));
    choice.Choose(1);
    EXPECT_EQ(choice.chosen, -1);
    choice.Choose(0);
    EXPECT_EQ(choice.chosen, 0);
}

}  // namespace
}  // namespace qv
