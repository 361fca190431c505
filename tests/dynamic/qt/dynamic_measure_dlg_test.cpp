// The "Dynamic Measurement" command of the main window on the offscreen
// platform: the real screens against the simulated bodymaker under the
// virtual clock, worked as a user would.

#include "dynamic/qt/dynamic_measure_dlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "app/app_state.h"
#include "app/qt/main_frame.h"
#include "app/qt/screen_registry.h"
#include "app/recent_file_list.h"
#include "calibration/calibration_store.h"
#include "calibration/setup_store.h"
#include "dynamic/dynamic_measure_screen.h"
#include "dynamic/measurement_fixture.h"
#include "model/commands.h"
#include "platform/qt/qt_ui.h"
#include "platform/recording_dc.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using Texts = std::vector<std::string>;

// Loads an empty list and drops what is saved, so the recent files of the main window under test
// start empty and leave nothing behind.
class NoRecentFiles final : public RecentFileStore {
  public:
    std::vector<std::string> Load() override { return {}; }
    void Save(const std::vector<std::string>&) override {}
};

bool Has(const Texts& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

class DynamicMeasureDlgTest : public ::testing::Test {
  protected:
    // Must run before anything else in a test, because `frame` is null until it does. It writes
    // the default set-up first and then overrides the capture options, which the defaults would
    // otherwise replace. The 160 cpm limit selects the scan: a machine at 400 gives FastBodymaker
    // 1, one at 120 gives 0.
    void Make(const HardwareConfig& hw, bool usb, bool autoCapture) {
        CreateDefaultSetup(state.paths, state.setup, state.settings, state.calibration);
        ASSERT_TRUE(EnsureFolder(state.paths.CalibrationFolder()));
        ASSERT_TRUE(StampLastZero(state.paths, state.setup, clock));
        state.settings.HardwareType = usb ? 1 : 0;
        state.settings.FastBodymaker = hw.speedCpm >= 160 ? 1 : 0;
        state.setup.AutoTrigger = autoCapture ? 1 : 0;
        // The simulated machine runs on the same virtual clock as the application state, so both
        // see the same time.
        UseRig(state.acquisition, std::make_unique<HardwareRig>(hw, clock));
        RegisterScreens(ui, state);
        frame = std::make_unique<CMainFrame>(state, recent);
        ui.SetParent(frame.get());
    }

    // Works the screens as they come: the gauge position (when asked) and,
    // after `strokes` strokes, `atStroke` on the live screen (by default
    // "STOP MEASUREMENT"), keeping what it drew.
    void Run(int strokes, int position = 2,
             std::function<void(CDynamicMeasureDlg&)> atStroke = {}) {
        // RunCommand returns only when the measurement is over, so the clicks must come from
        // inside it. A zero-interval timer, started beforehand, fires whenever events are
        // processed and looks at the modal window then on top. It is local, so its connection and
        // the references the lambda holds end together with this call.
        QTimer driver;
        driver.setInterval(0);
        bool done = false;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || done) return;
            // The enabled state is read before OK closes the screen. The return leaves the live
            // screen to a later tick, when it has become the active modal window.
            if (modal->windowTitle() == "Gauge Ring Position") {
                positionEnabled = {modal->findChild<QRadioButton*>("Position1")->isEnabled(),
                                   modal->findChild<QRadioButton*>("Position2")->isEnabled()};
                modal->findChild<QRadioButton*>(QString("Position%1").arg(position))->click();
                modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                return;
            }
            auto* dlg = qobject_cast<CDynamicMeasureDlg*>(modal);
            // Any other modal window gives a null cast and is left alone; the live screen is left
            // alone too until it has shown enough strokes.
            if (!dlg || dlg->Screen().StrokesShown() < strokes) return;
            // Set before the screen is acted on, so a tick that arrives while it is closing does
            // not stop it a second time.
            done = true;
            caption = dlg->windowTitle().toStdString();
            // Texts and pixels are both taken before `atStroke` or the stop button ends the
            // screen. The texts come from painting once more into a recording context, the pixels
            // from a grab of the real widget.
            RecordingDc dc;
            dlg->Screen().Paint(dc);
            drawn = dc.TextStrings();
            shot = dlg->grab().toImage();
            if (atStroke)
                atStroke(*dlg);
            else
                dlg->StopButton().click();
        });
        driver.start();
        frame->RunCommand(kCmdDynamicMeasurement);
        // Stays false when the command comes back without the live screen having reached
        // `strokes`, for instance after a refused measurement.
        EXPECT_TRUE(done) << "the live screen ran";
    }

    // Pixels of a trace colour inside the image.
    int Count(Color c) const {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) == qRgb(c.r, c.g, c.b)) ++n;
        return n;
    }

    // Construction follows declaration order: `state` takes the root's paths, the clock and the
    // user interface, and `recent` takes `store`. `frame` comes after all of them, so it is
    // destroyed before the objects it was built on.
    test::TempRoot root;
    VirtualClock clock;
    QtUi ui;
    AppState state{root.MakePaths(), clock, ui};
    NoRecentFiles store;
    RecentFileList recent{store, 4};
    std::unique_ptr<CMainFrame> frame;

    std::array<bool, 2> positionEnabled{};
    std::string caption;
    Texts drawn;
    QImage shot;
};

