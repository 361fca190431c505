// The "Calibration" command of the main window on the offscreen platform:
// the real windows against the simulated gauge ring on the virtual clock,
// the cradle procedure worked through its dialogs as a user would.

#include "calibration/qt/calibration_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/app_state.h"
#include "app/qt/main_frame.h"
#include "app/qt/screen_registry.h"
#include "app/recent_file_list.h"
#include "app/startup.h"
#include "calibration/calibration_files.h"
#include "calibration/calibration_screen.h"
#include "calibration/calibration_store.h"
#include "calibration/setup_store.h"
#include "hardware/hardware_rig.h"
#include "model/commands.h"
#include "model/preferences_file.h"
#include "platform/qt/qt_ui.h"
#include "platform/recording_dc.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// Keeps the main window's recent-file list empty and stores nothing, so a run neither reads a list
// nor leaves one behind.
class NoRecentFiles final : public RecentFileStore {
  public:
    std::vector<std::string> Load() override { return {}; }
    void Save(const std::vector<std::string>&) override {}
};

// Matches the whole text and gives null when no button has it; the driver below relies on that
// null to tell one kind of box from another.
QPushButton* ButtonOf(QWidget* w, const QString& text) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// A click from the event loop: the button's action may open boxes of its own,
// and the driver must go on answering them.
void Click(QAbstractButton* b) {
    // b is also the timer's context object, so the click is dropped if the box and its button are
    // gone before it is due.
    QTimer::singleShot(0, b, &QAbstractButton::click);
}

