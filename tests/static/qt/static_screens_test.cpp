// The "Static Measurement" command on the offscreen platform: the real
// windows against the simulated barred-over machine under the virtual clock,
// worked as a user would: the live values, SAVE, the viewer and DELETE PT.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "calibration/calibration_store.h"
#include "calibration/setup_store.h"
#include "hardware/hardware_rig.h"
#include "platform/files.h"
#include "platform/qt/qt_ui.h"
#include "static/qt/static_measure_dlg.h"
#include "static/qt/static_screens.h"
#include "static/static_command.h"
#include "static/static_names.h"
#include "static/static_values.h"
#include "support/temp_root.h"

namespace qv {
namespace {

constexpr double kToolpackH = 1.2, kToolpackV = -0.8;  // thou; displayed vertical +0.8

// Reads the number at the front of a displayed value and ignores the unit after it. Text that does
// not start with a number throws and so fails the test.
double Number(const std::string& text) {
    return std::stod(text);
}

class StaticScreensTest : public ::testing::Test {
  protected:
    // Has to run before Drive. The first test calls it four times on one fixture, so each step
    // here, including the registration of the screens, must bear being repeated.
    void Make(bool usb, bool metric, float limit) {
        CreateDefaultSetup(paths, setup, settings, calibration);
        ASSERT_TRUE(EnsureFolder(paths.CalibrationFolder()));
        ASSERT_TRUE(StampLastZero(paths, setup, clock));
        settings.HardwareType = usb ? 1 : 0;
        settings.Units = metric ? 0 : 1;
        settings.AlarmStaticToolpack = limit;
        HardwareConfig hw;
        hw.state = MachineState::Stopped;
        hw.toolpackH = kToolpackH;
        hw.toolpackV = kToolpackV;
        // The simulated machine runs on the fixture's clock, the same one that Context passes to
        // the command, so both see the same time.
        UseRig(acquisition, std::make_unique<HardwareRig>(hw, clock));
        ASSERT_TRUE(EnsureFolder(folder));
        RegisterStaticScreens(ui);
    }

    // Works each window as it comes up with the first step that accepts it.
    void Drive(std::vector<std::function<bool(QWidget*)>> steps, bool hardware = true) {
        // An interval of 0 fires on each turn of the event loop, including the loops that modal
        // windows run. That is how the steps get their turn while RunStaticMeasurement below has
        // not yet returned.
        QTimer driver;
        driver.setInterval(0);
        std::size_t next = 0;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Only the current step is tried, so the windows must come up in the order of the
            // list. A step that returns false is tried again on the next turn, which lets it wait
            // for a window or a value; one that never accepts leaves the command waiting.
            if (modal && next < steps.size() && steps[next](modal)) ++next;
        });
        driver.start();
        RunStaticMeasurement(Context(), paths, hardware);
        EXPECT_EQ(next, steps.size()) << "every step was taken";
    }

    StaticContext Context() {
        return StaticContext{settings,   setup, calibration, acquisition, selection,
                             dataFolder, print, clock,       ui};
    }

    static bool Titled(QWidget* w, const char* title) { return w->windowTitle() == title; }
    // Pressed once the driver's turn is over: a button that opens a window
    // runs its own loop, in which the driver must be called again.
    static void Press(QAbstractButton* b) { QTimer::singleShot(0, b, &QAbstractButton::click); }
    static void Press(QWidget* w, const char* text) {
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == text) Press(b);
    }
    template <typename T>
    static T* Child(QWidget* w, const char* name) {
        return w->findChild<T*>(name);
    }

    // Order matters here: the paths and folders are derived from root, and folder from dataFolder.
    // The last three parts of folder must match the names in selection, or the saved file would be
    // looked for in the wrong place.
    test::TempRoot root;
    Paths paths = root.MakePaths();
    fs::path dataFolder = root.Dir() / "Data Files";
    fs::path folder = dataFolder / "Plant A" / "Line 1" / "BM3";
    VirtualClock clock;
    QtUi ui;
    Settings settings;
    SetupFile setup;
    GaugeCalibration calibration;
    AcquisitionState acquisition;
    DatabaseSelection selection{"Plant A", "Line 1", "BM3"};
    PrintState print;
};