// Run would answer a position screen with position 2, yet the record must show index 0: the
// position has to be recognised from the signal of the 220° zone.
TEST_F(DynamicMeasureDlgTest, AutoCaptureOnUsbShowsTheStrokesAndFillsTheRecord) {
    Make(test::MachineAt(1, 400, false), true, true);
    // Split screen is switched on first, so the later checks show that a measurement returns the
    // view to the primary display.
    frame->RunCommand(kCmdSplitScreen);
    Run(7);

    EXPECT_EQ(caption, "Quorvane -  Dynamic Measurement");
    for (const char* s : {"Set-Up File:", "Default", "Gauge Position:", "Machine Speed (cpm):",
                          "Run Duration (min:sec):", "Trimmer", "Operator", "Side"})
        EXPECT_TRUE(Has(drawn, s)) << s;
    EXPECT_TRUE(Has(drawn, TextOf(state.setup.Positions[0].Name)));
    EXPECT_GT(Count(kStrokeRed), 0) << "the traces are on the screen";
    EXPECT_GT(Count(kStrokeBlue), 0);

    const CQuorvDoc& doc = state.document;
    const MeasurementRecord& r = doc.records[0];
    // Two per stroke, forward and return: 7 strokes shown give at least 14.
    EXPECT_GE(r.StrokeCount, 14);
    EXPECT_EQ(r.GaugePositionIndex, 0);
    EXPECT_NEAR(r.SpeedCpm, 400, 2);
    EXPECT_EQ(doc.state.ViewOption, kFirstAndLastFiveStrokes);
    EXPECT_EQ(doc.state.SplitScreen, 0);
    EXPECT_TRUE(doc.state.NotSavedYet);
    EXPECT_TRUE(doc.state.DataNotSaved);
    EXPECT_TRUE(frame->Action(kCmdPrimaryDisplay)->isChecked());
    EXPECT_FALSE(frame->Action(kCmdSplitScreen)->isChecked());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Position 1 is disabled after Make but before the command runs, so the position screen must show
// it greyed; Run then picks position 2. At 120 cpm FastBodymaker is 0, which brings up the
// low-speed text.
TEST_F(DynamicMeasureDlgTest, ManualCaptureOnThePcCardAtLowSpeed) {
    Make(test::MachineAt(2, 120, false), false, false);
    state.setup.Positions[0].Enabled = 0;
    Run(3);

    EXPECT_EQ(positionEnabled, (std::array<bool, 2>{false, true}))
        << "a disabled position is greyed";
    EXPECT_TRUE(Has(drawn, "Low Speed (60 - 160 CPM) Measurement Option"));
    EXPECT_TRUE(Has(drawn, TextOf(state.setup.Positions[1].Name)));
    const MeasurementRecord& r = state.document.records[0];
    EXPECT_GE(r.StrokeCount, 4);
    EXPECT_EQ(r.GaugePositionIndex, 1);
    EXPECT_TRUE(state.document.state.NotSavedYet);
}

// Three strokes shown count as 6. The upper bound of 8 leaves room for one more stroke before the
// resize is noticed.
TEST_F(DynamicMeasureDlgTest, ResizingTheScreenEndsTheMeasurement) {
    Make(test::MachineAt(1, 400, false), true, true);
    Run(3, 1, [](CDynamicMeasureDlg& dlg) { dlg.resize(dlg.width() - 40, dlg.height()); });

    const MeasurementRecord& r = state.document.records[0];
    EXPECT_GE(r.StrokeCount, 6);
    EXPECT_LE(r.StrokeCount, 8) << "ended at the check after the resize";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Closing the window must act as a stop, not as a cancel: the two strokes already shown remain in
// the record as at least 4.
TEST_F(DynamicMeasureDlgTest, ClosingTheWindowStopsAndKeepsTheStrokes) {
    Make(test::MachineAt(1, 400, false), true, true);
    Run(2, 1, [](CDynamicMeasureDlg& dlg) { dlg.close(); });

    EXPECT_GE(state.document.records[0].StrokeCount, 4);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qv
