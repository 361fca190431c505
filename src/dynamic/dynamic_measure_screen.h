#pragma once
// The dynamic measurement screen (CDynamicMeasureDlg, dialog 130): its state
// and everything it decides and draws. The window shows it, hands it its
// paints and events, and does what `window` asks.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "display/round_plot.h"
#include "dynamic/dynamic_capture.h"
#include "dynamic/dynamic_screen_layout.h"
#include "dynamic/live_traces.h"
#include "dynamic/measurement_parts.h"
#include "dynamic/stroke_store.h"
#include "platform/dc.h"
#include "platform/ui.h"

namespace qv {

class UsbScanSource;
class CardBlockReader;

inline constexpr const char* kDynamicScreenCaption = "Quorvane -  Dynamic Measurement";
inline constexpr const char* kDomingOverrideNote = "  (doming override activated)";

class DynamicMeasureScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 130;
    static constexpr int kArmTriggerCommand = 1008;

    // positionIndex: the gauge position chosen for Manual capture (0 or 1).
    DynamicMeasureScreen(MeasurementParts app, int positionIndex);
    ~DynamicMeasureScreen() override;
    int DialogId() const override { return kDialogId; }

    // What the window does for the screen.
    struct Window {
        std::function<void()> postArmTrigger;  // queue ARM TRIGGER to run after this paint
        std::function<void()> redraw;          // show the traces and values just drawn
        std::function<void(int result)> end;   // close with kIdOk or kIdCancel
    } window;

    // The window's client size; called before the first paint.
    void OnInitDialog(int width, int height);
    // Every paint of the client area.
    void Paint(Dc& dc);
    // ARM TRIGGER: prepares the hardware and runs the capture until it ends,
    // then stops the measurement.
    void OnArmTrigger();
    // True when the measurement must end; gives the user interface a turn.
    bool PumpAndCheckStop();
    // The same test without the turn.
    bool StopDue() const;
    // "STOP MEASUREMENT", also closing the window.
    void OnOK();
    // The window system asked for a repaint (the window was resized or
    // uncovered); during capture that ends the measurement.
    void RepaintRequested() { repaintPending_ = true; }

    const DynamicLayout& Layout() const { return layout_; }
    bool Started() const { return started_; }
    bool Capturing() const { return capturing_; }
    bool StopRequested() const { return stopRequested_; }
    int DisplayScale() const { return traces_.DisplayScale(); }
    int TracesDrawn() const { return traces_.Drawn(); }
    int StrokesShown() const { return strokesShown_; }
    // The image of the target with its traces, once painted.
    OffscreenImage* Surface() { return surface_.get(); }

    // For the record once the screen has closed.
    StrokeStore store;
    int StrokeCount = 0;
    const CaptureState& Capture() const;
    CaptureEnd End() const { return capture_ ? capture_->End() : CaptureEnd::None; }

  private:
    void PrepareImages(Dc& dc);
    void PaintTexts(Dc& dc);
    void ShowStroke(const AcceptedStroke& accepted);
    void DrawTrace(const Alignment* points);

    MeasurementParts app_;
    int position_;
    DynamicLayout layout_;
    bool started_ = false;
    bool capturing_ = false;
    bool armPosted_ = false;
    bool firstPaintDone_ = false;
    bool stopRequested_ = false;
    bool repaintPending_ = false;

    LiveTraces traces_;
    RoundPlot plot_;
    std::unique_ptr<OffscreenImage> surface_;
    std::unique_ptr<OffscreenImage> backgrounds_[2];  // radius 10, radius 20

    std::string positionText_, speedText_ = "0", durationText_ = "0:00";
    StrokeSlot nextSlot_{};
    int strokesShown_ = 0;

    std::unique_ptr<UsbScanSource> usb_;
    std::unique_ptr<CardBlockReader> card_;
    std::optional<DynamicCapture> capture_;
};

}  // namespace qv
