#pragma once
// The capture engine: from the continuous signal of a running bodymaker to
// one converted stroke at a time. Headless: waits give the user interface a
// turn through the stop test handed in, which also ends the capture.

#include <array>
#include <functional>
#include <optional>

#include "acquisition/presence.h"
#include "acquisition/signal_conversion.h"
#include "dynamic/capture_sources.h"
#include "dynamic/capture_state.h"
#include "dynamic/stroke_store.h"
#include "dynamic/stroke_windows.h"
#include "dynamic/usb_ring_mirror.h"
#include "dynamic/usb_stroke_search.h"
#include "model/gauge_calibration.h"
#include "model/settings.h"
#include "model/setup_file.h"
#include "platform/clock.h"
#include "platform/ui.h"

namespace qv {

struct CaptureContext {
    const SetupFile& setup;
    GaugeCalibration& calibration;
    const Settings& settings;
    Clock& clock;
    Ui& ui;
    // PumpAndCheckStop: gives the user interface a turn; true ends the capture.
    std::function<bool()> pumpAndCheckStop;
    // The same stop test without the turn, asked between the strokes that
    // one late poll brought together; empty: no stop between them.
    std::function<bool()> stopDue = {};
};

// Why the last CaptureStroke returned 0.
enum class CaptureEnd { None, Stopped, SensorFault, Stalled };

// A board that delivers nothing for this long has stalled.
inline constexpr std::int64_t kStallMilliseconds = 5000;

class DynamicCapture {
  public:
    DynamicCapture(CaptureContext context, UsbRingSource& usb);
    DynamicCapture(CaptureContext context, CardBlockSource& card);

    // At ARM TRIGGER: adapts the datums, takes the window fractions of the
    // data capture mode and starts the acquisition. `positionIndex` is the
    // gauge position chosen for Manual capture (0 or 1).
    void PrepareCapture(int positionIndex);
    // 1 when a stroke was captured and converted into `out`; 0 when the
    // measurement must end (see End()).
    int CaptureStroke(const StrokeSlot& out);
    // Stops the acquisition (the USB scan; the card's run bit).
    void StopAcquisition();
    // A late poll brought samples not searched yet: the next stroke may
    // follow at once, without waiting for the board.
    bool StrokeWaiting() const { return usb_ && usbSearch_.Behind(); }
    bool StopDue() const { return ctx_.stopDue && ctx_.stopDue(); }

    CaptureState state;
    CaptureEnd End() const { return end_; }

  private:
    struct Found {
        SignalView view;
        Zone zone;
    };

    bool FindStroke(Found& found);
    bool FindUsbStroke(Found& found);
    bool FindCardStroke(Found& found);
    bool Stop(CaptureEnd why);
    bool Stalled();
    bool PlaceStroke(const Found& found, WindowPositions& at);
    // The channel volts of the scan when they fail the sensor fault test.
    std::optional<std::array<double, 4>> SensorFault(const SignalView& view, int scan);
    // The stroke's points, or nothing when a window cannot be converted.
    struct StrokePoints {
        std::array<Alignment, kStrokePoints> forward{}, ret{};
        std::array<Alignment, kDomingPoints> doming{};
    };
    std::optional<StrokePoints> Convert(const SignalView& view, const WindowPositions& at) const;
    void ForgetStroke();

    CaptureContext ctx_;
    UsbRingSource* usb_ = nullptr;
    CardBlockSource* card_ = nullptr;
    RawFormat format_;
    PresenceThresholds thresholds_{};
    Conversion conversion_{};
    int positionIndex_ = 0;
    CaptureEnd end_ = CaptureEnd::None;

    // USB
    bool usbRunning_ = false;
    UsbStrokeSearch usbSearch_;
    std::optional<UsbStroke> usbStroke_;
    std::int32_t lastCount_ = 0;
    UsbRingMirror usbCopy_;
    UsbScanStatus copyStatus_{};

    // PC card
    bool armedAhead_ = false;
    bool inFlight_ = false;
    int armedWith_ = 0;
};

}  // namespace qv