QStringList LabelsOf(QWidget* w) {
    QStringList texts;
    for (QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
    return texts;
}

class CalibrationDlgTest : public ::testing::Test {
  protected:
    CalibrationDlgTest() {
        EXPECT_TRUE(CreateInstallationFolders(state.paths));
        CreateDefaultSetup(state.paths, state.setup, state.settings, state.calibration);
        state.settings.HardwareType = 1;
        state.settings.ZeroingMethod = 0;
        state.setup.GaugeOrientation = 2;  // calibrated with Sensor 1 at the top
        HardwareConfig hw;
        hw.state = MachineState::Cradle;
        hw.orientation = 0;
        // The simulated misalignment the procedure has to find: the test expects a fixture of 1.1
        // and, with the sign turned, 0.6, and a horizontal datum near 0.03.
        hw.fixtureH = 1.1;
        hw.fixtureV = -0.6;
        hw.datumH = 0.03;
        UseRig(state.acquisition, std::make_unique<HardwareRig>(hw, clock));
        RegisterScreens(ui, state);
        frame = std::make_unique<CMainFrame>(state, recent);
        ui.SetParent(frame.get());
    }

    // Plays the user turning the gauge ring. The configuration is copied first so that the fixture
    // offsets and datum stay as they were and the second measurement differs by the rotation
    // alone.
    void Turn() {
        BodymakerSimulator& m = state.acquisition.rig->Machine();
        HardwareConfig c = m.Config();
        c.rotated = 1;
        m.Reconfigure(c);
    }

    // The order matters: state is built from root, clock and ui, and recent from store. frame is
    // built on state and recent, so it stands last and is destroyed first.
    test::TempRoot root;
    VirtualClock clock;
    QtUi ui;
    AppState state{root.MakePaths(), clock, ui};
    NoRecentFiles store;
    RecentFileList recent{store, 4};
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(CalibrationDlgTest, CradleProcedureThroughItsDialogs) {
    QStringList seen;  // window titles, in order, each once per showing
    QStringList finishLabels, unexpected;
    int showings = 0, progressSeen = 0;
    bool disabledWhileMeasuring = false;
    // A QPointer becomes null when its box is deleted, so a new box at the same address is still
    // recorded as a new showing.
    QPointer<QWidget> last;  // the box last seen, while it is open
    QPointer<CCalibrationDlg> current;
    QTimer driver;
    driver.setInterval(0);
    // RunCommand blocks while dialogs are open, but their event loops still run this timer. Each
    // tick looks at the active modal window and either answers it or returns to wait.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* dlg = qobject_cast<CCalibrationDlg*>(modal)) {
            if (current.isNull() || current.data() != dlg) {
                current = dlg;
                ++showings;
                seen << modal->windowTitle();
            }
            CalibrationScreen& screen = dlg->Screen();
            if (!screen.Running()) return;
            QPushButton* zero = dlg->findChild<QPushButton*>("ZeroCalibrate");
            if (screen.MeasuringShown()) {
                progressSeen = std::max(progressSeen, screen.ProgressPixels());
                disabledWhileMeasuring =
                    !zero->isEnabled() && !dlg->findChild<QPushButton*>("Close")->isEnabled();
                return;
            }
            if (!zero->isEnabled()) return;
            // The first showing starts the procedure, and the second, which opens after it, is
            // closed; starting again each time would repeat the procedure without end.
            if (showings == 1)
                Click(zero);
            else
                Click(dlg->findChild<QPushButton*>("Close"));
            return;
        }
        if (last.isNull() || last.data() != modal) seen << modal->windowTitle();
        last = modal;
        if (modal->windowTitle() == "ATTENTION") {
            // Ticked before OK is clicked, so the notice is recorded as seen;
            // CalibrationNoticeSeen is checked at the end.
            modal->findChild<QCheckBox*>()->setChecked(true);
            Click(ButtonOf(modal, "OK"));
        } else if (QPushButton* take = ButtonOf(modal, "Take Measurement")) {
            // The ring turns at once while the click waits for the event loop, so the measurement
            // is taken in the rotated position.
            if (LabelsOf(modal).join(" ").contains("Rotate the Gauge Ring 180 degrees")) Turn();
            Click(take);
        } else if (QPushButton* finish = ButtonOf(modal, "FINISH")) {
            finishLabels = LabelsOf(modal);
            Click(finish);
        } else if (QPushButton* ok = ButtonOf(modal, "OK")) {
            unexpected << LabelsOf(modal).join(" ");
            Click(ok);
        }
    });
    driver.start();
    frame->RunCommand(kCmdCalibration);
    driver.stop();

    EXPECT_EQ(seen,
              (QStringList{"Quorvane - Calibration", "ATTENTION", "Zero Calibration",
                           "Zero Calibration", "Zero Calibration", "Quorvane - Calibration"}));
    EXPECT_EQ(showings, 2) << "the screen restarts after the procedure, CLOSE ends it";
    EXPECT_TRUE(disabledWhileMeasuring);
    EXPECT_EQ(progressSeen, kProgressWidth);
    EXPECT_TRUE(finishLabels.contains("Alignment of the Calibration Fixture"));
    EXPECT_TRUE(finishLabels.contains(QString::fromUtf8(kFixtureNote)));
    EXPECT_TRUE(finishLabels.contains("1.1 thou"));  // new horizontal
    EXPECT_TRUE(finishLabels.contains("0.6 thou"));  // new vertical: the fixture is high

    EXPECT_NEAR(state.calibration.fixtureHorizontal, 1.1, 0.05);
    EXPECT_NEAR(state.calibration.fixtureVertical, 0.6, 0.05);
    const auto datum = ReadWholeFile(state.paths.CalibrationFolder() / "datum.inf");
    ASSERT_TRUE(datum);
    const auto decoded = DecodeDatum(*datum);
    ASSERT_TRUE(decoded);
    // The orientation is the simulated machine's 0, not the 2 the setup started with.
    EXPECT_EQ(decoded->calibratedOrientation, 0);
    EXPECT_NEAR(decoded->horizontalDatum, 0.03, 0.002);
    EXPECT_EQ(state.settings.CalibrationNoticeSeen, 1);
    // Comparing the whole file with the settings in memory shows that the notice flag was saved
    // during the run.
    EXPECT_EQ(*ReadWholeFile(PreferencesFilePath(state.paths)), EncodePreferences(state.settings));
    EXPECT_TRUE(ReadWholeFile(state.paths.CalibrationFolder() / "last.zcd"));
}

}  // namespace
}  // namespace qv
