/*
 * Makes one dynamic measurement from start to finish without a window. MeasureDynamic first
 * collects a refusal text, and a non-empty one ends the run before the document is touched. It
 * then prepares the hardware, hands one of two sample sources to the capture and lets
 * RunCaptureLoop fill a local stroke store. The record is filled from that store only after the
 * loop has ended.
 */
#include "dynamic/headless_measurement.h"

#include <optional>

#include "acquisition/card_search.h"
#include "acquisition/hardware_not_detected_dlg.h"
#include "acquisition/usb_acquisition.h"
#include "dynamic/acquisition_sources.h"
#include "dynamic/capture_loop.h"
#include "dynamic/fill_record.h"

namespace qv {

bool DynamicHardwareAvailable(MeasurementParts app) {
    const Settings& s = app.settings;
    AcquisitionState& acq = app.acquisition;
    bool available = ReadStandInHardwareAgain(acq, app.ui);
    if (available && s.HardwareType == 1) {
        available = CheckUsbHardware(acq, app.ui, s.BoardNumber, s.FastBodymaker != 0, true);
    } else if (available) {
        // The card is probed only while none is known to be present; otherwise the identification
        // already held in the acquisition state decides.
        if (!acq.CardPresent)
            ProbeCard(acq, app.clock, s.FastBodymaker != 0, app.setup.InRangeVolts);
        available = acq.CardIdentified;
    }
    if (!available) ShowHardwareNotDetected(app.ui);
    return available;
}

std::string DynamicSetupRefusal(MeasurementParts app) {
    const auto& positions = app.setup.Positions;
    auto error = [&](int id, const char* text) {
        app.ui.Ask(FixedDialog{id, "Error", {text}, {"OK"}, 0, 0, DialogIcon::Error});
        return std::string(text);
    };
    if (!positions[0].Enabled && !positions[1].Enabled)
        return error(212, "Neither Gauge Positions 1 or 2 are enabled in the Set-Up file.");
    // The test is for an exact zero, so a gain of any other value passes, however small.
    if (app.calibration.punchGain == 0.0f || app.calibration.ramGain == 0.0f)
        return error(136, "The Gain Calibration for Punch or Ram is currently set to zero. ");
    return {};
}

std::string DynamicMeasurementRefusal(MeasurementParts app, int positionIndex) {
    if (!DynamicHardwareAvailable(app)) return "Hardware not detected";
    if (std::string why = DynamicSetupRefusal(app); !why.empty()) return why;
    // Auto capture may settle on either position, so one enabled position is enough for it. Manual
    // capture needs the requested one, and an index other than 1 is checked as Positions[0].
    if (!app.setup.AutoTrigger && !app.setup.Positions[positionIndex == 1 ? 1 : 0].Enabled)
        return "That gauge position is not enabled in the Set-Up file.";
    return {};
}

bool PrepareHardware(MeasurementParts app) {
    if (app.settings.HardwareType == 1) return true;
    AcquisitionState& acq = app.acquisition;
    acq.CardUseMode = 1;
    if (!CreateCard(acq, app.clock, app.settings.FastBodymaker != 0, app.setup.InRangeVolts)) {
        ShowHardwareNotDetected(app.ui);
        return false;
    }
    // Reached only once the card has been created, so a failed start allocates no block buffer
    // here.
    AllocateBlockBuffer(acq);
    return true;
}

MeasureOutcome MeasureDynamic(MeasurementParts app, const MeasureRequest& request) {
    MeasureOutcome out;
    out.refused = DynamicMeasurementRefusal(app, request.positionIndex);
    if (!out.refused.empty()) return out;
    app.document.state.ActiveSide = 0;
    if (!PrepareHardware(app)) {
        out.refused = "Hardware not detected";
        return out;
    }

    StrokeStore store;
    const std::int64_t armedMs = app.clock.Milliseconds();
    // Both time limits count from arming, not from the first stroke: armed at 1000 ms with seconds
    // at 2.5, the limit is reached at 3500 ms. A limit of zero is skipped.
    const auto limitReached = [&](std::int64_t now) {
        if (request.strokes > 0 && out.strokesCaptured >= request.strokes) return true;
        const double elapsed = (now - armedMs) / 1000.0;
        if (request.seconds > 0 && elapsed >= request.seconds) return true;
        return request.timeoutSeconds > 0 && elapsed >= request.timeoutSeconds;
    };
    // An automatic stop returns before messages are pumped; the request's own limits are tested
    // afterwards, against the time read before pumping.
    auto pumpAndCheckStop = [&] {
        const std::int64_t now = app.clock.Milliseconds();
        if (AutoStopDue(app.settings, store, now)) return true;
        app.ui.PumpMessages();
        return limitReached(now);
    };
    auto stopDue = [&] {
        const std::int64_t now = app.clock.Milliseconds();
        return AutoStopDue(app.settings, store, now) || limitReached(now);
    };
    const CaptureContext context{app.setup, app.calibration,  app.settings, app.clock,
                                 app.ui,    pumpAndCheckStop, stopDue};
    UsbScanSource usb(app.acquisition, app.clock, app.ui, app.settings.BoardNumber,
                      app.settings.FastBodymaker != 0, pumpAndCheckStop);
    CardBlockReader card(app.acquisition);
    // Optional because the source is picked at run time. The context and both sources are declared
    // ahead of it, so they outlive it.
    std::optional<DynamicCapture> capture;
    if (app.settings.HardwareType == 1)
        capture.emplace(context, usb);
    else
        capture.emplace(context, card);

    const int position = app.setup.AutoTrigger ? 0 : request.positionIndex;
    out.strokeCount =
        RunCaptureLoop(*capture, store, app.setup, app.settings, app.clock, position,
                       pumpAndCheckStop, [&](const AcceptedStroke&) { ++out.strokesCaptured; });
    out.end = capture->End();
    // Read before the record is filled, so the filling does not count as run time.
    out.runMs = app.clock.Milliseconds() - armedMs;
    FillRecord(app.document, app.menu, store, capture->state, app.setup, out.strokeCount, app.clock,
               out.end == CaptureEnd::Stalled);
    return out;
}

}  // namespace qv
