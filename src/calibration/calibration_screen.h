#pragma once
// The calibration screen (CCalibrationDlg, caption "Quorvane - Calibration"):
// the live sensor voltages, the gauge reading for the zeroing method, the
// target plot with its mark, and the zero and gain calibration procedures run
// from its live loop. The window shows it, hands it its paints and button
// presses, and does what `window` asks. It ends by CLOSE (kIdOk) or by a
// restart (kIdCancel), after which the command shows it again.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "acquisition/acquisition_state.h"
#include "acquisition/live_reading_loop.h"
#include "calibration/calibration_dialogs.h"
#include "calibration/calibration_layout.h"
#include "calibration/calibration_procedure.h"
#include "calibration/gauge_reading.h"
#include "display/plot_mark.h"
#include "platform/clock.h"
#include "platform/dc.h"
#include "platform/ui.h"

namespace qv {

inline constexpr const char* kCalibrationCaption = "Quorvane - Calibration";

// What the screen uses of the application besides the procedures' parts.
struct CalibrationHardware {
    AcquisitionState& acquisition;
    Clock& clock;
};

// Kept by the command for one visit from the menu, across restarts.
struct CalibrationVisit {
    CalibrationMembers members;
    SensorFaultWatch faults;
    bool noticePending = false;
};

class CalibrationScreen final : public ModalScreen, private LiveReadingClient {
  public:
    static constexpr int kDialogId = kCalibrationScreenDialog;

    CalibrationScreen(CalibrationContext context, CalibrationHardware hardware,
                      CalibrationVisit& visit);
    int DialogId() const override { return kDialogId; }

    struct Window {
        std::function<void()> postStart;       // queue the start of acquisition after this paint
        std::function<void()> redraw;          // show what changed
        std::function<void()> buttonsChanged;  // ButtonsEnabled() changed
        std::function<void(int result)> end;   // close with kIdOk (CLOSE) or kIdCancel (restart)
    } window;

    // Each time the screen is shown, with the window's client size.
    void OnInitDialog(int width, int height);
    void Paint(Dc& dc);
    // "Button1": adapts the datums, starts acquisition and runs the live loop
    // until the screen ends.
    void OnStartAcquisition();

    void OnZeroCalibrate();
    void OnAdvancedFunctions();
    void OnClose();
    // Esc or the window's close box: the screen restarts.
    void OnCancel();

    const CalibrationLayout& Layout() const { return layout_; }
    bool ButtonsEnabled() const { return buttonsEnabled_; }
    bool Running() const { return running_; }
    bool Ended() const { return ended_; }
    int Result() const { return result_; }
    const std::array<std::string, 4>& VoltageTexts() const { return voltageTexts_; }
    const GaugeReadingTexts& ReadingTexts() const { return readingTexts_; }
    bool MeasuringShown() const { return measuringShown_; }
    int ProgressPixels() const { return procedures_.ProgressPixels(); }
    const CalibrationProcedures& Procedures() const { return procedures_; }
    const CalibrationMembers& Members() const { return visit_.members; }

  private:
    void OnPassStart() override;
    std::int64_t OnReading(const LiveReading& reading, bool refreshTexts) override;
    LivePassEnd NextPass() override;

    void End(int result);
    void Started(bool started);
    LiveSource Source() const;
    void PrepareImages(Dc& dc);
    void PaintTexts(Dc& dc);
    void PaintStatus(Dc& dc);
    void PaintOrientation(Dc& dc);

    CalibrationContext ctx_;
    CalibrationHardware hw_;
    CalibrationVisit& visit_;
    CalibrationProcedures procedures_;
    CalibrationLayout layout_;

    bool startPosted_ = false;
    bool running_ = false;
    bool ended_ = false;
    int result_ = kIdCancel;
    bool buttonsEnabled_ = true;
    bool measuringShown_ = false;
    bool stampFailureTold_ = false;
    std::int64_t lastStamp_ = -1;

    std::array<std::string, 4> voltageTexts_;
    GaugeReadingTexts readingTexts_;
    LivePlotMark mark_{kCalibrationMarkStyle};
    std::unique_ptr<OffscreenImage> target_;
};

// The screen without a window, for the command-line tool and tests: shows
// it, starts acquisition after the first paint on `dc` and runs until it ends.
int RunCalibrationScreenHeadless(CalibrationScreen& screen, Dc& dc, int width = 1280,
                                 int height = 1024);

}  // namespace qv