TEST_F(StaticScreensTest, TheLiveScreenShowsTheToolpackOffsetAndSavesIt) {
    for (const bool usb : {true, false}) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (usb ? "USB" : "PC card") << (metric ? ", metric" : ""));
            // Removes the file saved in the round before, since each round expects to find exactly
            // one date.
            fs::remove_all(folder);
            Make(usb, metric, 1.0f);
            std::array<std::string, 2> values;
            std::array<bool, 2> alarms{};
            bool saveShown = false;
            Drive({
                [&](QWidget* w) {
                    auto* dlg = qobject_cast<CStaticMeasureDlg*>(w);
                    // Declines until the screen has made 12 passes, so the values are read after
                    // the live measurement has been running for a while and not from its first
                    // readings.
                    if (!dlg || dlg->Screen().Passes() < 12) return false;
                    values = dlg->Screen().ValueTexts();
                    alarms = dlg->Screen().ValueAlarms();
                    Press(&dlg->SaveButton());
                    return true;
                },
                [&](QWidget* w) {
                    if (!Titled(w, "Save Static Measurement")) return false;
                    saveShown = true;
                    // The index counts from 0, so this is the third position, and the third entry
                    // of file.counts is the one that must become 1.
                    Child<QComboBox>(w, "GaugePosition")->setCurrentIndex(2);
                    Press(w, "OK");
                    return true;
                },
                [&](QWidget* w) {
                    // The save window may still be the active one at this point. The cast fails
                    // for it, and the step waits until the live screen is back on top.
                    auto* dlg = qobject_cast<CStaticMeasureDlg*>(w);
                    if (!dlg) return false;
                    dlg->CloseButton().click();
                    return true;
                },
            });
            EXPECT_TRUE(saveShown);
            // Within 0.1 thou of the offset: 2.5 µm.
            const double unit = metric ? 25.0 : 1.0;
            // The vertical value is shown first and with its sign turned: -0.8 reads as 0.8. In
            // metric the expected values are 20 and 30, each within 2.5.
            EXPECT_NEAR(Number(values[0]), -kToolpackV * unit, 0.1 * unit) << values[0];
            EXPECT_NEAR(Number(values[1]), kToolpackH * unit, 0.1 * unit) << values[1];
            EXPECT_NE(values[0].find(metric ? "\xC2\xB5m" : "thou"), std::string::npos);
            // The limit of 1.0 thou: 0.8 within, 1.2 beyond.
            EXPECT_EQ(alarms, (std::array<bool, 2>{false, true}));

            const auto dates = ListStaticDates(folder);
            ASSERT_EQ(dates.size(), 1u);
            const StaticFile file = ReadStaticFile(folder / dates[0].fileName).value();
            EXPECT_EQ(file.counts, (std::array<std::int32_t, 6>{0, 0, 1, 0, 0, 0}));
            // The file keeps thou and the raw vertical sign, independent of the display: 1.2 and
            // -0.8 in all four rounds.
            EXPECT_NEAR(file.points.at(0).horizontal, kToolpackH, 0.1);
            EXPECT_NEAR(file.points.at(0).rawVertical, kToolpackV, 0.1);
            EXPECT_EQ(selection.LastBodymaker, "BM3");
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}

TEST_F(StaticScreensTest, AHigherLimitLeavesTheBoxesWhite) {
    Make(true, false, 2.0f);
    // Starts as true so that the expected false values must have come from the screen and not from
    // the initial state.
    std::array<bool, 2> alarms{true, true};
    Drive({[&](QWidget* w) {
        auto* dlg = qobject_cast<CStaticMeasureDlg*>(w);
        if (!dlg || dlg->Screen().Passes() < 12) return false;
        alarms = dlg->Screen().ValueAlarms();
        dlg->CloseButton().click();
        return true;
    }});
    EXPECT_EQ(alarms, (std::array<bool, 2>{false, false}));
}

TEST_F(StaticScreensTest, WithoutHardwareTheViewerListsDrawsAndDeletesThePoint) {
    Make(true, false, 1.0f);
    StaticFile file;
    StaticPoint p;
    SetText(p.time, "09:30");
    p.rawVertical = -2.0f;  // displayed 2.0 up
    p.horizontal = 0.0f;
    InsertStaticPoint(file, 1, p);
    // The date at the end of the name is the text that the viewer's date list must offer.
    const fs::path path = folder / "Static BM3 ~05 Mar 2024.stm";
    ASSERT_TRUE(WriteFileAtomic(path, EncodeStaticFile(file)));

    QStringList dates;
    QImage shot;
    QPoint mark;
    int rows = 0;
    const auto click = [](QWidget* w, const char* name) {
        Press(Child<QPushButton>(w, name));
        return true;
    };
    Drive({
              [&](QWidget* w) {
                  if (!Titled(w, "View saved static measurements")) return false;
                  auto* box = Child<QComboBox>(w, "Date");
                  for (int i = 0; i < box->count(); ++i) dates << box->itemText(i);
                  Press(w, "OK");
                  return true;
              },
              [&](QWidget* w) {
                  if (!Titled(w, "Quorvane - Static Measurement")) return false;
                  shot = w->grab().toImage();
                  const StaticScreenLayout l = ComputeStaticScreenLayout(w->width(), w->height());
                  // A fifth of the radius stands for 2.0 thou, so the full radius is 10. Screen y
                  // grows downwards, hence the minus for a point above the centre.
                  mark = QPoint(l.centre.x, l.centre.y - l.radius / 5);  // 2.0 thou up
                  return click(w, "DeletePoint");
              },
              [&](QWidget* w) {
                  if (!Titled(w, "Delete saved static measurement")) return false;
                  auto* list = Child<QListWidget>(w, "Points");
                  rows = list->count();
                  // Selects the row before DELETE is pressed, so that the button has a point to
                  // act on.
                  list->setCurrentRow(0);
                  Press(w, "DELETE");
                  return true;
              },
              [&](QWidget* w) {
                  // The viewer shown anew, without the point.
                  if (!Titled(w, "Quorvane - Static Measurement")) return false;
                  // The window has the same title before and after the deletion, so the pixel
                  // tells the two apart. While the point is still red the step declines and is
                  // tried again.
                  if (w->grab().toImage().pixel(mark) == qRgb(255, 0, 0)) return false;
                  return click(w, "Close");
              },
          },
          false);
    EXPECT_EQ(dates, QStringList{"05 Mar 2024"});
    const QRgb red = qRgb(255, 0, 0);  // the 1st position's colour
    EXPECT_EQ(shot.pixel(mark), red);
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(fs::exists(path)) << "the file went with its only point";
}

}  // namespace
}  // namespace qv
