/*
 * Delivers strokes one at a time from the USB ring or the PC card's blocks into the caller's slot.
 * PrepareCapture must come first, since it builds the conversion and thresholds, resets `state`
 * and starts the source. CaptureStroke then loops: FindStroke waits for a stroke, PlaceStroke sets
 * its windows and checks their levels, and Convert resamples them; a stroke that fails either step
 * is dropped and the next one awaited. Ending without a stroke goes through Stop, which keeps the
 * reason in `end_`. `state` carries window fractions, levels, period and trigger positions between
 * strokes.
 */
#include "dynamic/dynamic_capture.h"

#include "acquisition/hardware_not_detected_dlg.h"
#include "acquisition/sensor_check.h"
#include "acquisition/sensor_fault_dlg.h"
#include "calibration/adapt_datums.h"
#include "dynamic/card_stroke_search.h"
#include "dynamic/trigger_position.h"
#include "dynamic/window_fractions.h"

namespace qv {

// Each constructor binds one source, and later code chooses its path by testing `usb_`. The search
// built here is only a placeholder until PrepareCapture has the thresholds.
DynamicCapture::DynamicCapture(CaptureContext context, UsbRingSource& usb)
    : ctx_(std::move(context)), usb_(&usb), format_(RawFormat::Usb), usbSearch_({}, false) {}

DynamicCapture::DynamicCapture(CaptureContext context, CardBlockSource& card)
    : ctx_(std::move(context)), card_(&card), format_(RawFormat::PcCard), usbSearch_({}, false) {}

void DynamicCapture::PrepareCapture(int positionIndex) {
    const SetupFile& setup = ctx_.setup;
    positionIndex_ = positionIndex == 1 ? 1 : 0;
    // Must precede MakeConversion, which takes the calibration that this call is given to adapt.
    AdaptDatums(ctx_.calibration, setup.WearBarPosition, setup.GaugeOrientation);
    conversion_ = MakeConversion(format_, setup.GaugeOrientation, ctx_.calibration);
    thresholds_ = MakePresenceThresholds(setup.InRangeVolts);

    state = CaptureState{};
    state.FirstStroke = true;
    // With the automatic trigger the fractions are not read from the set-up: AutoWindows has
    // PlaceStroke find them from the signal, and doming is captured whatever the position says.
    if (setup.AutoTrigger) {
        state.DomingCaptured = true;
        state.AutoWindows = true;
    } else {
        const GaugePosition& p = setup.Positions[positionIndex_];
        ManualFractions(p, state.Fractions);
        state.DomingCaptured = p.DomingEnabled != 0;
    }
    state.LevelsLearned = false;
    end_ = CaptureEnd::None;

    if (usb_) {
        usbSearch_ = UsbStrokeSearch(thresholds_, setup.SpecialDataCapture != 0);
        usbStroke_.reset();
        // A failed start is not reported here; the first FindUsbStroke sees the flag and ends the
        // capture.
        usbRunning_ = usb_->Start();
        usbSearch_.Reset();
        usbCopy_.Reset();
        // With 0 as the last count, a poll that still reports 0 counts as no new samples.
        lastCount_ = 0;
    } else {
        // The first block is armed here, so FindCardStroke finds it in flight and does not arm
        // again.
        state.TriggerPosition = state.NextTriggerPosition = kFirstTriggerPosition;
        armedAhead_ = false;
        card_->Arm(state.TriggerPosition);
        armedWith_ = state.TriggerPosition;
        inFlight_ = true;
    }
}

void DynamicCapture::StopAcquisition() {
    if (usb_) usb_->Stop();
    if (card_) card_->Stop();
}

// The result is false in every case, so that a finder can stop and report failure in one return
// statement.
bool DynamicCapture::Stop(CaptureEnd why) {
    StopAcquisition();
    end_ = why;
    return false;
}

// A board that stops delivering mid-run ends the capture with what was kept,
// and the user is told why.
bool DynamicCapture::Stalled() {
    Stop(CaptureEnd::Stalled);
    ShowHardwareNotDetected(ctx_.ui);
    return false;
}

bool DynamicCapture::FindStroke(Found& found) {
    return usb_ ? FindUsbStroke(found) : FindCardStroke(found);
}

bool DynamicCapture::FindUsbStroke(Found& found) {
    // Ends as Stalled but without the message that Stalled() shows.
    if (!usbRunning_) return Stop(CaptureEnd::Stalled);
    const std::span<const std::uint16_t> ring = usb_->Ring();
    for (;;) {
        // What a late poll brought is searched to its end before the next poll.
        if (!usbSearch_.Behind()) {
            if (ctx_.pumpAndCheckStop()) return Stop(CaptureEnd::Stopped);
            ctx_.clock.Sleep(5);
            UsbScanStatus status = usb_->Poll();
            const std::int64_t waitFrom = ctx_.clock.Milliseconds();
            // An unchanged count means no new samples. The stall time runs from the first poll of
            // this wait, and a stop request is still answered meanwhile.
            while (status.curCount == lastCount_) {
                if (ctx_.pumpAndCheckStop()) return Stop(CaptureEnd::Stopped);
                if (ctx_.clock.Milliseconds() - waitFrom > kStallMilliseconds) return Stalled();
                status = usb_->Poll();
            }
            lastCount_ = status.curCount;
            copyStatus_ = usbCopy_.Take(ring, status, [this] { return usb_->Poll(); });
        }
        usbStroke_ = usbSearch_.Poll(usbCopy_.Samples(), copyStatus_, usbCopy_.IntactFrom());
        if (!usbStroke_) continue;
        const UsbStroke& s = *usbStroke_;
        state.ZoneLength = s.zoneLength;
        state.PeriodKnown = s.periodKnown;
        // StrokePeriod keeps its earlier value when this stroke gave none; PeriodKnown tells the
        // two cases apart.
        if (s.periodKnown) state.StrokePeriod = s.period;
        found = {SignalView{usbCopy_.Samples(), RawFormat::Usb}, Zone{s.entry, s.zoneLength}};
        return true;
    }
}

bool DynamicCapture::FindCardStroke(Found& found) {
    const SetupFile& setup = ctx_.setup;
    const bool special = setup.SpecialDataCapture != 0;
    for (;;) {
        if (!inFlight_) {
            card_->Arm(state.TriggerPosition);
            armedWith_ = state.TriggerPosition;
            inFlight_ = true;
        }
        const std::int64_t waitFrom = ctx_.clock.Milliseconds();
        while (!card_->BlockComplete()) {
            if (ctx_.pumpAndCheckStop()) return Stop(CaptureEnd::Stopped);
            // Before the first stroke the machine may simply not be running yet.
            if (!state.FirstStroke && ctx_.clock.Milliseconds() - waitFrom > kStallMilliseconds)
                return Stalled();
            ctx_.clock.Sleep(5);
        }
        const std::span<const std::uint16_t> block = card_->ReadBlock();
        // Saved before the next Arm overwrites `armedWith_`, because the search needs the position
        // this block was armed with.
        const int blockTrigger = armedWith_;
        inFlight_ = false;
        // After the first stroke the next block is armed before this one is searched, so the card
        // is already waiting meanwhile. `block` is still read after this Arm and must stay intact.
        if (!state.FirstStroke) {
            card_->Arm(state.TriggerPosition);
            armedWith_ = state.TriggerPosition;
            inFlight_ = true;
        }
        const auto s = qv::FindCardStroke(block, blockTrigger, thresholds_, special);
        if (!s) {
            // The queued position moves up and the rejected-block position takes its place. Before
            // any block has been armed ahead, both become the new position, so the very next Arm
            // uses it.
            state.TriggerPosition = state.NextTriggerPosition;
            state.NextTriggerPosition = RejectedTriggerPosition(special);
            if (state.FirstStroke && !armedAhead_)
                state.TriggerPosition = state.NextTriggerPosition;
            continue;
        }
        state.ZoneLength = s->exit - s->entry;
        state.PeriodKnown = s->periodKnown;
        if (s->periodKnown) state.StrokePeriod = s->period;

        // With the automatic trigger the zone width comes from position 1, whatever position is
        // being measured.
        const GaugePosition& widthOf = setup.Positions[setup.AutoTrigger ? 1 : positionIndex_];
        state.TriggerPosition = state.NextTriggerPosition;
        // On later strokes a block is already in flight and another position is queued, so the one
        // worked out here is armed only after both.
        state.NextTriggerPosition = NextTriggerPosition(
            {special, state.FirstStroke, s->periodKnown, s->period, state.ZoneLength,
             widthOf.ZoneTo - widthOf.ZoneFrom, state.TriggerPosition});
        // Nothing is in flight on the first stroke, so the new position is used at once and the
        // card is armed before the stroke is processed.
        if (state.FirstStroke) {
            state.TriggerPosition = state.NextTriggerPosition;
            card_->Arm(state.TriggerPosition);
            armedWith_ = state.TriggerPosition;
            inFlight_ = true;
            armedAhead_ = true;
        }
        found = {SignalView{block, RawFormat::PcCard}, Zone{s->entry, state.ZoneLength}};
        return true;
    }
}

bool DynamicCapture::PlaceStroke(const Found& f, WindowPositions& at) {
    if (f.zone.length <= 0) return false;
    if (state.AutoWindows) {
        at = {};
        if (!FindWindowsFromSignal(f.view, f.zone, ctx_.setup, state, at)) return false;
    } else {
        at = PlaceWindows(f.zone, state);
    }
    // The loop relies on the doming ends following the return ends in WindowEnd; without doming
    // they are not set to be used and are not checked.
    const int last = state.DomingCaptured ? kDomingEnd : kReturnEnd;
    for (int e = kForwardStart; e <= last; ++e)
        if (!f.view.Holds(at[e])) return false;
    const auto levels = LevelsAt(f.view, at);
    // With manual windows, levels are stored from each stroke until LevelsLearned is set, and no
    // check is made. With the automatic trigger the check is skipped while AutoWindows is still
    // on. Otherwise a stroke whose levels do not match is refused.
    if (!ctx_.setup.AutoTrigger && !state.LevelsLearned) {
        state.WindowLevels = levels;
    } else if (!state.AutoWindows && !LevelsMatch(levels, state, BandsFor(f.view.format))) {
        return false;
    }
    return true;
}

std::optional<std::array<double, 4>> DynamicCapture::SensorFault(const SignalView& view, int scan) {
    // Only the start of the scan is wrapped, so its four channels must lie side by side in the
    // samples.
    const int s = view.Wrap(scan);
    std::array<double, 4> volts{};
    for (int c = 0; c < 4; ++c) {
        const std::uint16_t raw = view.samples[static_cast<std::size_t>(s + c)];
        volts[c] = usb_ ? usb_->CountToVolts(raw) : PcCardVolts(raw);
    }
    if (!SensorFaultTest(volts)) return std::nullopt;
    return volts;
}

std::optional<DynamicCapture::StrokePoints> DynamicCapture::Convert(
    const SignalView& v, const WindowPositions& at) const {
    // A window whose end lies before its start (a set-up may hold such
    // angles) is as unusable as one the block cannot hold.
    auto window = [&](WindowEnd start, WindowEnd end, GaugeTarget target,
                      std::span<Alignment> points) {
        // The order is tested on the unwrapped positions, since a wrapped end can be lower than
        // its start in a valid window.
        return at[end] >= at[start] && ResampleWindow(v.samples, v.Wrap(at[start]), v.Wrap(at[end]),
                                                      target, conversion_, points);
    };
    StrokePoints p;
    if (!window(kForwardStart, kForwardEnd, GaugeTarget::PunchSleeve, p.forward) ||
        !window(kReturnStart, kReturnEnd, GaugeTarget::PunchSleeve, p.ret) ||
        (state.DomingCaptured && !window(kDomingStart, kDomingEnd, GaugeTarget::Ram, p.doming)))
        return std::nullopt;
    return p;
}

void DynamicCapture::ForgetStroke() {
    // Only the USB search is told of a dropped stroke; the card path simply goes on to its next
    // block.
    if (usb_) usbSearch_.StrokeDropped();
}

int DynamicCapture::CaptureStroke(const StrokeSlot& out) {
    for (;;) {
        Found found;
        if (!FindStroke(found)) return 0;
        WindowPositions at{};
        std::optional<StrokePoints> points;
        if (PlaceStroke(found, at)) points = Convert(found.view, at);
        if (!points) {
            ForgetStroke();
            continue;
        }
        // Tested only while FirstStroke is set, and before the slot is written, so a sensor fault
        // leaves the caller's data untouched.
        const auto fault =
            state.FirstStroke ? SensorFault(found.view, at[kForwardStart]) : std::nullopt;
        if (fault) {
            ShowSensorFault(ctx_.ui, *fault);
            Stop(CaptureEnd::SensorFault);
            return 0;
        }
        *out.forward = points->forward;
        *out.ret = points->ret;
        // Without doming the caller's doming points are left as they were.
        if (state.DomingCaptured) *out.doming = points->doming;
        if (usb_) {
            usbSearch_.StrokeTaken(*usbStroke_, lastCount_);
            // The period is then not offered to the caller as known, though StrokePeriod keeps its
            // value.
            if (usbStroke_->fromLatest) state.PeriodKnown = false;
        }
        return 1;
    }
}

}  // namespace qv
