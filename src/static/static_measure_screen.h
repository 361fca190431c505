#pragma once
// The live static measurement screen (CStaticMeasureDlg): the punch sleeve
// standing still in the gauge ring, its four voltages, the vertical and
// horizontal misalignment against the static alarm limit and a mark on the
// target, with SAVE, OPEN and CLOSE. The window paints what this draws and
// runs the two internal commands it posts.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "acquisition/acquisition_state.h"
#include "acquisition/live_reading_loop.h"
#include "database/database_paths.h"
#include "display/plot_mark.h"
#include "model/gauge_calibration.h"
#include "model/settings.h"
#include "model/setup_file.h"
#include "platform/clock.h"
#include "platform/dc.h"
#include "platform/print_job.h"
#include "platform/ui.h"
#include "static/static_save.h"
#include "static/static_screen_layout.h"

namespace qv {

inline constexpr const char* kStaticScreenCaption = "Quorvane - Static Measurement";
// The screen ended because the hardware was gone: it is not shown again.
inline constexpr int kStaticHardwareLost = 3;

// The parts of the application state the static screens use.
struct StaticContext {
    const Settings& settings;
    const SetupFile& setup;
    GaugeCalibration& calibration;
    AcquisitionState& acquisition;
    DatabaseSelection& selection;
    std::filesystem::path dataFolder;
    PrintState& print;
    Clock& clock;
    Ui& ui;
};

class StaticMeasureScreen final : public ModalScreen, private LiveReadingClient {
  public:
    static constexpr int kDialogId = 9101;

    StaticMeasureScreen(const StaticContext& context, SensorFaultWatch& faults);
    ~StaticMeasureScreen() override;
    int DialogId() const override { return kDialogId; }

    // What the window does for the screen.
    struct Window {
        std::function<void()> postStart;      // queue "Button1" after this paint
        std::function<void()> postDrawPoint;  // queue "Draw point"
        std::function<void()> redraw;         // show what changed now
        std::function<void(int result)> end;  // close with this result
    } window;

    void OnInitDialog(int width, int height);
    // Every paint of the client area; queues the start of acquisition when
    // no live loop runs.
    void Paint(Dc& dc);
    // "Button1": the hardware checked, the datums adapted, acquisition started.
    void OnStartAcquisition();
    // "Draw point": the live loop, until CLOSE or a restart.
    void OnDrawPoint();
    StaticSaveOutcome OnSave();
    void OnOpen();
    // CLOSE; Esc and closing the window end the screen the same way.
    void OnClose();

    const StaticScreenLayout& Layout() const { return layout_; }
    bool Running() const { return running_; }
    const LiveReading& Reading() const { return reading_; }
    double RawVertical() const { return rawVertical_; }
    double Horizontal() const { return horizontal_; }
    // Voltage boxes top, left, bottom, right; value boxes vertical, horizontal.
    const std::array<std::string, 4>& VoltageTexts() const { return voltageTexts_; }
    const std::array<std::string, 2>& ValueTexts() const { return valueTexts_; }
    const std::array<bool, 2>& ValueAlarms() const { return valueAlarms_; }
    bool MarkShown() const { return mark_.Shown(); }
    int Passes() const { return passes_; }
    // Browses saved measurements when OPEN is pressed; set by the command.
    std::function<void()> browse;

  private:
    void OnPassStart() override { ++passes_; }
    std::int64_t OnReading(const LiveReading& reading, bool refreshTexts) override;
    LivePassEnd NextPass() override;

    LiveSource Source() const;
    void UpdateTexts();
    void PrepareImages(Dc& dc);
    void PaintFixed(Dc& dc);
    void PaintLive(Dc& dc);
    bool Metric() const { return ctx_.settings.Units == 0; }
    bool VerticalBodymaker() const { return ctx_.setup.BodymakerType == 3; }

    StaticContext ctx_;
    SensorFaultWatch& faults_;
    StaticScreenLayout layout_;
    std::unique_ptr<OffscreenImage> plotImage_;  // the target without its mark
    Rect plotRect_{};

    bool startPosted_ = false, drawPosted_ = false, running_ = false, stop_ = false,
         restart_ = false;
    LiveReading reading_;
    double rawVertical_ = 0.0, horizontal_ = 0.0;
    std::array<std::string, 4> voltageTexts_;
    std::array<std::string, 2> valueTexts_;
    std::array<bool, 2> valueAlarms_{};
    LivePlotMark mark_{kStaticMarkStyle};
    int passes_ = 0;
};

}  // namespace qv
